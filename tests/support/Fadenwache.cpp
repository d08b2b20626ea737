#include "support/Fadenwache.h"

#include <cxxabi.h>

#include <backtrace.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Fadenregel.h"
#include "platform/Fensterfaden.h"

namespace testhilfe {

namespace {

void nenneAufruf(const char* name, const char* datei, int zeile)
{
    int status = 0;
    char* lesbar = name ? abi::__cxa_demangle(name, nullptr, nullptr, &status) : nullptr;
    std::fprintf(stderr, "  %s", lesbar ? lesbar : name ? name : "?");
    if (datei)
        std::fprintf(stderr, " (%s:%d)", datei, zeile);
    std::fputc('\n', stderr);
    std::free(lesbar);
}

// A frame without debug information (the tests' own) is named by the symbol table.
void symbolname(void*, uintptr_t, const char* name, uintptr_t, uintptr_t) { nenneAufruf(name, nullptr, 0); }
void kein(void*, const char*, int) {}

int aufruf(void* daten, uintptr_t pc, const char* datei, int zeile, const char* funktion)
{
    if (funktion)
        nenneAufruf(funktion, datei, zeile);
    else
        backtrace_syminfo(static_cast<backtrace_state*>(daten), pc, symbolname, kein, nullptr);
    return 0;
}

// Armed before the first test, in every test program (the object is linked into each one whole).
[[maybe_unused]] const bool gScharf = (platform::SetzeFadenregel({platform::IstFensterfaden, Fadenbruch}), true);

}  // namespace

void Fadenbruch(std::string_view eingang)
{
    std::fprintf(stderr,
                 "\n%.*s was called on the window's thread: a file is decoded, and a worker waited for, beside it, "
                 "never there.\n",
                 static_cast<int>(eingang.size()), eingang.data());
    // Breaches happen on the window's thread alone: one state read once serves them all.
    static backtrace_state* const stand = backtrace_create_state(nullptr, 0, kein, nullptr);
    if (stand)
        backtrace_full(stand, 1, aufruf, kein, stand);
    std::fflush(stderr);
    static const char* const art = std::getenv("BRISORA_FADENREGEL");
    if (!art || std::string_view(art) != "liste")
        std::abort();
}

}  // namespace testhilfe
