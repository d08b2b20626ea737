#include "platform/Programmordner.h"

#include <cstdlib>
#include <filesystem>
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
