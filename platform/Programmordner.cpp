#include "platform/Programmordner.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/Dateien.h"
#include "platform/Pfade.h"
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
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    if (!fehler) {
        const fs::path installiert = programm.parent_path().parent_path() / "share" / "brisora";
        if (fs::is_directory(installiert, fehler))
            return MitTrenner(installiert.string());
    }
    return MitTrenner(QuellRessourcen());
}

std::optional<std::string> RichteProgrammordnerEin(const std::string& programmpfad,
                                                   const std::string& ressourcen)
{
    std::error_code fehler;
    fs::create_directories(programmpfad, fehler);
    if (fehler)
        return fehler.message();
    if (ressourcen.empty() || !fs::is_directory(ressourcen, fehler))
        return std::nullopt;  // nothing shipped: the program still runs on its built-in defaults

    for (auto it = fs::recursive_directory_iterator(ressourcen, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        const fs::path ziel = fs::path(programmpfad) / fs::relative(it->path(), ressourcen, fehler);
        if (fehler)
            break;
        if (it->is_directory()) {
            fs::create_directories(ziel, fehler);
        } else if (!fs::exists(fs::symlink_status(ziel, fehler))) {
            // Through the one writer: the copy is the user's file with the usual mode, even when the
            // shipped file is read-only.
            if (const auto inhalt = LeseDatei(it->path().string()))
                (void)SchreibeAtomar(ziel.string(), *inhalt);
        }
        fehler.clear();  // one file that cannot be copied does not stop the others
    }
    return std::nullopt;
}

bool TestmodusMarkeVorhanden(const std::string& programmpfad)
{
    std::error_code fehler;
    return fs::exists(fs::path(programmpfad) / "testmodus.txt", fehler);
}

}  // namespace platform
