// Feeds arbitrary bytes as the record of a web export's files (".webalbum-dateien"): whatever it
// holds, reading it ends without a crash, every entry it gives names a file inside the folder,
// and the text of what it read reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "export/Exportbestand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), laenge);
    const auto eintraege = webexport::LiesBestand(text);
    for (const auto& e : eintraege) {
        if (e.datei.empty() || e.datei.front() == '/')
            std::abort();
        const std::string pfad = "/" + e.datei + "/";
        if (pfad.find("/../") != std::string::npos || pfad.find("/./") != std::string::npos || pfad.find("//") != std::string::npos)
            std::abort();
    }
    if (!eintraege.empty() && webexport::LiesBestand(webexport::BestandText(eintraege)) != eintraege)
        std::abort();
    return 0;
}
