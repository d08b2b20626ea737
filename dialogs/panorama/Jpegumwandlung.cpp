/*
 * Judges a picture by the end of its path alone; the file itself is never opened.
 */
#include "dialogs/panorama/Jpegumwandlung.h"

#include <algorithm>
#include <cctype>

namespace panoramadialog {

bool BrauchtJpeg(const std::string& pfad)
{
    // Without this, `size() - 3` would wrap around to a huge position.
    if (pfad.size() < 3)
        return false;
    std::string endung = pfad.substr(pfad.size() - 3);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == "ico" || endung == "wmf" || endung == "png" || endung == "emf";
}

}  // namespace panoramadialog
