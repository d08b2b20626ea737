/*
 * Holds the decisions behind two small dialogs, apart from their widgets. The folder functions
 * turn typed text into a path and, for an existing folder, check it on disk; neither creates
 * anything. For system information, `SucheSysteminfo` yields a program name that suits
 * `StartSysInfo`, whose message also covers the empty result. Starting and finding programs is
 * done by the callbacks passed in.
 */
#include "app/shell/Hilfsdialoge.h"

#include <unistd.h>

#include <array>
#include <filesystem>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Sprachwort.h"

namespace shell {

std::optional<std::string> NeuerOrdnerPfad(const std::string& basis, const std::string& name)
{
    if (!platform::IstSichererName(name))
        return std::nullopt;
    // Exactly one slash joins the two: "/a" and "/a/" both give "/a/Neu" for "Neu". An empty base
    // gives "/Neu", directly under the root.
    return basis + (basis.empty() || basis.back() != '/' ? "/" : "") + name;
}

Ordnereingabe DeuteOrdnereingabe(const std::string& ordner, const std::string& text, const std::string& heimordner)
{
    Ordnereingabe eingabe{platform::GetippterPfad(ordner, text, heimordner), {}};
    // Path and error are both empty here, so an empty `fehler` alone does not mean a folder was
    // chosen; `pfad` has to be looked at too.
    if (eingabe.pfad.empty())
        return eingabe;
    std::error_code fehler;
    // Follows symbolic links, so a link to a folder passes as one. Creating files inside needs
    // both write and search permission, hence the two access flags.
    const auto art = std::filesystem::status(eingabe.pfad, fehler).type();
    if (art == std::filesystem::file_type::not_found)
        eingabe.fehler = album::Text("Diesen Ordner gibt es nicht:", "This folder does not exist:");
    else if (art != std::filesystem::file_type::directory)
        eingabe.fehler = album::Text("Das ist kein Ordner:", "This is not a folder:");
    // As the album's and the export's writes will find it.
    else if (::access(eingabe.pfad.c_str(), W_OK | X_OK) != 0)
        eingabe.fehler = album::Text("In diesen Ordner kann nicht geschrieben werden:", "This folder cannot be written to:");
    if (!eingabe.fehler.empty())
        eingabe.fehler += "\r" + eingabe.pfad;
    return eingabe;
}

void StartSysInfo(const std::string& programm, const std::function<bool(const std::string&)>& starte)
{
    // `starte` is not called with an empty name.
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
    // The order is the preference: the first one present wins, even if later ones are installed
    // too.
    for (const char* programm : kProgramme)
        if (gefunden(programm))
            return programm;
    return {};
}

}  // namespace shell
