#include "platform/Prozessdateien.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace platform {

namespace {

// The fields of "/proc/P/stat" after the program's name (which may hold blanks and brackets):
// the state is the first of them, the start time the 20th.
std::optional<std::string> statFelder(long prozess)
{
    std::ifstream stat("/proc/" + std::to_string(prozess) + "/stat");
    std::string zeile;
    if (!std::getline(stat, zeile))
        return std::nullopt;
    const size_t klammer = zeile.rfind(')');
    if (klammer == std::string::npos || klammer + 2 >= zeile.size())
        return std::nullopt;
    return zeile.substr(klammer + 2);
}

// The thread group "/proc/P/status" names: the number of the program the thread P belongs to.
std::optional<long> gruppe(long prozess)
{
    std::ifstream status("/proc/" + std::to_string(prozess) + "/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.starts_with("Tgid:")) {
            long zahl = 0;
            std::istringstream(zeile.substr(5)) >> zahl;
            return zahl;
        }
    return std::nullopt;
}

}  // namespace

long EigenerProzess()
{
    return static_cast<long>(::getpid());
}

std::optional<uint64_t> Startzeit(long prozess)
{
    const auto felder = statFelder(prozess);
    if (!felder)
        return std::nullopt;
    std::istringstream lies(*felder);
    std::string feld;
    for (int i = 0; i < 20 && (lies >> feld); ++i) {
    }
    uint64_t zeit = 0;
    const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), zeit);
    if (!lies || fehler != std::errc{} || ende != feld.data() + feld.size())
        return std::nullopt;
    return zeit;
}

bool LaeuftProgramm(long prozess, std::optional<uint64_t> startzeit)
{
    if (prozess <= 0)
        return false;
    // "/proc/N" answers for a thread of another program too, though it is not listed there.
    if (gruppe(prozess) != prozess)
        return false;
    const auto felder = statFelder(prozess);
    if (!felder)
        return false;
    if (startzeit && Startzeit(prozess) != startzeit)
        return false;
    // A program killed a moment ago is there until its parent takes note of its end; it runs no
    // more once its last thread has ended too (its first one ends first), and with it its files.
    const char zustand = felder->front();
    if (zustand != 'Z' && zustand != 'X')
        return true;
    std::error_code nichtLesbar;
    int faeden = 0;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(prozess) + "/task", nichtLesbar), schluss;
         !nichtLesbar && it != schluss; it.increment(nichtLesbar))
        ++faeden;
    return nichtLesbar || faeden > 1;
}

std::string Prozessdateiname(const std::string& art, const std::string& rest, long prozess)
{
    return "bris" + art + "-" + std::to_string(prozess) + "-" + rest;
}

std::optional<long> ProzessAusDateiname(const std::string& dateiname)
{
    if (!dateiname.starts_with("bris"))
        return std::nullopt;
    const size_t erster = dateiname.find('-');
    const size_t zweiter = erster == std::string::npos ? std::string::npos : dateiname.find('-', erster + 1);
    if (zweiter == std::string::npos)
        return std::nullopt;
    long prozess = 0;
    const char* anfang = dateiname.data() + erster + 1;
    const char* ende = dateiname.data() + zweiter;
    const auto [stelle, fehler] = std::from_chars(anfang, ende, prozess);
    if (fehler != std::errc{} || stelle != ende || prozess <= 0)
        return std::nullopt;
    return prozess;
}

bool GehoertAnderemLaufendenProzess(const std::string& dateiname)
{
    const auto prozess = ProzessAusDateiname(dateiname);
    return prozess && *prozess != EigenerProzess() && LaeuftProgramm(*prozess);
}

}  // namespace platform
