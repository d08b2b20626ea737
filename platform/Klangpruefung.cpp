#include "platform/Klangpruefung.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/Dateien.h"
#include "platform/Klangausgabe.h"
#include "platform/Midiklang.h"

namespace platform {

namespace {

// Whether the first bytes begin a file that Qt's media backend decodes into a sound.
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

}  // namespace

bool IstSpielbarerKlang(const std::string& pfad)
{
    const int fd = OeffneZumLesen(pfad);
    if (fd < 0)
        return false;
    struct stat info {};
    std::array<uint8_t, 16> kopf{};
    const bool gelesen = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                         && LiesBei(fd, 0, kopf.data(), std::min<size_t>(kopf.size(), static_cast<size_t>(info.st_size)));
    ::close(fd);
    if (!gelesen || info.st_size == 0)
        return false;
    const std::span<const uint8_t> anfang(kopf.data(), std::min<size_t>(kopf.size(), static_cast<size_t>(info.st_size)));
    if (IstMidikopf(anfang))
        return static_cast<uint64_t>(info.st_size) <= kMidiGroessteDatei;
    Klangfehler grund;
    if (Klangwiedergabe::Oeffne(pfad, grund))
        return true;
    // libsndfile reads it, but at a rate or with channels the output does not take.
    if (grund.art == Klangfehler::Art::Format)
        return false;
    return vomMedienbackend(anfang);
}

}  // namespace platform
