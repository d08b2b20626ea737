#include "dialogs/bild/Dialogbilder.h"

#include <algorithm>
#include <cmath>

#include "album/Existenz.h"
#include "imaging/Bildladen.h"
#include "imaging/Gifflaeche.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/Pfade.h"

namespace bilddialog {

namespace {

// A JPEG is decoded by the codec at a reduction; its upright size comes from the header.
std::optional<Bildinfo> ladeJpegVerkleinert(const std::string& pfad, int32_t breite, int32_t hoehe)
{
    int32_t volleBreite = 0, volleHoehe = 0;
    imaging::cDIBSection dib;
    if (!imaging::LiesJpegGroesse(pfad, volleBreite, volleHoehe) || !imaging::LoadJPGVerkleinert(dib, pfad, breite, hoehe) ||
        !dib.hdc())
        return std::nullopt;
    Bildinfo info{volleBreite, volleHoehe, dib.GibAlsPicture(), false, std::make_shared<seiten::VorgelesenesBild>()};
    // The page draws from a DIB: a copy of the very pixels decoded, with the reduction asked for.
    seiten::VorgelesenesBild& gelesen = *info.gelesen;
    gelesen.datei = pfad;
    gelesen.lesbar = true;
    gelesen.breite = volleBreite;
    gelesen.hoehe = volleHoehe;
    gelesen.jpeg = std::make_unique<imaging::cDIBSection>();
    gelesen.jpeg->CreateFromPicture(info.vorschau);
    gelesen.minBreite = breite;
    gelesen.minHoehe = hoehe;
    return info;
}

// Any other picture is reduced once to no less than the box in either direction, so the previews
// never work on the full-size picture.
platform::PicturePtr verkleinert(const platform::PicturePtr& bild, int32_t breite, int32_t hoehe)
{
    const double mass = std::max(static_cast<double>(breite) / bild->Breite(), static_cast<double>(hoehe) / bild->Hoehe());
    if (mass >= 1.0 || bild->art != platform::Picture::Art::Bitmap)
        return bild;
    imaging::cDIBSection dib;
    dib.CreateFromPicture(bild);
    dib.effectVerkleinern(std::max(1, static_cast<int32_t>(std::ceil(bild->Breite() * mass))),
                          std::max(1, static_cast<int32_t>(std::ceil(bild->Hoehe() * mass))), 0, 0);
    return dib.hdc() ? dib.GibAlsPicture() : bild;
}

}  // namespace

std::optional<Bildinfo> LiesBildinfo(const std::string& pfad, int32_t breite, int32_t hoehe,
                                     const platform::Ladeumgebung& umgebung, std::optional<platform::Bildgroesse>* zuGross)
{
    if (!album::Existiert(pfad, true))
        return std::nullopt;
    const std::string endung = platform::Endung(pfad);
    if (endung == ".jpg" || endung == "jpeg")
        if (auto info = ladeJpegVerkleinert(pfad, breite, hoehe))
            return info;
    const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad, umgebung);
    if (zuGross && gelesen.ausgang == imaging::Leseausgang::ZuGross)
        *zuGross = gelesen.groesse;
    const platform::PicturePtr& bild = gelesen.bild;
    if (!bild || bild->Breite() <= 0 || bild->Hoehe() <= 0)
        return std::nullopt;
    Bildinfo info{bild->Breite(), bild->Hoehe(), verkleinert(bild, breite, hoehe), false, nullptr};
    // A GIF's size is that of its whole animation area.
    if (endung == ".gif")
        if (const auto flaeche = imaging::LiesGifflaeche(pfad)) {
            info.breite = flaeche->breite;
            info.hoehe = flaeche->hoehe;
            info.animiert = flaeche->animiert;
        }
    // The page loads GIF files, icons and metafiles its own ways; any other picture whole, as here.
    if (endung != ".gif" && !IstUmwandelbar(pfad)) {
        info.gelesen = std::make_shared<seiten::VorgelesenesBild>();
        info.gelesen->datei = pfad;
        info.gelesen->lesbar = true;
        info.gelesen->breite = bild->Breite();
        info.gelesen->hoehe = bild->Hoehe();
        info.gelesen->bild = bild;
    }
    return info;
}

bool IstUmwandelbar(const std::string& pfad)
{
    const std::string e = platform::Endung(pfad, 3);
    return e == "ico" || e == "wmf" || e == "emf";
}

}  // namespace bilddialog
