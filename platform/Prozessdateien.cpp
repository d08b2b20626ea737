#include "platform/Prozessdateien.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

#include <signal.h>
#include <unistd.h>

namespace platform {

long EigenerProzess()
{
    return static_cast<long>(::getpid());
}

std::string Prozessdateiname(const std::string& art, const std::string& rest, long prozess)
{
    return "bris" + art + "-" + std::to_string(prozess) + "-" + rest;
}

bool GehoertAnderemLaufendenProzess(const std::string& dateiname)
{
    if (dateiname.rfind("bris", 0) != 0)
        return false;
    const size_t erster = dateiname.find('-');
    const size_t zweiter = erster == std::string::npos ? std::string::npos : dateiname.find('-', erster + 1);
    if (zweiter == std::string::npos)
        return false;
    pid_t prozess = 0;
    const char* anfang = dateiname.data() + erster + 1;
    const char* ende = dateiname.data() + zweiter;
    const auto [stelle, fehler] = std::from_chars(anfang, ende, prozess);
    if (fehler != std::errc{} || stelle != ende || prozess <= 0 || prozess == ::getpid())
        return false;
    // A signal 0 only asks whether the process exists; EPERM means it does, under another user.
    if (::kill(prozess, 0) != 0 && errno != EPERM)
        return false;
    // A program killed a moment ago is there until its parent takes note of its end; it runs no
    // more once its last thread has ended too (its first one ends first), and with it its files.
    const std::string ordner = "/proc/" + std::to_string(prozess);
    std::ifstream stat(ordner + "/stat");
    std::string zeile;
    std::getline(stat, zeile);
    const size_t klammer = zeile.rfind(')');
    if (klammer == std::string::npos || klammer + 2 >= zeile.size() || (zeile[klammer + 2] != 'Z' && zeile[klammer + 2] != 'X'))
        return true;
    std::error_code nichtLesbar;
    int faeden = 0;
    for (std::filesystem::directory_iterator it(ordner + "/task", nichtLesbar), schluss; !nichtLesbar && it != schluss;
         it.increment(nichtLesbar))
        ++faeden;
    return nichtLesbar || faeden > 1;
}

}  // namespace platform
