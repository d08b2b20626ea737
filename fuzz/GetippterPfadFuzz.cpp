// Feeds arbitrary bytes as the folder shown, the text typed and the home folder (split at the
// first two zero bytes; the folders made absolute, as the program's are) to the reading of a typed path. Whatever they hold, the path is "" or
// absolute, has no "." or ".." step and no empty one, and ends without '/' but for the root.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <algorithm>

#include "platform/Pfade.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    std::string_view rest(reinterpret_cast<const char*>(daten), laenge);
    const auto teil = [&] {
        const size_t ende = std::min(rest.find('\0'), rest.size());
        const std::string_view t = rest.substr(0, ende);
        rest.remove_prefix(std::min(rest.size(), ende + 1));
        return t;
    };
    // The program hands in absolute folders.
    const std::string ordner = "/" + std::string(teil());
    const std::string_view text = teil();
    const std::string heim = "/" + std::string(rest);
    const std::string pfad = platform::GetippterPfad(ordner, text, heim);
    if (pfad.empty())
        return 0;
    if (pfad.front() != '/' || (pfad.size() > 1 && pfad.back() == '/'))
        std::abort();
    for (size_t von = 1; von < pfad.size();) {
        const size_t bis = std::min(pfad.find('/', von), pfad.size());
        const std::string_view schritt = std::string_view(pfad).substr(von, bis - von);
        if (schritt.empty() || schritt == "." || schritt == "..")
            std::abort();
        von = bis + 1;
    }
    return 0;
}
