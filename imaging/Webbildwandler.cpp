#include "imaging/Webbildwandler.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"

namespace imaging {

album::IBildwandler::Ergebnis Webbildwandler::Wandle(const std::string& quelle, const std::string& ziel,
                                                     int32_t breite, int32_t hoehe, album::Bildformat format,
                                                     int32_t qualitaet)
{
    cDIBSection bild;
    // A JPEG shown smaller is decoded by the codec at a reduced size: most of the work saved.
    if (breite <= 0 || hoehe <= 0 || !LoadJPGVerkleinert(bild, quelle, breite, hoehe))
        bild.CreateFromPicture(LadeBildDatei(quelle));
    if (!bild.hdc())
        return Ergebnis::NichtLesbar;

    // Never larger than the picture: more pixels would add no detail, only work and bytes.
    breite = std::min(breite, bild.Width());
    hoehe = std::min(hoehe, bild.Height());
    std::unique_ptr<cDIBSection> skaliert;
    if (breite > 0 && hoehe > 0 && (breite != bild.Width() || hoehe != bild.Height())) {
        // Each pixel the mean of the area it stands for, so detail does not alias.
        skaliert = std::make_unique<cDIBSection>();
        if (!skaliert->Create(breite, hoehe))
            return Ergebnis::NichtGeschrieben;
        skaliert->hdc()->SetzeStretchModus(platform::HALFTONE);
        platform::StretchBlt(skaliert->hdc(), 0, 0, breite, hoehe, bild.hdc(), 0, 0, bild.Width(), bild.Height(),
                             platform::SRCCOPY);
    }
    const cDIBSection& aus = skaliert ? *skaliert : bild;
    try {
        // Any ending but ".png" and ".bmp" gets JPEG, so the JPEG writer is called directly.
        const bool geschrieben =
            format == album::Bildformat::Jpeg ? SaveJPG(aus, ziel, qualitaet) : SpeichereDIB(aus, ziel, qualitaet);
        return geschrieben ? Ergebnis::Ok : Ergebnis::NichtGeschrieben;
    } catch (const std::exception&) {
        return Ergebnis::NichtGeschrieben;
    }
}

}  // namespace imaging
