/*
 * Lets libsndfile read a descriptor through callbacks that share one Sndfileleser, whose `stelle`
 * is the read position. Sndfile opens and closes the library's handle over them; after a refused
 * open, VerweigerterKopf searches the library's log for the rate and the channel count.
 */
#include "platform/Sndfileleser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace platform {

namespace {

sf_count_t laenge(void* daten)
{
    struct stat info {};
    return ::fstat(static_cast<Sndfileleser*>(daten)->fd, &info) == 0 ? info.st_size : 0;
}

sf_count_t suche(sf_count_t versatz, int woher, void* daten)
{
    auto* l = static_cast<Sndfileleser*>(daten);
    const sf_count_t basis = woher == SEEK_CUR ? l->stelle : woher == SEEK_END ? laenge(daten) : 0;
    // A target before the start is held at 0; one past the end is kept, and a read there returns
    // 0.
    l->stelle = std::max<sf_count_t>(0, basis + versatz);
    return l->stelle;
}

sf_count_t lies(void* ziel, sf_count_t anzahl, void* daten)
{
    auto* l = static_cast<Sndfileleser*>(daten);
    // pread takes its offset from `stelle` and leaves the descriptor's own offset alone.
    const ssize_t n = ::pread(l->fd, ziel, static_cast<size_t>(anzahl), l->stelle);
    if (n <= 0)
        return 0;
    l->stelle += n;
    return n;
}

sf_count_t schreibe(const void*, sf_count_t, void*) { return 0; }

sf_count_t stelle(void* daten) { return static_cast<Sndfileleser*>(daten)->stelle; }

SF_VIRTUAL_IO gLeseweg{laenge, suche, lies, schreibe, stelle};

}  // namespace

// The library hands the address of `leser` to the callbacks, so the object must stay in place
// while `datei` is open.
Sndfile::Sndfile(int fd) : leser{fd}, datei(sf_open_virtual(&gLeseweg, SFM_READ, &info, &leser)) {}

Sndfile::~Sndfile()
{
    if (datei)
        sf_close(datei);
}

std::optional<Kopfangaben> VerweigerterKopf()
{
    // One byte less than the zeroed array holds is offered to the library, so the text ends in a
    // zero.
    std::array<char, 4096> protokoll{};
    sf_command(nullptr, SFC_GET_LOG_INFO, protokoll.data(), static_cast<int>(protokoll.size() - 1));
    // Lines "  Channels      : 0" and "  Sample Rate   : 8000", spelt and spaced by format.
    std::optional<int64_t> rate, kanaele;
    std::string_view text(protokoll.data());
    while (!text.empty()) {
        const size_t ende = std::min(text.find('\n'), text.size());
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(std::min(text.size(), ende + 1));
        const size_t doppelpunkt = zeile.find(':');
        if (doppelpunkt == std::string_view::npos)
            continue;
        // Without blanks and in lower case, "  Sample Rate   " becomes "samplerate".
        std::string schluessel;
        for (const char c : zeile.substr(0, doppelpunkt))
            if (c != ' ')
                schluessel += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view wert = zeile.substr(doppelpunkt + 1);
        while (!wert.empty() && wert.front() == ' ')
            wert.remove_prefix(1);
        int64_t zahl = 0;
        if (std::from_chars(wert.data(), wert.data() + wert.size(), zahl).ec != std::errc())
            continue;
        if (schluessel == "samplerate")
            rate = zahl;
        else if (schluessel == "channels")
            kanaele = zahl;
    }
    // Both values within their limits mean that the refusal had another cause.
    if (!rate || !kanaele || (*rate >= 1 && *kanaele >= 1 && *kanaele <= 1024))
        return std::nullopt;
    // A header rate of 3000000000 arrives as -1294967296; adding 2^32 restores it.
    return Kopfangaben{*rate < 0 ? *rate + (int64_t{1} << 32) : *rate, *kanaele};
}

}  // namespace platform
