// Feeds arbitrary bytes to the general picture loaders, as a TGA, a PCX, a GIF and a BMP (the
// platform loader) and a file of an ending they have no loader for (read by its contents), and
// loads the TGA and PCX into a picture box.
// Run it with a memory limit: a header that makes a loader allocate for its claim is a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/Bildladen.h"

namespace {

const std::string& ordner()
{
    static const std::string pfad = [] {
        char muster[] = "/tmp/fuzz-ladebild-XXXXXX";
        const char* o = ::mkdtemp(muster);
        if (!o)
            std::abort();
        static const std::string angelegt = o;
        std::atexit([] {
            std::error_code f;
            std::filesystem::remove_all(angelegt, f);
        });
        return angelegt + "/";
    }();
    return pfad;
}

std::string schreibe(const char* name, const uint8_t* daten, size_t groesse)
{
    const std::string pfad = ordner() + name;
    std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(daten),
                                                                  static_cast<std::streamsize>(groesse));
    return pfad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    for (const char* name : {"bild.tga", "bild.pcx", "bild.gif", "bild.bmp", "bild.dat"}) {
        const std::string pfad = schreibe(name, daten, groesse);
        (void)imaging::LadeBildDatei(pfad, platform::Ladeumgebung{});
        if (std::string(name) == "bild.tga" || std::string(name) == "bild.pcx") {
            platform::PictureBox box(8, 8);
            (void)imaging::Loadpicture(box, pfad, platform::Ladeumgebung{});
        }
    }
    return 0;
}
