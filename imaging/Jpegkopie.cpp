/*
 * Reads a picture, finds a free name beside it and saves it there as a JPEG; a picture that is
 * missing or has no area ends the work before a name is sought.
 */
#include "imaging/Jpegkopie.h"

#include <filesystem>

#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/ToPicture.h"

namespace imaging {

std::string FreierJpegName(const std::string& pfad)
{
    const std::string stamm = pfad.substr(0, pfad.size() >= 4 ? pfad.size() - 4 : 0);
    std::string zaehler;
    std::string name;
    // With the error code a failed check does not throw; it counts as no file and ends the search.
    std::error_code fehler;
    int naechste = 1;
    do {
        name = stamm + zaehler + ".jpg";
        zaehler += std::to_string(naechste++);
    } while (std::filesystem::exists(name, fehler));
    return name;
}

std::optional<std::string> WandleInJpeg(const std::string& pfad, const platform::Ladeumgebung& umgebung)
{
    platform::PicturePtr bild = LadeBildDatei(pfad, umgebung).bild;
    if (!bild || bild->Breite() <= 0 || bild->Hoehe() <= 0)
        return std::nullopt;
    // An icon's colours without its mask: the JPEG has no transparency to keep.
    if (bild->art == platform::Picture::Art::Icon)
        bild = PictureFromBitmap(bild->bitmap);
    // The free name is only looked up, not reserved.
    std::string ziel = FreierJpegName(pfad);
    if (!SpeichereBild(bild, ziel, 98))
        return std::nullopt;
    return ziel;
}

}  // namespace imaging
