#include "album/Existenz.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "album/Kern.h"
#include "album/Protokoll.h"
#include "platform/Pfade.h"
#include "platform/Text.h"
#include "platform/Textteile.h"

namespace album {

namespace {

bool istDatei(const std::string& pfad)
{
    struct stat info {};
    return !pfad.empty() && ::stat(pfad.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string ersetzeAlle(std::string text, std::string_view alt, std::string_view neu)
{
    for (size_t pos = text.find(alt); pos != std::string::npos; pos = text.find(alt, pos + neu.size()))
        text.replace(pos, alt.size(), neu);
    return text;
}

}  // namespace

bool Existiert(std::string_view pfad, bool nurDateien)
{
    std::string p(pfad);
    if (p.size() > 1 && p.back() == platform::kTrenner)
        p.pop_back();
    if (p.empty())
        return false;
    struct stat info {};
    if (::stat(p.c_str(), &info) != 0)
        return false;
    return !(nurDateien && S_ISDIR(info.st_mode));
}

bool Existfolder(std::string_view pfad)
{
    // A blank path names no folder; any other path is asked as given (names may end in blanks).
    if (platform::Trimme(pfad).empty())
        return false;
    const std::string p(pfad);
    struct stat info {};
    if (::stat(p.c_str(), &info) != 0) {
        if (kern().Testmodus)
            SchreibeLog("Module 1 - Existfolder - Fehler: " + p + "  " + std::strerror(errno));
        return false;
    }
    return S_ISDIR(info.st_mode);
}

bool SucheDatei(std::string& pfad)
{
    if (istDatei(pfad))
        return true;
    std::vector<std::string> kandidaten;
    kandidaten.push_back(kern().Programmpfad + (pfad.size() > 36 ? pfad.substr(36) : std::string()));
    if (pfad.size() >= 2 && pfad[1] == ':' && platform::IstAbsoluterPfad(pfad))
        for (const char* laufwerk : {"c:", "d:", "e:", "f:"})
            kandidaten.push_back(laufwerk + pfad.substr(2));
    kandidaten.push_back(ersetzeAlle(pfad, "DSC", "DSD"));
    kandidaten.push_back(ersetzeAlle(pfad, "IMG", "IMF"));
    for (const auto& k : kandidaten) {
        if (istDatei(k)) {
            pfad = k;
            return true;
        }
    }
    return false;
}

bool korrigierePfad(std::string& pfad)
{
    if (istDatei(pfad))
        return true;
    const std::string name = platform::TeilePfad(pfad).datei;
    const std::string& programm = kern().Programmpfad;
    std::vector<std::string> orte{pfad};
    if (!name.empty() && !programm.empty()) {
        orte.push_back(programm + name);
        orte.push_back(programm + "Vorlagen/" + name);
    }
    for (const auto& ort : orte) {
        const std::string ue = ersetzeAlle(ort, "ü", "ue");
        const std::string endung = platform::Endung(ue, 5);
        std::string getauscht;
        if (endung == ".jpeg")
            getauscht = ue.substr(0, ue.size() - 5) + ".jpg";
        else if (endung.size() == 5 && endung.substr(1) == ".jpg")
            getauscht = ue.substr(0, ue.size() - 4) + ".jpeg";
        for (const auto& k : {ort, ue, getauscht}) {
            if (istDatei(k)) {
                pfad = k;
                return true;
            }
        }
    }
    return false;
}

}  // namespace album
