#include "platform/Klangurteil.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Klangausgabe.h"
#include "platform/Midiklang.h"
#include "platform/Midilied.h"
#include "platform/Sndfileleser.h"

namespace platform {

namespace {

// Whether the first bytes begin a file that Qt's media backend may decode into a sound.
bool vomMedienbackend(std::span<const uint8_t> k)
{
    const auto ab = [&](size_t stelle, std::string_view zeichen) {
        return k.size() >= stelle + zeichen.size() && std::memcmp(k.data() + stelle, zeichen.data(), zeichen.size()) == 0;
    };
    static constexpr std::array<uint8_t, 8> kAsf{0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11};
    static constexpr std::array<uint8_t, 4> kMatroska{0x1A, 0x45, 0xDF, 0xA3};
    static constexpr std::array<uint8_t, 4> kMpegPs{0x00, 0x00, 0x01, 0xBA};
    const auto bytes = [&](std::span<const uint8_t> muster) {
        return k.size() >= muster.size() && std::equal(muster.begin(), muster.end(), k.begin());
    };
    if (bytes(kAsf) || bytes(kMatroska) || bytes(kMpegPs) || ab(4, "ftyp") || ab(0, "OggS") || ab(0, "#!AMR"))
        return true;
    if (ab(0, "RIFF") && (ab(8, "AVI ") || ab(8, "WAVE")))
        return true;
    if (k.size() >= 2 && k[0] == 0x0B && k[1] == 0x77)  // AC-3
        return true;
    // A frame header: its sync word, then ADTS AAC (layer 0) with a sampling rate of its table, or
    // MPEG audio (layers 1 to 3) of a known version with a valid bit rate and sampling rate.
    if (k.size() < 3 || k[0] != 0xFF || (k[1] & 0xE0) != 0xE0)
        return false;
    const int version = (k[1] >> 3) & 3, schicht = (k[1] >> 1) & 3;
    if (schicht == 0)
        return (k[1] & 0xF0) == 0xF0 && ((k[2] >> 2) & 0xF) < 13;
    return version != 1 && (k[2] >> 4) != 0xF && ((k[2] >> 2) & 3) != 3;
}

// The four-character type of the first sample entry of the first track of an MP4 file ("mp4a" for
// AAC, "alac", …), found by walking its boxes down to the sample description; "" where it has none.
std::string mp4Tonart(int fd, uint64_t groesse)
{
    const auto zahl = [](const uint8_t* p) {
        return (uint64_t{p[0]} << 24) | (uint64_t{p[1]} << 16) | (uint64_t{p[2]} << 8) | p[3];
    };
    // The boxes on the way down to the sample description, and how far into each one the boxes
    // inside it begin ("stsd" holds a version, flags and a count before its entries).
    static constexpr std::array<std::pair<std::string_view, uint64_t>, 7> kWeg{
        {{"moov", 0}, {"trak", 0}, {"mdia", 0}, {"minf", 0}, {"stbl", 0}, {"stsd", 8}, {"", 0}}};
    uint64_t von = 0, bis = groesse;
    size_t stufe = 0;
    // A file made to keep the walk busy has few boxes worth looking at: each level looks at a few.
    for (int boxen = 0; boxen < 64 && von + 8 <= bis;) {
        std::array<uint8_t, 16> kopf{};
        if (!LiesBei(fd, von, kopf.data(), 8))
            return {};
        uint64_t laenge = zahl(kopf.data());
        uint64_t innen = 8;
        if (laenge == 1) {
            if (!LiesBei(fd, von + 8, kopf.data() + 8, 8))
                return {};
            laenge = (zahl(kopf.data() + 8) << 32) | zahl(kopf.data() + 12);
            innen = 16;
        } else if (laenge == 0) {
            laenge = bis - von;
        }
        if (laenge < innen || laenge > bis - von)
            return {};
        const std::string_view typ(reinterpret_cast<const char*>(kopf.data() + 4), 4);
        if (kWeg[stufe].first.empty())
            return std::string(typ);
        if (typ == kWeg[stufe].first) {
            bis = von + laenge;
            von += innen + kWeg[stufe].second;
            ++stufe;
            boxen = 0;
            continue;
        }
        // A track of pictures comes before the sound's in some files: the next track is tried.
        von += laenge;
        ++boxen;
    }
    return {};
}

Klangbefund formatfehler(int64_t rate, int64_t kanaele)
{
    Klangbefund b;
    b.art = Klangbefund::Art::Format;
    b.rate = rate;
    b.kanaele = static_cast<int>(std::clamp<int64_t>(kanaele, 0, 1 << 30));
    return b;
}

constexpr std::string_view kArten[] = {"spielbar", "midi", "medien", "format", "unlesbar"};

}  // namespace

std::string Klangbefund::Zeile() const
{
    return "klang " + std::string(kArten[static_cast<size_t>(art)]) + " " + std::to_string(rate) + " " +
           std::to_string(kanaele) + " " + std::to_string(frames) + " " + std::to_string(format);
}

std::optional<Klangbefund> Klangbefund::AusZeile(std::string_view zeile)
{
    const auto wort = [&]() {
        const size_t ende = std::min(zeile.find(' '), zeile.size());
        const std::string_view w = zeile.substr(0, ende);
        zeile.remove_prefix(std::min(zeile.size(), ende + 1));
        return w;
    };
    const auto zahl = [&](auto& ziel) {
        const std::string_view w = wort();
        return std::from_chars(w.data(), w.data() + w.size(), ziel).ec == std::errc();
    };
    if (wort() != "klang")
        return std::nullopt;
    const std::string_view art = wort();
    const auto it = std::find(std::begin(kArten), std::end(kArten), art);
    Klangbefund b;
    if (it == std::end(kArten) || !zahl(b.rate) || !zahl(b.kanaele) || !zahl(b.frames) || !zahl(b.format))
        return std::nullopt;
    b.art = static_cast<Art>(it - std::begin(kArten));
    return b;
}

bool SpieltJederBrowser(int fd, const Klangbefund& befund)
{
    if (befund.art == Klangbefund::Art::Spielbar) {
        const int art = befund.format & SF_FORMAT_TYPEMASK;
        const int daten = befund.format & SF_FORMAT_SUBMASK;
        switch (art) {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
        case SF_FORMAT_RF64:
            return daten == SF_FORMAT_PCM_U8 || daten == SF_FORMAT_PCM_16 || daten == SF_FORMAT_PCM_24
                   || daten == SF_FORMAT_PCM_32 || daten == SF_FORMAT_FLOAT || daten == SF_FORMAT_ULAW
                   || daten == SF_FORMAT_ALAW;
        case SF_FORMAT_FLAC:
            return true;
        case SF_FORMAT_OGG:
            return daten == SF_FORMAT_VORBIS || daten == SF_FORMAT_OPUS;
        case SF_FORMAT_MPEG:
            return daten == SF_FORMAT_MPEG_LAYER_III;
        default:
            return false;
        }
    }
    if (befund.art != Klangbefund::Art::Medien)
        return false;
    struct stat info {};
    std::array<uint8_t, 8> k{};
    if (::fstat(fd, &info) != 0 || !LiesBei(fd, 0, k.data(), k.size()))
        return false;
    // AAC alone: an ADTS frame header (layer 0).
    if (k[0] == 0xFF && (k[1] & 0xF6) == 0xF0)
        return true;
    return std::memcmp(k.data() + 4, "ftyp", 4) == 0 && mp4Tonart(fd, static_cast<uint64_t>(info.st_size)) == "mp4a";
}

Klangbefund UrteileImProzess(int fd)
{
    struct stat info {};
    std::array<uint8_t, 16> kopf{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return {};
    const size_t n = std::min<size_t>(kopf.size(), static_cast<size_t>(info.st_size));
    if (!LiesBei(fd, 0, kopf.data(), n))
        return {};
    const std::span<const uint8_t> anfang(kopf.data(), n);
    Klangbefund b;
    // A song is read whole, as the synthesiser will read it: its header alone says nothing of it.
    if (IstMidikopf(anfang)) {
        if (static_cast<uint64_t>(info.st_size) > kMidiGroessteDatei)
            return b;
        std::vector<uint8_t> datei(static_cast<size_t>(info.st_size));
        if (LiesBei(fd, 0, datei.data(), datei.size()) && Midilied(datei))
            b.art = Klangbefund::Art::Midi;
        return b;
    }
    const Sndfile datei(fd);
    if (!datei.datei) {
        if (const std::optional<Kopfangaben> k = VerweigerterKopf())
            return formatfehler(k->rate, k->kanaele);
        if (vomMedienbackend(anfang))
            b.art = Klangbefund::Art::Medien;
        return b;
    }
    const SF_INFO& i = datei.info;
    // The sound server takes no other; asked for one it would abort the program.
    if (i.samplerate < 1 || i.samplerate > kHoechsteRate || i.channels < 1 || i.channels > kHoechsteKanaele)
        return formatfehler(i.samplerate, i.channels);
    // Its first frames decode: a header over anything else is no sound.
    std::vector<short> proben(static_cast<size_t>(1024) * static_cast<size_t>(i.channels));
    if (sf_readf_short(datei.datei, proben.data(), 1024) <= 0)
        return b;
    b.art = Klangbefund::Art::Spielbar;
    b.rate = i.samplerate;
    b.kanaele = i.channels;
    b.frames = i.frames;
    b.format = i.format;
    return b;
}

}  // namespace platform
