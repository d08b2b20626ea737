/*
 * Works out what a page's background is drawn from: the file path, a finished tile, the places of
 * its copies and the grid's coordinates. The functions share no state of their own; the two that
 * compute positions take the scrolled view as a `Sichtbereich` and calculate in 64 bits, so that
 * sums of large 32-bit values cannot overflow.
 */
#include "pages/Hintergrund.h"

#include <algorithm>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Optionen.h"
#include "imaging/Bildladen.h"
#include "imaging/cDIBSection.h"
#include "platform/DeckendesBild.h"
#include "platform/Pfade.h"

namespace seiten {

std::string HintergrundPfad(const std::string& name)
{
    // An empty name stays empty instead of turning into the program folder's own path.
    if (name.empty() || platform::IstAbsoluterPfad(name))
        return name;
    return album::kern().Programmpfad + platform::VonFremdemPfad(name);
}

platform::PicturePtr BaueKachel(std::string pfad, int32_t farbe, const platform::Ladeumgebung& umgebung)
{
    imaging::cDIBSection kachel;
    if (umgebung.sucheDatei ? umgebung.sucheDatei(pfad) : album::Existiert(pfad, true)) {
        kachel.CreateFromPicture(imaging::LadeBildDatei(pfad, umgebung).bild);
        if (!kachel.hdc())
            return nullptr;
    } else {
        if (!kachel.Create(200, 200))
            return nullptr;
        kachel.effectFarbflaeche(farbe);
    }
    // A picture 64 pixels wide gives 200 / 64 = 3, one 300 wide gives 0; `max` prevents a division
    // by zero.
    kachel.effectKachelnSelbst(200 / std::max(kachel.Width(), 1), 200 / std::max(kachel.Height(), 1));
    return platform::DeckendesBild(kachel.GibAlsPicture());
}

std::vector<QPoint> KachelPositionen(int32_t w, int32_t h, const Sichtbereich& sicht)
{
    std::vector<QPoint> positionen;
    if (w <= 0 || h <= 0)
        return positionen;
    const int64_t schritt = std::max<int64_t>(int64_t{w} - 1, 1);
    // The window's right edge in surface pixels: 800 wide and scrolled by 500 gives 800 + 500 =
    // 1300.
    const int64_t rechts = int64_t{sicht.skalaBreite} - sicht.flaecheLinks;
    const int64_t unten = int64_t{sicht.skalaHoehe} - sicht.flaecheOben;
    for (int64_t y = 0; y <= unten; y += h) {
        for (int64_t x = 0; x <= rechts; x += schritt) {
            // With w = 100 and the surface at -500, x + 200 must exceed 500: column 297 is
            // dropped, 396 is the first kept.
            if (x + 2 * int64_t{w} > -int64_t{sicht.flaecheLinks} && y + 2 * int64_t{h} > -int64_t{sicht.flaecheOben})
                positionen.emplace_back(static_cast<int>(x), static_cast<int>(y));
        }
    }
    return positionen;
}

Gitter GitterPunkte(int32_t gridBreite, int32_t gridHoehe, int32_t flaecheBreite, const Sichtbereich& sicht)
{
    const int64_t gx = album::GezeichneterRasterabstand(gridBreite);
    const int64_t gy = album::GezeichneterRasterabstand(gridHoehe);
    Gitter g;
    for (int64_t x = 0; x <= flaecheBreite; x += gx)
        g.spalten.push_back(static_cast<int32_t>(x));
    const int64_t oben = -int64_t{sicht.flaecheOben};
    // Rounds down to a multiple of gy also below zero, where plain division would round up: with
    // gy = 20, 50 becomes 40 and -50 becomes -60.
    const int64_t erste = (oben >= 0 ? oben / gy : -((-oben + gy - 1) / gy)) * gy;
    for (int64_t y = erste; y <= int64_t{sicht.skalaHoehe} - sicht.flaecheOben; y += gy)
        g.zeilen.push_back(static_cast<int32_t>(y));
    return g;
}

}  // namespace seiten
