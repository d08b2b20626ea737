#include "dialogs/panorama/Jpegumwandlung.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"

namespace panoramadialog {

bool BrauchtJpeg(const std::string& pfad)
{
    if (pfad.size() < 3)
        return false;
    std::string endung = pfad.substr(pfad.size() - 3);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == "ico" || endung == "wmf" || endung == "png" || endung == "emf";
}

std::string FreierJpegName(const std::string& pfad)
{
    const std::string stamm = pfad.substr(0, pfad.size() >= 4 ? pfad.size() - 4 : 0);
    std::string zaehler;
    std::string name;
    std::error_code fehler;
    int naechste = 1;
    do {
        name = stamm + zaehler + ".jpg";
        zaehler += std::to_string(naechste++);
    } while (std::filesystem::exists(name, fehler));
    return name;
}

std::optional<std::string> WandleInJpeg(const std::string& pfad)
{
    const platform::PicturePtr bild = imaging::LadeBildDatei(pfad);
    if (!bild)
        return std::nullopt;
    std::string ziel = FreierJpegName(pfad);
    if (!imaging::SpeichereBild(bild, ziel, 98))
        return std::nullopt;
    return ziel;
}

}  // namespace panoramadialog
