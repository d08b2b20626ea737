#include "album/Existenz.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <vector>

#include "album/Kern.h"
#include "album/Protokoll.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Programmordner.h"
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

// The names of the top entries of the shipped resources `ressourcen`. They are the program's own
// and do not change while it runs: listed once, not looked for with every path a page names.
const std::set<std::string>& mitgelieferteNamen(const std::string& ressourcen)
{
    static std::mutex lock;
    static std::map<std::string, std::set<std::string>> namen;
    const std::lock_guard halt(lock);
    auto [eintrag, neu] = namen.try_emplace(ressourcen);
    if (neu) {
        std::error_code fehler;
        for (std::filesystem::directory_iterator it(ressourcen, fehler), ende; !fehler && it != ende; it.increment(fehler))
            if (std::error_code f; std::filesystem::exists(it->status(f)))
                eintrag->second.insert(it->path().filename().string());
    }
    return eintrag->second;
}

// Where a file the program ships lies in this program folder when its path was stored in another
// one (another user, another machine): the program folder followed by the path from a part that
// names one of the shipped top entries ("Vorlagen", "Menü", "Standard-Papier.jpg", ...) on. The
// longest such rest comes first; a rest that climbs out with ".." is left out.
std::vector<std::string> imProgrammordner(const std::string& pfad)
{
    std::vector<std::string> orte;
    const std::string& programm = kern().Programmpfad;
    const std::string ressourcen = platform::ShippedRessourcen();
    if (programm.empty() || ressourcen.empty())
        return orte;
    const std::set<std::string>& mitgeliefert = mitgelieferteNamen(ressourcen);
    const auto klettert = [](std::string_view rest) { return rest.ends_with("/..") || rest.find("/../") != std::string_view::npos; };
    for (size_t anfang = 0; anfang < pfad.size();) {
        const size_t ende = std::min(pfad.find(platform::kTrenner, anfang), pfad.size());
        const std::string teil = pfad.substr(anfang, ende - anfang);
        if (!teil.empty() && teil != "." && teil != ".." && mitgeliefert.count(teil) != 0
            && !klettert(std::string_view(pfad).substr(anfang)))
            orte.push_back(programm + pfad.substr(anfang));
        anfang = ende + 1;
    }
    return orte;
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

bool SucheDatei(std::string& pfad) { return SucheDatei(pfad, kern().AlbumDaten.Albumpfad); }

bool SucheDatei(std::string& pfad, const std::string& albumordner)
{
    if (istDatei(pfad))
        return true;
    std::vector<std::string> kandidaten = imProgrammordner(pfad);
    if (const std::string name = platform::TeilePfad(pfad).datei; !albumordner.empty() && !name.empty())
        kandidaten.push_back(albumordner + name);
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

bool IstMitgeliefert(const std::string& pfad)
{
    const std::string& programm = kern().Programmpfad;
    const auto unten = programm.empty() ? std::nullopt : platform::RelativImOrdner(pfad, programm);
    return unten && Existiert(platform::ShippedRessourcen() + *unten, true);
}

std::optional<std::string> GleichMitgeliefert(const std::string& pfad)
{
    // A path that names no shipped entry is none (the photos of an album, as a rule): looked at
    // first, as it costs no look at the disk.
    const std::vector<std::string> orte = imProgrammordner(pfad);
    // A file of today's program folder is read where it is, without comparing it with itself.
    if (orte.empty() || platform::RelativImOrdner(pfad, kern().Programmpfad))
        return std::nullopt;
    for (const auto& ort : orte)
        if (IstMitgeliefert(ort) && platform::GleicherInhalt(pfad, ort))
            return ort;
    return std::nullopt;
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
