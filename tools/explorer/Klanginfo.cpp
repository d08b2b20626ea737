/*
 * Describes a sound file for display: length, format, rate, sample depth and channels.
 * `LiesKlangangaben` and `GemerkteKlangangaben` both try the MIDI header first and otherwise turn
 * a `platform::Klangbefund` into `Klangangaben`; they differ in where that finding comes from.
 * `Klangzeilen` then makes the text.
 */
#include "tools/explorer/Klanginfo.h"

#include <unistd.h>

#include <sndfile.h>

#include <optional>

#include <array>
#include <cstdio>

#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Klanglaenge.h"
#include "platform/Klangpruefung.h"

namespace explorer {

namespace {

std::string kanaele(int anzahl)
{
    if (anzahl == 1)
        return "Mono";
    if (anzahl == 2)
        return "Stereo";
    return std::to_string(anzahl) + album::Text(" Kanäle", " channels");
}

// The comma belongs to the text, so a format without a listed sample width leaves no stray
// separator.
std::string bittiefe(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8: return ", 8 Bit";
    case SF_FORMAT_PCM_16: return ", 16 Bit";
    case SF_FORMAT_PCM_24: return ", 24 Bit";
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return ", 32 Bit";
    default: return "";
    }
}

// An empty result marks a container not listed here; `ausBefund` then gives no details at all.
std::string hauptformat(int format)
{
    const int art = format & SF_FORMAT_SUBMASK;
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_RF64: return "WAV";
    case SF_FORMAT_W64: return "W64";
    case SF_FORMAT_AIFF: return "AIFF";
    case SF_FORMAT_AU: return "AU";
    case SF_FORMAT_CAF: return "CAF";
    case SF_FORMAT_VOC: return "VOC";
    case SF_FORMAT_FLAC: return "FLAC";
    case SF_FORMAT_OGG: return art == SF_FORMAT_OPUS ? "Ogg Opus" : "Ogg Vorbis";
    case SF_FORMAT_MPEG: return art == SF_FORMAT_MPEG_LAYER_I ? "MP1" : art == SF_FORMAT_MPEG_LAYER_II ? "MP2" : "MP3";
    default: return {};
    }
}

// A standard MIDI file's header: format type and track count; the length is not in it.
std::optional<Klangangaben> midi(int fd)
{
    std::array<unsigned char, 14> kopf{};
    // A file shorter than 14 bytes fails here too, so the fields below are always filled.
    if (::read(fd, kopf.data(), kopf.size()) != ssize_t(kopf.size()) || kopf[0] != 'M' || kopf[1] != 'T' ||
        kopf[2] != 'h' || kopf[3] != 'd')
        return std::nullopt;
    // The numbers are stored high byte first: bytes 0 and 17 mean 17 tracks.
    const int typ = kopf[8] << 8 | kopf[9];
    const int spuren = kopf[10] << 8 | kopf[11];
    return Klangangaben{std::nullopt, std::string("MIDI, ") + album::Text("Typ ", "type ") + std::to_string(typ) + ", " +
                                          std::to_string(spuren) +
                                          (spuren == 1 ? album::Text(" Spur", " track") : album::Text(" Spuren", " tracks"))};
}

}  // namespace

namespace {

std::optional<Klangangaben> ausBefund(const platform::Klangbefund& befund)
{
    const std::string format = hauptformat(befund.format);
    if (befund.art != platform::Klangbefund::Art::Spielbar || format.empty())
        return std::nullopt;
    Klangangaben a;
    // A file that does not tell its length (or says nothing but its largest count) shows none.
    if (befund.frames > 0)
        a.laengeMs = platform::KlanglaengeMs(befund.frames, static_cast<int>(befund.rate));
    // Gives for example "WAV, 44100 Hz, 16 Bit, Stereo".
    a.format = format + ", " + std::to_string(befund.rate) + " Hz" + bittiefe(befund.format) + ", " +
               kanaele(befund.kanaele);
    return a;
}

// A MIDI file's header, read here: 14 bytes no decoder sees.
std::optional<Klangangaben> midiVon(const std::string& pfad)
{
    const int fd = platform::OeffneZumLesen(pfad);
    if (fd < 0)
        return std::nullopt;
    // The result holds no reference to the descriptor, so it can be closed before the result is
    // returned, match or not.
    auto m = midi(fd);
    ::close(fd);
    return m;
}

}  // namespace

std::optional<Klangangaben> LiesKlangangaben(const std::string& pfad)
{
    if (auto m = midiVon(pfad))
        return m;
    return ausBefund(platform::PruefeKlang(pfad));
}

// The outer optional tells whether anything is known about the file, the inner one whether it can
// be described. An empty inner value is therefore an answer, while the last line's `nullopt` means
// there is no finding yet.
std::optional<std::optional<Klangangaben>> GemerkteKlangangaben(const std::string& pfad)
{
    if (auto m = midiVon(pfad))
        return m;
    if (const std::optional<platform::Klangbefund> befund = platform::GemerkterKlang(pfad))
        return ausBefund(*befund);
    return std::nullopt;
}

std::string Klangzeilen(const std::optional<Klangangaben>& angaben)
{
    if (!angaben)
        return {};
    std::string zeilen;
    if (angaben->laengeMs) {
        // Rounds to whole seconds before the form is chosen, so 3599500 ms becomes 3600 s and
        // shows as "1:00:00", not "60:00"; 59600 ms shows as "01:00".
        const int64_t s = (*angaben->laengeMs + 500) / 1000;
        std::array<char, 32> zeit{};
        if (s >= 3600)
            std::snprintf(zeit.data(), zeit.size(), "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                          static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
        else
            std::snprintf(zeit.data(), zeit.size(), "%02lld:%02lld", static_cast<long long>(s / 60),
                          static_cast<long long>(s % 60));
        zeilen = std::string(album::Text("Länge: ", "Length: ")) + zeit.data() + "\r\n";
    }
    // Ends without a line break because `Dateiinfo` puts its own before and after these lines.
    return zeilen + "Format: " + angaben->format;
}

}  // namespace explorer
