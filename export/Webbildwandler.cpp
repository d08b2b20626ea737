#include "export/Webbildwandler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/BildDurchDib.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Flaechenmittel.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace webexport {

namespace webbildwandlung {

// The band of a frame on a picture of w × h: a frame at least half as wide as the picture would
// leave no inside, so it is narrowed until one pixel of the picture stays (as the page does).
int32_t Rahmenbreite(const std::optional<Webrahmen>& rahmen, int32_t w, int32_t h)
{
    return rahmen ? std::clamp(rahmen->dicke, 0, std::max(0, (std::min(w, h) - 1) / 2)) : 0;
}

// The picture at breite × hoehe (at most its own size) in `aus`, or `aus` empty when it has that
// size already; false when no section could be made.
bool Verkleinere(const imaging::cDIBSection& bild, int32_t breite, int32_t hoehe,
                 std::unique_ptr<imaging::cDIBSection>& aus)
{
    if (breite == bild.Width() && hoehe == bild.Height())
        return true;
    aus = bild.Gemittelt(breite, hoehe);
    return aus != nullptr;
}

// A picture with transparency (32 bits, the fourth byte its opacity) at breite × hoehe (at most
// its own size; 0 keeps it), written as PNG with its alpha channel. Each pixel is the mean of its
// area, its colour weighted by opacity, so no colour of a transparent pixel bleeds into an edge.
IBildwandler::Ergebnis wandleDurchsichtig(platform::Bitmap& bild, const std::string& ziel, int32_t breite,
                                          int32_t hoehe)
{
    const int32_t w = breite > 0 && hoehe > 0 ? std::min(breite, bild.Breite()) : bild.Breite();
    const int32_t h = breite > 0 && hoehe > 0 ? std::min(hoehe, bild.Hoehe()) : bild.Hoehe();
    const platform::HBitmap aus = platform::Bitmap::ErzeugeZumUeberschreiben(w, h, 32, true);
    if (!aus)
        return IBildwandler::Ergebnis::NichtGeschrieben;
    const platform::DibAnsicht quelle = bild.Ansicht();
    const platform::DibAnsicht ziele = aus->Ansicht();
    std::vector<std::pair<int32_t, int32_t>> spalten;
    for (int32_t x = 0; x < w; ++x)
        spalten.push_back(platform::Flaechenblock(x, 0, bild.Breite(), w, bild.Breite()));
    std::vector<uint64_t> summe(static_cast<size_t>(w) * 4);
    for (int32_t y = 0; y < h; ++y) {
        const auto [von, bis] = platform::Flaechenblock(y, 0, bild.Hoehe(), h, bild.Hoehe());
        std::fill(summe.begin(), summe.end(), 0);
        for (int32_t qy = von; qy < bis; ++qy) {
            const uint8_t* zeile = quelle.Zeile(qy);
            for (int32_t x = 0; x < w; ++x) {
                uint64_t* s = &summe[static_cast<size_t>(x) * 4];
                for (int32_t qx = spalten[static_cast<size_t>(x)].first; qx < spalten[static_cast<size_t>(x)].second; ++qx) {
                    const uint8_t* p = zeile + static_cast<size_t>(qx) * 4;
                    s[0] += uint64_t{p[0]} * p[3];
                    s[1] += uint64_t{p[1]} * p[3];
                    s[2] += uint64_t{p[2]} * p[3];
                    s[3] += p[3];
                }
            }
        }
        uint8_t* z = ziele.Zeile(y);
        for (int32_t x = 0; x < w; ++x, z += 4) {
            const uint64_t* s = &summe[static_cast<size_t>(x) * 4];
            const uint64_t n = uint64_t(bis - von) * uint64_t(spalten[static_cast<size_t>(x)].second - spalten[static_cast<size_t>(x)].first);
            for (int k = 0; k < 3; ++k)
                z[k] = s[3] ? static_cast<uint8_t>((s[k] + s[3] / 2) / s[3]) : 0;
            z[3] = static_cast<uint8_t>((s[3] + n / 2) / n);
        }
    }
    return imaging::FreeImageSpeicherePngMitAlpha(aus, ziel) ? IBildwandler::Ergebnis::Ok
                                                             : IBildwandler::Ergebnis::NichtGeschrieben;
}

}  // namespace webbildwandlung

IBildwandler::Ergebnis Webbildwandler::Wandle(const Bildquelle& quelle, const std::string& ziel, int32_t breite,
                                              int32_t hoehe, Bildformat format, int32_t qualitaet,
                                              const std::optional<Webrahmen>& rahmen)
{
    using namespace webbildwandlung;
    const bool vorgegeben = breite > 0 && hoehe > 0;
    // The name chooses the reader, as on a page: our JPEG codec for a JPEG by its name.
    const bool jpeg = platform::Endung(quelle.name, 3) == "jpg" || platform::Endung(quelle.name, 4) == "jpeg";
    // A plain photo shown smaller, the common case, is reduced in one pass: the same file as
    // below, without a picture held whole.
    if (vorgegeben && !rahmen && format == Bildformat::Jpeg && jpeg) {
        try {
            switch (imaging::SpeichereJPGVerkleinertAus(quelle.fd, ziel, breite, hoehe, qualitaet)) {
            case imaging::JpegVerkleinerung::Geschrieben:
                return Ergebnis::Ok;
            case imaging::JpegVerkleinerung::NichtGeschrieben:
                return Ergebnis::NichtGeschrieben;
            case imaging::JpegVerkleinerung::AndererWeg:
                break;
            }
        } catch (const std::exception&) {
            return Ergebnis::NichtGeschrieben;
        }
    }
    imaging::cDIBSection bild;
    // A JPEG shown smaller is decoded by the codec at a reduced size: most of the work saved.
    const int32_t band = vorgegeben ? Rahmenbreite(rahmen, breite, hoehe) : 0;
    if (!vorgegeben || !jpeg || !imaging::LoadJPGVerkleinertAus(bild, quelle.fd, breite - 2 * band, hoehe - 2 * band)) {
        // A JPEG by its contents is read by our codec alone, which refuses one cut short.
        const platform::PicturePtr geladen = imaging::LadeBildAus(quelle.fd, quelle.name, album::Ladeumgebung()).bild;
        // A PNG keeps a picture's transparency; a frame fills it with its ground below.
        if (geladen && geladen->alpha && geladen->bitmap && format == Bildformat::Png && !rahmen)
            return wandleDurchsichtig(*geladen->bitmap, ziel, vorgegeben ? breite : 0, hoehe);
        bild.CreateFromPicture(geladen);
    }
    if (!bild.hdc())
        return Ergebnis::NichtLesbar;
    if (!vorgegeben) {
        breite = bild.Width();
        hoehe = bild.Height();
    }
    int32_t t = Rahmenbreite(rahmen, breite, hoehe);

    // Never larger than the picture: more pixels would add no detail, only work and bytes. The page
    // stretches the web picture to its element, so a plain picture keeps its own length on a side
    // asked larger; a framed one is made smaller with its frame in one proportion, so the frame
    // still shows as thick as asked.
    if (rahmen) {
        int32_t innenBreite = breite - 2 * t, innenHoehe = hoehe - 2 * t;
        const double faktor = std::min({1.0, static_cast<double>(bild.Width()) / innenBreite,
                                        static_cast<double>(bild.Height()) / innenHoehe});
        if (faktor < 1.0) {
            innenBreite = std::clamp(static_cast<int32_t>(innenBreite * faktor), 1, bild.Width());
            innenHoehe = std::clamp(static_cast<int32_t>(innenHoehe * faktor), 1, bild.Height());
            t = static_cast<int32_t>(std::lround(t * faktor));
            breite = innenBreite + 2 * t;
            hoehe = innenHoehe + 2 * t;
        }
    } else {
        breite = std::min(breite, bild.Width());
        hoehe = std::min(hoehe, bild.Height());
    }
    std::unique_ptr<imaging::cDIBSection> skaliert;
    if (!Verkleinere(bild, breite - 2 * t, hoehe - 2 * t, skaliert))
        return Ergebnis::NichtGeschrieben;
    const imaging::cDIBSection& innen = skaliert ? *skaliert : bild;

    imaging::cDIBSection gerahmt;
    if (rahmen) {
        // The frame as the page draws it: the ground, the bevel, then the picture inside.
        if (!gerahmt.Create(breite, hoehe))
            return Ergebnis::NichtGeschrieben;
        if (quelle.texturFd >= 0) {
            imaging::cDIBSection kachel;
            kachel.CreateFromPicture(imaging::LadeBildAus(quelle.texturFd, rahmen->textur, album::Ladeumgebung()).bild);
            imaging::ZeigeBildDurchDib(gerahmt, kachel);
        } else {
            gerahmt.effectFarbflaeche(rahmen->farbe);
        }
        int32_t fortschritt = 0;
        gerahmt.effectRahmen(rahmen->licht, rahmen->schatten, t, 1, fortschritt);
        innen.PaintPicture(gerahmt.hdc(), t, t);
    }
    const imaging::cDIBSection& aus = rahmen ? gerahmt : innen;
    try {
        // Any ending but ".png" and ".bmp" gets JPEG, so the JPEG encoder is called directly; a
        // web picture made anew gets the time it is written, not the time of the one it replaces.
        bool geschrieben = false;
        if (format == Bildformat::Jpeg) {
            geschrieben = !platform::SchreibeAtomarDurch(ziel, [&](int fd) { return imaging::SchreibeJPG(aus, fd, qualitaet); });
        } else {
            geschrieben = imaging::SpeichereDIB(aus, ziel, qualitaet);
        }
        return geschrieben ? Ergebnis::Ok : Ergebnis::NichtGeschrieben;
    } catch (const std::exception&) {
        return Ergebnis::NichtGeschrieben;
    }
}

}  // namespace webexport
