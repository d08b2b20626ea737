// Feeds arbitrary bytes as a template export archive to the import. Whatever it holds, the import
// must end without a crash and write nothing outside the catalogue of its private program folder.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "album/Kern.h"
#include "options/vorlagen/Vorlagenimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    namespace fs = std::filesystem;
    std::string ordner = (fs::temp_directory_path() / "brisora-fuzz-XXXXXX").string();
    if (!::mkdtemp(ordner.data()))
        return 0;
    const std::string archiv = ordner + "/eingabe.brv";
    std::ofstream(archiv, std::ios::binary).write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(laenge));
    album::kern().Zuruecksetzen();
    album::kern().Programmpfad = ordner + "/programm/";
    album::Fortgang fortgang;
    (void)vorlagen::ImportiereVorlage(archiv, fortgang);
    // Only the archive and the catalogue may be there.
    std::error_code fehler;
    for (const auto& e : fs::directory_iterator(ordner, fehler))
        if (e.path().filename() != "eingabe.brv" && e.path().filename() != "programm")
            std::abort();
    for (const auto& e : fs::directory_iterator(album::kern().Programmpfad, fehler))
        if (e.path().filename() != "Vorlagen")
            std::abort();
    fs::remove_all(ordner, fehler);
    return 0;
}
