#include "platform/Klangnamen.h"

#include <algorithm>
#include <array>

#include "platform/Pfade.h"

namespace platform {

namespace {

// MIDI songs first; what libsndfile reads (wave, AIFF, AU, CAF, FLAC, Ogg Vorbis and Opus, MPEG
// audio, …); and the compressed sounds Qt's media backend decodes for it.
constexpr std::array<std::string_view, 27> kKlangendungen{
    ".mid", "midi", ".wav", "wave", ".mp3", ".mp2", ".mp1", ".ogg", ".oga", "opus", "flac", ".aif", "aiff", "aifc",
    ".au",  ".snd", ".caf", ".w64", "rf64", ".voc", ".wma", ".m4a", ".aac", ".ac3", ".ape", ".wv",  ".mka"};

bool endetMitEiner(std::string_view name, std::span<const std::string_view> endungen)
{
    return std::any_of(endungen.begin(), endungen.end(),
                       [&](std::string_view e) { return Endung(name, e.size()) == e; });
}

}  // namespace

std::span<const std::string_view> Klangendungen()
{
    return kKlangendungen;
}

bool IstKlangname(std::string_view name)
{
    return endetMitEiner(name, kKlangendungen);
}

bool IstMidiname(std::string_view name)
{
    return endetMitEiner(name, std::span(kKlangendungen).first(2));
}

std::string Klangmuster()
{
    std::string muster;
    for (std::string_view e : kKlangendungen)
        muster += (muster.empty() ? "*." : ";*.") + std::string(e.front() == '.' ? e.substr(1) : e);
    return muster;
}

}  // namespace platform
