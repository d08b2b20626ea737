#include "pages/Vorgelesen.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Gifflaeche.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegMassstab.h"
#include "imaging/PngDatei.h"
#include "platform/Dateien.h"
#include "platform/Ladeumgebung.h"
#include "platform/Pfade.h"

namespace seiten {

namespace {

bool gleich(const imaging::Verkleinerung& a, const imaging::Verkleinerung& b)
{
    return a.groesse == b.groesse && a.unterlage == b.unterlage && a.durchsichtigGanz == b.durchsichtigGanz;
}

// A PNG read for the size the page draws it at, its own size from its header; nothing for a file
// that is no PNG, or that the page reads whole.
std::optional<VorgelesenesBild> pngFuer(const std::string& datei, const Zeichenwunsch& wunsch,
                                        const platform::Ladeumgebung& umgebung)
{
    const int fd = platform::OeffneZumLesen(datei);
    if (fd < 0)
        return std::nullopt;
    std::optional<VorgelesenesBild> v;
    if (const auto kopf = imaging::LiesPngKopf(fd))
        if (const auto fuer = wunsch(kopf->groesse.breite, kopf->groesse.hoehe)) {
            v.emplace();
            v->datei = datei;
            v->bild = imaging::LadeBildAus(fd, datei, umgebung, nullptr, &*fuer);
            v->lesbar = v->bild && v->bild->Breite() > 0 && v->bild->Hoehe() > 0;
            v->breite = kopf->groesse.breite;
            v->hoehe = kopf->groesse.hoehe;
            v->fuer = fuer;
        }
    ::close(fd);
    return v;
}

}  // namespace

std::optional<VorgelesenesBild> LiesVoraus(const std::string& datei, const Zeichenwunsch& wunsch)
{
    const std::string endung = platform::Endung(datei);
    VorgelesenesBild v;
    v.datei = datei;
    // A missing file, a folder or a pipe is no picture: nothing is looked for elsewhere or waited on.
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler))
        return v;
    // A worker shows nothing: a metafile's notice is dropped (this system reads none, so it is
    // named with the files that are no pictures).
    platform::Ladeumgebung umgebung = album::Ladeumgebung();
    umgebung.hinweis = {};
    if (endung == ".gif" || endung == ".ico" || endung == ".wmf" || endung == ".emf") {
        // Read as the picture dialog reads them, for its OK; the page loads their pixels itself.
        const platform::PicturePtr bild = imaging::LadeBildDatei(datei, umgebung);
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
        // Its header read once, for the size the page asks for it, and decoded there. A JPEG whose
        // data its codec refuses is no picture: its one decoder said so (`imaging/Bildladen.h`).
        std::optional<imaging::Verkleinerung> fuer;
        auto jpeg = std::make_unique<imaging::cDIBSection>();
        const imaging::Jpegfund fund = imaging::LoadJPGFuer(*jpeg, datei, [&](int32_t breite, int32_t hoehe) {
            v.breite = breite;
            v.hoehe = hoehe;
            fuer = wunsch(breite, hoehe);
            return fuer ? std::optional(fuer->groesse) : std::nullopt;
        });
        if (fund == imaging::Jpegfund::Abgelehnt)
            return v;
        if (fund == imaging::Jpegfund::Gelesen) {
            v.lesbar = true;
            v.jpeg = std::move(jpeg);
            v.minBreite = fuer->groesse.breite;
            v.minHoehe = fuer->groesse.hoehe;
            return v;
        }
    } else if (auto png = pngFuer(datei, wunsch, umgebung)) {
        return png;
    }
    // Read whole, as the page and the dialog read it when the codec cannot.
    v.bild = imaging::LadeBildDatei(datei, umgebung);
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

platform::PicturePtr Vorleseablage::NimmVorgelesenesBild(const std::string& datei,
                                                       const std::optional<imaging::Verkleinerung>& fuer)
{
    auto& v = mBild;
    if (!v || v->datei != datei || !v->bild || (v->fuer && !(fuer && gleich(*v->fuer, *fuer))))
        return nullptr;
    return std::move(v->bild);
}

}  // namespace seiten
