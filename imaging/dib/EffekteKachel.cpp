// Mirror tiles: the picture and its three mirror images as a 2 × 2 tile, at double size or
// stretched back into the section's own size.

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"

namespace imaging {

void cDIBSection::effectKachel(int32_t Methode, int32_t UnterMethode, int32_t& pProgress)
{
    pProgress = 0;
    if (m_lPtr() && Methode == 0 && (UnterMethode == 0 || UnterMethode == 1)) {
        const int32_t W = Width(), H = Height();
        cDIBSection kachel;
        if (kachel.Create(2 * W, 2 * H)) {
            StretchPicture(kachel.hdc(), 0, 0, W, H, 0, 0, W, H);
            StretchPicture(kachel.hdc(), 0, H, W, H, 0, H - 1, W, -H);
            StretchPicture(kachel.hdc(), W, 0, W, H, W - 1, 0, -W, H);
            StretchPicture(kachel.hdc(), W, H, W, H, W - 1, H - 1, -W, -H);
            if (UnterMethode == 0) {
                if (Create(2 * W, 2 * H))
                    kachel.PaintPicture(hdc());
            } else {
                kachel.StretchPicture(hdc(), 0, 0, W, H, 0, 0, kachel.Width(), kachel.Height());
            }
        }
    }
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectKachel(int32_t Methode, int32_t UnterMethode)
{
    int32_t fortschritt = 0;
    effectKachel(Methode, UnterMethode, fortschritt);
}

}  // namespace imaging
