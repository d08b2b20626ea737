/*
 * Loads a picture for full-size use or for printing, trying the JPEG codec first and falling back
 * to the general loader, whose failure shows as a section without an `hdc`.
 */
#include "tools/print/Vollbildladen.h"

#include <algorithm>

#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"

namespace druck {

bool LadeVollbild(imaging::cDIBSection& dib, const std::string& pfad, const platform::Ladeumgebung& umgebung)
{
    if (imaging::LoadJPG(dib, pfad))
        return true;
    dib.CreateFromPicture(imaging::LadeBildDatei(pfad, umgebung).bild);
    return dib.hdc() != nullptr;
}

std::unique_ptr<imaging::cDIBSection> LadeDruckbild(const std::string& pfad, int32_t breite, int32_t hoehe,
                                                    const platform::Ladeumgebung& umgebung)
{
    auto bild = std::make_unique<imaging::cDIBSection>();
    if (!imaging::LoadJPGVerkleinert(*bild, pfad, std::max(breite, 1), std::max(hoehe, 1))) {
        bild->CreateFromPicture(imaging::LadeBildDatei(pfad, umgebung).bild);
        if (!bild->hdc())
            return nullptr;
    }
    // Each side is limited on its own and never enlarged: a 3000 × 2000 picture wanted at 1200 ×
    // 2400 becomes 1200 × 2000.
    const int32_t w = std::clamp(breite, 1, bild->Width()), h = std::clamp(hoehe, 1, bild->Height());
    if (w == bild->Width() && h == bild->Height())
        return bild;
    return bild->Gemittelt(w, h);
}

}  // namespace druck
