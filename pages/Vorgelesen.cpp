#include "pages/Vorgelesen.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Gifflaeche.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegMassstab.h"
#include "imaging/PngDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Ladeumgebung.h"
#include "platform/Pfade.h"

namespace seiten {

namespace {

bool gleich(const imaging::Verkleinerung& a, const imaging::Verkleinerung& b)
{
    return a.groesse == b.groesse && a.unterlage == b.unterlage && a.durchsichtigGanz == b.durchsichtigGanz;
}

// Takes the read's picture and outcome: readable where the picture came whole with pixels, its
// size that picture's (of one too large, what its header declares).
void nimm(VorgelesenesBild& v, imaging::Leseergebnis gelesen)
{
    v.bild = std::move(gelesen.bild);
    v.lesbar = gelesen.ausgang == imaging::Leseausgang::Bild && v.bild && v.bild->Breite() > 0 && v.bild->Hoehe() > 0;
    v.ausgang = v.lesbar || gelesen.ausgang != imaging::Leseausgang::Bild ? gelesen.ausgang : imaging::Leseausgang::KeinBild;
    const platform::Bildgroesse groesse = v.lesbar ? platform::Bildgroesse{v.bild->Breite(), v.bild->Hoehe()}
                                                   : gelesen.groesse;
    v.breite = groesse.breite;
    v.hoehe = groesse.hoehe;
}

// A PNG, or a picture the helper decodes smaller (a WebP), read for the size the page draws it
// at, its own size from its header; nothing for any other file, or one that the page reads whole.
std::optional<VorgelesenesBild> kopfFuer(const std::string& datei, const Zeichenwunsch& wunsch,
                                         const platform::Ladeumgebung& umgebung)
{
    const int fd = platform::OeffneZumLesen(datei);
    if (fd < 0)
        return std::nullopt;
    std::optional<platform::Bildgroesse> groesse;
    if (const auto png = imaging::LiesPngKopf(fd))
        groesse = png->groesse;
    else
        groesse = imaging::VerkleinerbarerBildkopf(datei);
    std::optional<VorgelesenesBild> v;
    if (groesse)
        if (const auto fuer = wunsch(groesse->breite, groesse->hoehe)) {
            v.emplace();
            v->datei = datei;
            nimm(*v, imaging::LadeBildAus(fd, datei, umgebung, &*fuer));
            v->breite = groesse->breite;
            v->hoehe = groesse->hoehe;
            v->fuer = fuer;
        }
    ::close(fd);
    return v;
}

// A picture read whole, kept for the one size the page draws it at as a reader that reduces while
// it decodes keeps it (`imaging::Verkleinerung`): the pixels the page's stretch takes, over the
// underlay. Nothing where that is no smaller, or where a transparent picture goes whole.
platform::PicturePtr fuerDieGroesse(const platform::PicturePtr& bild, const imaging::Verkleinerung& fuer)
{
    const platform::Bildgroesse g = fuer.groesse;
    if (bild->art != platform::Picture::Art::Bitmap || (bild->alpha && fuer.durchsichtigGanz) ||
        int64_t{g.breite} * g.hoehe >= int64_t{bild->Breite()} * bild->Hoehe())
        return nullptr;
    imaging::cDIBSection ganz, klein;
    ganz.TeileMitPicture(bild, fuer.unterlage);
    if (!ganz.hdc() || !klein.CreateForOverwrite(g.breite, g.hoehe))
        return nullptr;
    ganz.StretchPicture(klein.hdc(), 0, 0, g.breite, g.hoehe, 0, 0, ganz.Width(), ganz.Height());
    return klein.GibAlsPicture();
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
        nimm(v, imaging::LadeBildDatei(datei, umgebung));
        v.bild.reset();
        if (!v.lesbar)
            return v;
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
        if (fund == imaging::Jpegfund::Abgelehnt) {
            v.ausgang = platform::LesenAngehalten() ? imaging::Leseausgang::Angehalten : imaging::Leseausgang::KeinBild;
            return v;
        }
        if (fund == imaging::Jpegfund::Gelesen) {
            v.lesbar = true;
            v.ausgang = imaging::Leseausgang::Bild;
            v.jpeg = std::move(jpeg);
            v.minBreite = fuer->groesse.breite;
            v.minHoehe = fuer->groesse.hoehe;
            return v;
        }
    } else if (auto gelesen = kopfFuer(datei, wunsch, umgebung)) {
        return gelesen;
    }
    // Read whole, as the page and the dialog read it when the codec cannot; it waits for its turn
    // at the size the page draws it at, so a large picture holds no more memory than a PNG does.
    nimm(v, imaging::LadeBildDatei(datei, umgebung));
    if (v.lesbar) {
        if (const auto fuer = wunsch(v.breite, v.hoehe))
            if (platform::PicturePtr klein = fuerDieGroesse(v.bild, *fuer)) {
                v.bild = std::move(klein);
                v.fuer = fuer;
            }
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
