#include "imaging/Webbildwandler.h"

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

    std::unique_ptr<cDIBSection> skaliert;
    if (breite > 0 && hoehe > 0 && (breite != bild.Width() || hoehe != bild.Height())) {
        if (breite <= bild.Width() && hoehe <= bild.Height()) {
            // Smaller: each pixel the mean of the area it stands for, so detail does not alias.
            skaliert = std::make_unique<cDIBSection>();
            if (!skaliert->Create(breite, hoehe))
                return Ergebnis::NichtGeschrieben;
            skaliert->hdc()->SetzeStretchModus(platform::HALFTONE);
            platform::StretchBlt(skaliert->hdc(), 0, 0, breite, hoehe, bild.hdc(), 0, 0, bild.Width(), bild.Height(),
                                 platform::SRCCOPY);
        } else {
            skaliert = bild.Resample(hoehe, breite);
        }
        if (!skaliert)
            return Ergebnis::NichtGeschrieben;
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
