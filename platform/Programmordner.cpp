#include "platform/Programmordner.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Pruefsumme.h"
#include "platform/Quellordner.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string umgebung(const char* name)
{
    const char* wert = std::getenv(name);
    return wert ? std::string(wert) : std::string();
}

}  // namespace

std::string ErmittleProgrammpfad()
{
    if (auto eigen = umgebung("BRISORA_HOME"); !eigen.empty())
        return MitTrenner(eigen);
    if (auto daten = umgebung("XDG_DATA_HOME"); !daten.empty() && IstAbsoluterPfad(daten))
        return MitTrenner(daten) + "brisora/";
    return MitTrenner(umgebung("HOME")) + ".local/share/brisora/";
}

namespace {

// The value of `name` in the desktop's "user-dirs.dirs" ("$HOME/…" or an absolute path, in double
// quotes, with backslash escapes), the home folder put in; "" when the file has no usable one.
std::string benutzerordner(const std::string& name, const std::string& heim)
{
    const std::string konfiguration = [&] {
        const std::string xdg = umgebung("XDG_CONFIG_HOME");
        return IstAbsoluterPfad(xdg) ? MitTrenner(xdg) : MitTrenner(heim) + ".config/";
    }();
    const auto inhalt = LeseDatei(konfiguration + "user-dirs.dirs", nullptr, uint64_t{1} << 16);
    if (!inhalt)
        return {};
    const std::string text(inhalt->begin(), inhalt->end());
    std::string wert;
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        std::string_view zeile(text.data() + anfang, ende - anfang);
        anfang = ende + 1;
        while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t'))
            zeile.remove_prefix(1);
        if (zeile.substr(0, name.size() + 1) != name + "=")
            continue;
        zeile.remove_prefix(name.size() + 1);
        if (zeile.size() < 2 || zeile.front() != '"')
            continue;
        std::string gelesen;
        bool zu = false;
        for (size_t i = 1; i < zeile.size() && !zu; ++i) {
            if (zeile[i] == '\\' && i + 1 < zeile.size())
                gelesen += zeile[++i];
            else if (zeile[i] == '"')
                zu = true;
            else
                gelesen += zeile[i];
        }
        if (zu)
            wert = gelesen;  // the last line of the name counts
    }
    if (wert == "$HOME" || wert.starts_with("$HOME/"))
        return heim + wert.substr(5);
    return wert.starts_with('/') ? wert : std::string();
}

}  // namespace

std::string Bilderordner()
{
    std::string heim = umgebung("HOME");
    if (!IstAbsoluterPfad(heim))
        return {};
    while (heim.size() > 1 && heim.back() == '/')
        heim.pop_back();
    const std::string ordner = benutzerordner("XDG_PICTURES_DIR", heim);
    return MitTrenner(ordner.empty() ? MitTrenner(heim) + "Pictures" : ordner);
}

std::string Albumablage()
{
    const std::string bilder = Bilderordner();
    return bilder.empty() ? std::string() : bilder + "Brisora/";
}

std::string ShippedRessourcen()
{
    if (auto eigen = umgebung("BRISORA_RESOURCES"); !eigen.empty())
        return MitTrenner(eigen);
    // Where the program lies does not change while it runs: looked up once, not for every file an
    // export or a save judges.
    static const std::string beiDemProgramm = [] {
        std::error_code fehler;
        const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
        if (!fehler) {
            const fs::path installiert = programm.parent_path().parent_path() / "share" / "brisora";
            if (fs::is_directory(installiert, fehler))
                return MitTrenner(installiert.string());
        }
        return MitTrenner(QuellRessourcen());
    }();
    return beiDemProgramm;
}

namespace {

// The record in the program folder of what was copied in from the shipped files.
constexpr std::string_view kAufzeichnung = "ausgeliefert";
// In the shipped files: the contents earlier versions shipped, which copied them in unrecorded.
constexpr std::string_view kFruehere = ".frueher-ausgeliefert";

// The lines "<SHA-256 in hex> <path below the folder>" of a record, in any number.
std::vector<std::pair<std::string, std::string>> leseInhalte(const std::string& datei)
{
    std::vector<std::pair<std::string, std::string>> inhalte;
    const auto bytes = LeseDatei(datei, nullptr, uint64_t{4} << 20);
    if (!bytes)
        return inhalte;
    const std::string text(bytes->begin(), bytes->end());
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        const std::string_view zeile(text.data() + anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.size() > 65 && zeile[64] == ' ')
            inhalte.emplace_back(std::string(zeile.substr(65)), std::string(zeile.substr(0, 64)));
    }
    return inhalte;
}

Bytes alsText(const std::map<std::string, std::string>& aufzeichnung)
{
    std::string text;
    for (const auto& [pfad, summe] : aufzeichnung)
        text += summe + " " + pfad + "\n";
    return {text.begin(), text.end()};
}

}  // namespace

std::optional<std::string> RichteProgrammordnerEin(const std::string& programmpfad,
                                                   const std::string& ressourcen)
{
    std::error_code fehler;
    fs::create_directories(programmpfad, fehler);
    if (fehler)
        return fehler.message();
    if (ressourcen.empty() || !fs::is_directory(ressourcen, fehler))
        return std::nullopt;  // nothing shipped: the program still runs on its built-in defaults

    const std::string aufzeichnungsdatei = MitTrenner(programmpfad) + std::string(kAufzeichnung);
    std::map<std::string, std::string> aufzeichnung;
    for (auto& [pfad, summe] : leseInhalte(aufzeichnungsdatei))
        aufzeichnung[pfad] = std::move(summe);
    std::set<std::pair<std::string, std::string>> fruehere;
    for (auto& inhalt : leseInhalte(MitTrenner(ressourcen) + std::string(kFruehere)))
        fruehere.insert(std::move(inhalt));

    for (auto it = fs::recursive_directory_iterator(ressourcen, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        const fs::path teil = fs::relative(it->path(), ressourcen, fehler);
        if (fehler)
            break;
        const fs::path ziel = fs::path(programmpfad) / teil;
        if (it->is_directory()) {
            fs::create_directories(ziel, fehler);
            fehler.clear();
            continue;
        }
        const std::string name = teil.generic_string();
        if (name == kFruehere)
            continue;
        const auto inhalt = LeseDatei(it->path().string());
        if (!inhalt)
            continue;
        const std::string neu = Sha256(*inhalt);
        const fs::file_status stand = fs::symlink_status(ziel, fehler);
        fehler.clear();  // one file that cannot be looked at or copied does not stop the others
        bool ersetzen = !fs::exists(stand);
        if (!ersetzen) {
            // A link or folder the user put in the place of a shipped file stays.
            if (!fs::is_regular_file(stand))
                continue;
            const auto vorhanden = LeseDatei(ziel.string());
            if (!vorhanden)
                continue;
            const std::string alt = Sha256(*vorhanden);
            if (alt == neu) {
                aufzeichnung[name] = neu;
                continue;
            }
            // Never changed by the user: what was recorded as copied in, or for a file copied in
            // before there was a record, what some earlier version shipped.
            const auto eintrag = aufzeichnung.find(name);
            ersetzen = eintrag != aufzeichnung.end() ? eintrag->second == alt : fruehere.contains({name, alt});
        }
        // Through the one writer: the copy is the user's file with the usual mode, even when the
        // shipped file is read-only.
        if (ersetzen && !SchreibeAtomar(ziel.string(), *inhalt))
            aufzeichnung[name] = neu;
    }
    (void)SchreibeWennGeaendert(aufzeichnungsdatei, alsText(aufzeichnung));
    return std::nullopt;
}

bool TestmodusMarkeVorhanden(const std::string& programmpfad)
{
    std::error_code fehler;
    return fs::exists(fs::path(programmpfad) / "testmodus.txt", fehler);
}

}  // namespace platform
