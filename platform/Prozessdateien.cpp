#include "platform/Prozessdateien.h"

#include <cerrno>
#include <charconv>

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
    return ::kill(prozess, 0) == 0 || errno == EPERM;
}

}  // namespace platform
