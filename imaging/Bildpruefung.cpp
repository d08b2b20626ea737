#include "imaging/Bildpruefung.h"

#include <filesystem>
#include <system_error>

#include "imaging/Bildladen.h"
#include "imaging/CImageInfo.h"

namespace imaging {

bool IstBilddatei(const std::string& pfad, const platform::Ladeumgebung& umgebung)
{
    std::error_code fehler;
    if (pfad.empty() || !std::filesystem::is_regular_file(pfad, fehler))
        return false;
    // The common formats by their header; the rest by loading.
    CImageInfo info;
    info.ReadImageInfo(pfad);
    if (info.ImageType() != 0)
        return info.Width() > 0 && info.Height() > 0;
    const platform::PicturePtr bild = LadeBildDatei(pfad, umgebung);
    return bild && bild->Breite() > 0 && bild->Hoehe() > 0;
}

}  // namespace imaging
