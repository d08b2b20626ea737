#include "pages/Vorgelesen.h"

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Gifflaeche.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegMassstab.h"
#include "platform/Pfade.h"

namespace seiten {

std::optional<VorgelesenesBild> LiesVoraus(const std::string& datei, const Zeichenwunsch& wunsch)
{
    const std::string endung = platform::Endung(datei);
    VorgelesenesBild v;
    v.datei = datei;
    if (endung == ".gif" || endung == ".ico" || endung == ".wmf" || endung == ".emf") {
        // Read as the picture dialog reads them, for its OK; the page loads their pixels itself.
        const platform::PicturePtr bild = imaging::LadeBildDatei(datei, album::Ladeumgebung());
        v.lesbar = bild && bild->Breite() > 0 && bild->Hoehe() > 0;
        if (!v.lesbar)
            return v;
        v.breite = bild->Breite();
        v.hoehe = bild->Hoehe();
        if (endung == ".gif")
            if (const auto flaeche = imaging::LiesGifflaeche(datei)) {
                v.breite = flaeche->breite;
                v.hoehe = flaeche->hoehe;
                v.animiert = flaeche->animiert;
            }
        return v;
    }
    if (endung == ".jpg" || endung == "jpeg") {
        int32_t breite = 0, hoehe = 0;
        if (imaging::LiesJpegGroesse(datei, breite, hoehe)) {
            if (const auto mindest = wunsch(breite, hoehe)) {
                auto jpeg = std::make_unique<imaging::cDIBSection>();
                if (imaging::LoadJPGVerkleinert(*jpeg, datei, mindest->first, mindest->second) && jpeg->hdc()) {
                    v.lesbar = true;
                    v.breite = breite;
                    v.hoehe = hoehe;
                    v.jpeg = std::move(jpeg);
                    v.minBreite = mindest->first;
                    v.minHoehe = mindest->second;
                    return v;
                }
            }
        }
    }
    // Read whole, as the page and the dialog read it when the codec cannot.
    v.bild = imaging::LadeBildDatei(datei, album::Ladeumgebung());
    v.lesbar = v.bild && v.bild->Breite() > 0 && v.bild->Hoehe() > 0;
    if (v.lesbar) {
        v.breite = v.bild->Breite();
        v.hoehe = v.bild->Hoehe();
    }
    return v;
}

const VorgelesenesBild* Vorleseablage::Vorgelesen(const std::string& datei) const
{
    const auto& v = mBild;
    return v && v->datei == datei ? &*v : nullptr;
}

std::unique_ptr<imaging::cDIBSection> Vorleseablage::NimmVorgelesenesJpeg(const std::string& datei, int32_t minBreite,
                                                                          int32_t minHoehe)
{
    auto& v = mBild;
    if (!v || v->datei != datei || !v->jpeg ||
        imaging::JpegTeiler(v->breite, v->hoehe, minBreite, minHoehe) !=
            imaging::JpegTeiler(v->breite, v->hoehe, v->minBreite, v->minHoehe))
        return nullptr;
    return std::move(v->jpeg);
}

platform::PicturePtr Vorleseablage::NimmVorgelesenesBild(const std::string& datei)
{
    auto& v = mBild;
    if (!v || v->datei != datei || !v->bild)
        return nullptr;
    return std::move(v->bild);
}

}  // namespace seiten
