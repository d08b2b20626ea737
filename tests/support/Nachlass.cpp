#include "support/Nachlass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "album/Nebenlauf.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Fensterpost.h"
#include "support/WarteBis.h"

namespace testhilfe {

namespace {

// The calls posted and not yet run, by the type of what was posted (a lambda's type names the
// function it was written in).
struct Offen {
    std::mutex sperre;
    std::map<std::string, int> posten;
    int anzahl = 0;
};

Offen& offen()
{
    static Offen* o = new Offen;  // workers may post while the process ends
    return *o;
}

int offenePosten()
{
    Offen& o = offen();
    const std::lock_guard sperre(o.sperre);
    return o.anzahl;
}

// Goes with the call it was posted with, once that has run (or was dropped with the program's end).
class Postmarke {
public:
    explicit Postmarke(std::string art) : mArt(std::move(art))
    {
        Offen& o = offen();
        const std::lock_guard sperre(o.sperre);
        ++o.posten[mArt];
        ++o.anzahl;
    }
    ~Postmarke()
    {
        Offen& o = offen();
        const std::lock_guard sperre(o.sperre);
        if (--o.posten[mArt] == 0)
            o.posten.erase(mArt);
        --o.anzahl;
    }
    Postmarke(const Postmarke&) = delete;
    Postmarke& operator=(const Postmarke&) = delete;

private:
    std::string mArt;
};

// What is posted now, one line each.
std::string offeneArten()
{
    Offen& o = offen();
    const std::lock_guard sperre(o.sperre);
    std::string text;
    for (const auto& [art, anzahl] : o.posten) {
        int status = 0;
        char* lesbar = abi::__cxa_demangle(art.c_str(), nullptr, nullptr, &status);
        text += "\n  " + std::to_string(anzahl) + " x " + (lesbar ? lesbar : art);
        std::free(lesbar);
    }
    return text;
}

bool nichtsOffen() { return offenePosten() == 0 && album::LaufendeArbeiten() == 0; }

}  // namespace

void ZaehleFensterpost()
{
    platform::Fensterpost post = platform::SetzeFensterpost({});
    if (post.poste)
        post.poste = [weiter = std::move(post.poste)](platform::Fensterauftrag auftrag) {
            auto marke = std::make_shared<Postmarke>(auftrag.target_type().name());
            weiter([auftrag = std::move(auftrag), marke = std::move(marke)] { auftrag(); });
        };
    platform::SetzeFensterpost(std::move(post));
}

void LassAuftraegeEnden()
{
    if (!WarteBis([] { return platform::OffeneAuftraege() == 0; }))
        ADD_FAILURE() << platform::OffeneAuftraege() << " jobs of the pool were still under way after the wait";
}

void RaeumeNachlassAuf()
{
    // Without a program's post the calls wait in the core's queue: those run here are counted.
    const size_t inDerSchlange = platform::ArbeiteFensterpostAb();
    const int posten = offenePosten() + static_cast<int>(inDerSchlange);
    const int arbeiten = album::LaufendeArbeiten();
    if (posten == 0 && arbeiten == 0)
        return;
    ADD_FAILURE() << "the test ended with " << posten << " calls posted to the window's thread not yet run and "
                  << arbeiten << " jobs not yet ended: a test waits for what it started; they run now" << offeneArten();
    if (!WarteBis(nichtsOffen))
        ADD_FAILURE() << offenePosten() << " calls posted and " << album::LaufendeArbeiten()
                      << " jobs were still there after the wait" << offeneArten();
}

}  // namespace testhilfe
