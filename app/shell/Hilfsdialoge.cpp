#include "app/shell/Hilfsdialoge.h"

#include <array>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Sprachwort.h"

namespace shell {

std::optional<std::string> NeuerOrdnerPfad(const std::string& basis, const std::string& name)
{
    if (!platform::IstSichererName(name))
        return std::nullopt;
    return basis + (basis.empty() || basis.back() != '/' ? "/" : "") + name;
}

void StartSysInfo(const std::string& programm, const std::function<bool(const std::string&)>& starte)
{
    if (!programm.empty() && starte(programm))
        return;
    const std::string& sprache = album::kern().ProgrammOptionen.Sprache;
    if (platform::IstDeutsch(sprache))
        album::ZeigeMeldung("Systeminformationen sind momentan nicht verfügbar", album::Stil::Ok, "");
    else if (platform::IstEnglisch(sprache))
        album::ZeigeMeldung("Systeminformationen are not available", album::Stil::Ok, "");
}

std::string SucheSysteminfo(const std::function<bool(const std::string&)>& gefunden)
{
    static constexpr std::array<const char*, 4> kProgramme{"hardinfo2", "hardinfo", "gnome-system-monitor",
                                                           "plasma-systemmonitor"};
    for (const char* programm : kProgramme)
        if (gefunden(programm))
            return programm;
    return {};
}

}  // namespace shell
