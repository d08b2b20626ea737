/*
 * Carries a panorama's settings between the page's record and its control, whose members are
 * reached by name. `AktivierePanorama` and `SpeicherePanoramen` both get record and control from
 * `finde` and return false when either is missing. Both then walk the pictures by writing
 * `URL_Index`, which decides the picture that the other names refer to. The walk leaves the last
 * picture current, so each method sets the index once more at its end: to the record's picture
 * when showing, to the one read beforehand when saving.
 */
#include "pages/Panoramen.h"

#include <algorithm>

#include "album/Kern.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "platform/Zahlen.h"

namespace seiten {

namespace {

constexpr int32_t kLetztesBild = album::kPanoramaBilder - 1;

// Either all three are set or none, so callers test `steuer` alone. `element` points into the
// page's panorama list and holds only as long as that list is not resized.
struct Ziel {
    Seitenflaeche* flaeche = nullptr;
    album::tPanoramaElement* element = nullptr;
    steuerung::Steuerelement* steuer = nullptr;
};

// Slots and panoramas count from 1 and entry 0 is refused: a list of 4 entries offers panoramas 1
// to 3.
Ziel finde(int16_t slot, int32_t n)
{
    Ziel z;
    z.flaeche = FlaecheVon(slot);
    auto& daten = album::kern().SeitenDaten;
    if (!z.flaeche || slot < 1 || static_cast<size_t>(slot) >= daten.size())
        return {};
    auto& liste = daten[static_cast<size_t>(slot)].Panoramen;
    if (n < 1 || static_cast<size_t>(n) >= liste.size())
        return {};
    z.element = &liste[static_cast<size_t>(n)];
    z.steuer = z.flaeche->Panorbit1(n);
    return z.steuer ? z : Ziel{};
}

// The outcome of `Hole` is dropped. If it leaves `wert` unset, the caller gets an invalid
// QVariant, which reads as 0, false or an empty string.
QVariant hole(QObject* o, const QString& name)
{
    QVariant wert;
    (void)steuerung::Hole(o, name, wert);
    return wert;
}

// Builds the member name, for example "Hotspot3_X1" from 3 and "X1".
QString hotspot(int k, const char* teil) { return QStringLiteral("Hotspot%1_%2").arg(k).arg(QLatin1String(teil)); }

}  // namespace

bool AktivierePanorama(int16_t slot, int32_t n)
{
    const Ziel z = finde(slot, n);
    if (!z.steuer)
        return false;
    const album::tPanoramaElement& e = *z.element;
    QObject* p = z.steuer;
    z.steuer->show();
    // A negative size in the record becomes 0.
    z.steuer->setGeometry(e.Links, e.Oben, std::max<int>(e.Breite, 0), std::max<int>(e.Hoehe, 0));
    // Before its pictures: what their load tells is in the user's language.
    z.steuer->setzeEnglisch(album::Englisch());
    // Bounds both the loop over the fixed table and the current picture set at the end.
    const int32_t letztes = std::clamp<int32_t>(e.MaxBild, 0, kLetztesBild);
    // Despite its name this takes the highest index: 3 for four pictures.
    steuerung::SetzeStill(p, QStringLiteral("URL_Count"), letztes);
    for (int32_t i = 0; i <= letztes; ++i) {
        const album::tPanoramaBild& b = e.Panoramabilder[static_cast<size_t>(i)];
        // Has to come first, or the settings below would land on the picture before.
        steuerung::SetzeStill(p, QStringLiteral("URL_Index"), i);
        steuerung::SetzeStill(p, QStringLiteral("X360"), b.Rundum != 0);
        steuerung::SetzeStill(p, QStringLiteral("PictureFromURL"), QString::fromStdString(b.BildURL));
        steuerung::SetzeStill(p, QStringLiteral("Zoom_Startwert"), QString::fromStdString(b.ZoomStart));
        steuerung::SetzeStill(p, QStringLiteral("X_Startwert"), b.XStart);
        steuerung::SetzeStill(p, QStringLiteral("Y_Startwert"), b.YStart);
        steuerung::SetzeStill(p, QStringLiteral("Next_URLName"), b.NextBild);
        steuerung::SetzeStill(p, QStringLiteral("Next_Time"), b.NextZeit);
        // Hotspots count from 1 at the control and from 0 in the record, so hotspot 9 is entry 8.
        for (int k = 1; k <= 9; ++k) {
            const auto s = static_cast<size_t>(k - 1);
            steuerung::SetzeStill(p, hotspot(k, "URLName"), QString::number(b.HotZiel[s]));
            steuerung::SetzeStill(p, hotspot(k, "X1"), int32_t{b.HotX1[s]});
            steuerung::SetzeStill(p, hotspot(k, "X2"), int32_t{b.HotX2[s]});
            steuerung::SetzeStill(p, hotspot(k, "Y1"), int32_t{b.HotY1[s]});
            steuerung::SetzeStill(p, hotspot(k, "Y2"), int32_t{b.HotY2[s]});
        }
    }
    // The two switches are opposites: play mode 0 turns `NoEdit` on and `Autopan` off, any other
    // value the reverse.
    steuerung::SetzeStill(p, QStringLiteral("NoEdit"), seitenbau().Playmodus == 0);
    steuerung::SetzeStill(p, QStringLiteral("Autopan"), seitenbau().Playmodus != 0);
    // Held to the pictures handed over: `AktuellesBild` 7 with `MaxBild` 3 makes picture 3
    // current.
    steuerung::SetzeStill(p, QStringLiteral("URL_Index"), std::clamp<int32_t>(e.AktuellesBild, 0, letztes));
    z.flaeche->SetzAnker(album::Elementart::Panorama, n, 0);
    return true;
}

bool SpeicherePanoramen(int16_t slot, int32_t n)
{
    const Ziel z = finde(slot, n);
    if (!z.steuer)
        return false;
    album::tPanoramaElement& e = *z.element;
    QObject* p = z.steuer;
    // Read before the loop overwrites it. The record gets the clamped value, while the control
    // gets back the unclamped one: from 25 the record keeps 20 and the control returns to 25.
    const int32_t aktuell = hole(p, QStringLiteral("URL_Index")).toInt();
    e.AktuellesBild = platform::Saettige16(std::clamp<int32_t>(aktuell, 0, kLetztesBild));
    e.Oben = platform::Saettige16(z.steuer->y());
    e.Links = platform::Saettige16(z.steuer->x());
    e.Hoehe = platform::Saettige16(z.steuer->height());
    e.Breite = platform::Saettige16(z.steuer->width());
    const int32_t letztes = std::clamp(hole(p, QStringLiteral("URL_Count")).toInt(), 0, kLetztesBild);
    for (int32_t i = 0; i <= letztes; ++i) {
        album::tPanoramaBild& b = e.Panoramabilder[static_cast<size_t>(i)];
        // From here on each `hole` reads picture i.
        steuerung::SetzeStill(p, QStringLiteral("URL_Index"), i);
        b.BildURL = hole(p, QStringLiteral("PictureFromURL")).toString().toStdString();
        b.AltBild.clear();
        b.ZoomStart = hole(p, QStringLiteral("Zoom_Startwert")).toString().toStdString();
        b.XStart = hole(p, QStringLiteral("X_Startwert")).toInt();
        b.YStart = hole(p, QStringLiteral("Y_Startwert")).toInt();
        b.NextBild = hole(p, QStringLiteral("Next_URLName")).toInt();
        b.NextZeit = hole(p, QStringLiteral("Next_Time")).toInt();
        b.Rundum = hole(p, QStringLiteral("X360")).toBool() ? album::kWahr : album::kFalsch;
        for (int k = 1; k <= 9; ++k) {
            const auto s = static_cast<size_t>(k - 1);
            // Coordinates outside the 2-byte range stop at its end instead of wrapping: 40000 is
            // stored as 32767.
            b.HotX1[s] = platform::Saettige16(hole(p, hotspot(k, "X1")).toInt());
            b.HotX2[s] = platform::Saettige16(hole(p, hotspot(k, "X2")).toInt());
            b.HotY1[s] = platform::Saettige16(hole(p, hotspot(k, "Y1")).toInt());
            b.HotY2[s] = platform::Saettige16(hole(p, hotspot(k, "Y2")).toInt());
            // The target is text at the control, so it is turned into a number first and then
            // rounded to 2 bytes.
            b.HotZiel[s] = platform::Runde16(platform::Val(hole(p, hotspot(k, "URLName")).toString().toStdString()));
        }
    }
    // Table entries above this index are not emptied and keep what they held; `MaxBild` tells how
    // far the table counts.
    e.MaxBild = platform::Saettige16(letztes);
    steuerung::SetzeStill(p, QStringLiteral("URL_Index"), aktuell);
    return true;
}

}  // namespace seiten
