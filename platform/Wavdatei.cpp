/*
 * Builds wave headers, names the temporary wave files made from a source, and deletes those no
 * longer played. A source's path, size and change time form a key, Zwischenwav hashes that key
 * into a file name, and an empty key passes through as an empty name. EigeneZwischenwavs keeps the
 * set of files made and prunes it in Spielt.
 */
#include "platform/Wavdatei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Dateien.h"

namespace platform {

std::array<uint8_t, 44> WavKopf(uint32_t datenBytes, uint32_t rate, uint16_t kanaele)
{
    std::array<uint8_t, 44> k{};
    // Writes the low byte first whatever the machine's own byte order.
    auto setze = [&k](size_t at, uint32_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            k[at + static_cast<size_t>(i)] = static_cast<uint8_t>(wert >> (8 * i));
    };
    std::memcpy(k.data(), "RIFF", 4);
    // The size counts what follows this field: 44 - 8 = 36 header bytes plus the samples.
    setze(4, 36 + datenBytes, 4);
    std::memcpy(k.data() + 8, "WAVEfmt ", 8);
    setze(16, 16, 4);
    setze(20, 1, 2);  // PCM
    setze(22, kanaele, 2);
    setze(24, rate, 4);
    // Bytes per second: 44100 in stereo gives 176400.
    setze(28, rate * kanaele * 2, 4);
    setze(32, kanaele * 2u, 2);
    setze(34, 16, 2);
    std::memcpy(k.data() + 36, "data", 4);
    setze(40, datenBytes, 4);
    return k;
}

namespace {

std::string schluessel(const std::string& pfad, const struct stat& info)
{
    return pfad + '\n' + std::to_string(info.st_size) + '\n' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec);
}

std::string zwischenname(const std::string& schluessel, const std::string& ordner, const std::string& art, long prozess)
{
    if (schluessel.empty())
        return {};
    char name[24];
    // Sixteen hex digits, ".tmp" and the terminator take 21 of the 24 bytes.
    std::snprintf(name, sizeof name, "%016zx.tmp", std::hash<std::string>{}(schluessel));
    return ordner + Prozessdateiname(art, name, prozess);
}

}  // namespace

std::string Quellschluessel(const std::string& quelle)
{
    struct stat info {};
    if (::stat(quelle.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return schluessel(quelle, info);
}

std::string Quellschluessel(int fd)
{
    struct stat info {};
    const std::string echt = EchterPfad(fd);
    if (echt.empty() || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return schluessel(echt, info);
}

std::string Zwischenwav(const std::string& quelle, const std::string& ordner, const std::string& art, long prozess)
{
    return zwischenname(Quellschluessel(quelle), ordner, art, prozess);
}

std::string Zwischenwav(int fd, const std::string& ordner, const std::string& art, long prozess)
{
    return zwischenname(Quellschluessel(fd), ordner, art, prozess);
}

void EigeneZwischenwavs::Spielt(const std::string& datei)
{
    std::error_code fehler;
    for (const std::string& wav : mDateien)
        if (wav != datei)
            std::filesystem::remove(wav, fehler);
    // Looked up before the set is cleared. A file the player did not make is not taken in, so a
    // later call leaves it alone.
    const bool eigene = mDateien.count(datei) != 0;
    mDateien.clear();
    if (eigene)
        mDateien.insert(datei);
}

}  // namespace platform
