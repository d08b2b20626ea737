/*
 * Draws a template preview by painting layer over layer on one sheet, so what comes later covers
 * what came before. Stored lengths are scaled to sheet pixels and moved by the origin of a
 * `Bereich`, one for the cover and one for the page. A picture that cannot be read travels on as a
 * null `QImage`, which the drawing steps skip or count as zero width, so the remaining layers are
 * still drawn.
 */
#include "options/vorlagen/Vorlagenvorschau.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include "album/Existenz.h"
#include "imaging/Bildladen.h"
#include "imaging/DibQImage.h"
#include "imaging/cDIBSection.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"

namespace vorlagen {

namespace {

struct Bereich {
    int links;
    int oben;
    int breite;        // room for elements and background strips
    int knopfbreite;   // width the buttons are centred over
};

// The areas end at x = 13 + 323 = 336 and 414 + 328 = 742, and the lower one at y = 20 + 476 =
// 496, so both fit the plain sheet of 760 × 500.
constexpr Bereich kUmschlag{13, 14, 323, 323};
constexpr Bereich kSeite{414, 20, 328, 325};
constexpr int kHintergrundZeilen = 476;
// A row of the whole sheet, not counted from an area's top: the same limit holds for both areas,
// although they start at rows 14 and 20.
constexpr int kTextgrenze = 474;

// Halves go to the even neighbour: 101.5 becomes 102, and 102.5 becomes 102 too.
int Rund(double wert) { return static_cast<int>(platform::RundeHalbGerade(wert)); }

// The picture of a stored path at its natural size; null when nothing can be read.
QImage Lade(const std::string& gespeichert, const Vorschaulauf& lauf)
{
    if (gespeichert.empty())
        return {};
    const std::string pfad = platform::IstAbsoluterPfad(gespeichert) ? gespeichert : lauf.programmordner + gespeichert;
    imaging::cDIBSection dib;
    dib.CreateFromPicture(imaging::LadeBildDatei(pfad, lauf.umgebung).bild);
    return imaging::AlsQImage(dib);
}

QImage Skaliert(const QImage& bild, double faktor)
{
    const int b = Rund(bild.width() * faktor);
    const int h = Rund(bild.height() * faktor);
    // 0.4 of a picture one pixel wide rounds to 0. With null returned for that, any other result
    // measures at least 1 × 1, which `Streifen` needs for its division and `FuelleNachUnten` for
    // its step.
    if (bild.isNull() || b < 1 || h < 1)
        return {};
    return bild.scaled(b, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Repeats the copy downwards from the area's top until 476 rows are covered.
void FuelleNachUnten(QPainter& blatt, const QImage& kopie, const Bereich& b)
{
    if (kopie.isNull())
        return;
    // The source rectangle cuts the strip to the area's width and the last copy to the rows left:
    // of a copy 240 rows high, the second one starts at 240 and shows 236.
    for (int d = 0; d < kHintergrundZeilen; d += kopie.height())
        blatt.drawImage(QPoint(b.links, b.oben + d), kopie, QRect(0, 0, b.breite, kHintergrundZeilen - d));
}

// The copy repeated side by side into a strip wider than the area.
QImage Streifen(const QImage& kopie, const Bereich& b)
{
    if (kopie.isNull())
        return {};
    // The + 1 covers the remainder of the division: a copy 100 wide gives 323 / 100 + 1 = 4
    // copies, 400 pixels for an area of 323.
    const int kopien = b.breite / kopie.width() + 1;
    QImage streifen(kopien * kopie.width(), kopie.height(), QImage::Format_RGB32);
    QPainter p(&streifen);
    for (int i = 0; i < kopien; ++i)
        p.drawImage(i * kopie.width(), 0, kopie);
    return streifen;
}

// Both backgrounds are repeated sideways and downwards, so a narrow cover background fills its
// area as the page background does.
void ZeichneHintergruende(QPainter& blatt, const album::tAlbum& album, const Vorschaulauf& lauf)
{
    FuelleNachUnten(blatt, Streifen(Skaliert(Lade(album.Umschlagvorlage.Hintergrundbild, lauf), 0.4), kUmschlag), kUmschlag);
    FuelleNachUnten(blatt, Streifen(Skaliert(Lade(album.Seitenvorlage.Hintergrundbild, lauf), 0.4), kSeite), kSeite);
}

void ZeichneKnoepfe(QPainter& blatt, const album::tNavigation& nav, const Bereich& b, const Vorschaulauf& lauf)
{
    const double faktor = 40.0 / 60.0;
    const QImage zurueck = Skaliert(Lade(nav.BildZurueck, lauf), faktor);
    const QImage inhalt = Skaliert(Lade(nav.BildInhalt, lauf), faktor);
    const QImage vor = Skaliert(Lade(nav.BildVor, lauf), faktor);
    // Three buttons 60 wide become 40 each; on the cover (323 - 120) / 2 = 101.5 rounds to 102, so
    // they start at 13 + 102 = 115. A missing button has width 0 and the others close up. A row
    // wider than the area would start left of it, which `max` prevents.
    const int x0 = std::max(b.links, b.links + Rund((b.knopfbreite - zurueck.width() - inhalt.width() - vor.width()) / 2.0));
    const int y = b.oben + 5;
    blatt.drawImage(x0, y, zurueck);
    blatt.drawImage(x0 + zurueck.width(), y, inhalt);
    blatt.drawImage(x0 + zurueck.width() + inhalt.width(), y, vor);
}

// One picture or panorama element: stretched to 40 % of its frame, drawn when its scaled right
// edge (0.4 × (left + width)) lies strictly left of the area's width.
void ZeichneElement(QPainter& blatt, const Bereich& b, int links, int oben, int breite, int hoehe,
                    const std::string& bild, const Vorschaulauf& lauf)
{
    const QImage quelle = Lade(bild, lauf);
    const int w = Rund(0.4 * breite);
    const int h = Rund(0.4 * hoehe);
    if (quelle.isNull() || w < 1 || h < 1)
        return;
    // The test 0.4 × (left + width) >= area width, multiplied by 5 to stay in whole numbers. On
    // the cover the limit is 5 × 323 = 1615, so a right edge at 807 (1614) is drawn and one at 808
    // (1616) is not.
    if (2 * (static_cast<long>(links) + breite) >= 5L * b.breite)
        return;
    blatt.drawImage(QRect(b.links + Rund(0.4 * links), b.oben + Rund(0.4 * oben), w, h), quelle);
}

void ZeichneBilder(QPainter& blatt, const album::tSeite& seite, const Bereich& b, const Vorschaulauf& lauf)
{
    // Entry 0 is passed over, here as for panoramas and texts; an empty list runs no round.
    for (size_t i = 1; i < seite.Bilder.size(); ++i) {
        const auto& e = seite.Bilder[i];
        if (e.Frei == 0)
            ZeichneElement(blatt, b, e.Links, e.Oben, e.Breite, e.Hoehe, e.Bilddatei, lauf);
    }
}

void ZeichnePanoramen(QPainter& blatt, const album::tSeite& seite, const Bereich& b, const Vorschaulauf& lauf)
{
    for (size_t i = 1; i < seite.Panoramen.size(); ++i) {
        const auto& e = seite.Panoramen[i];
        // The first of its pictures stands for the panorama, stretched to the whole frame.
        if (e.Frei == 0)
            ZeichneElement(blatt, b, e.Links, e.Oben, e.Breite, e.Hoehe, e.Panoramabilder[0].BildURL, lauf);
    }
}

// Texts draw their first line; the sheet has no room for more.
void ZeichneTexte(QPainter& blatt, const album::tSeite& seite, const Bereich& b)
{
    const int rechts = b.links + b.breite;
    for (size_t i = 1; i < seite.Texte.size(); ++i) {
        const auto& e = seite.Texte[i];
        if (e.Frei != 0)
            continue;
        QFont schrift(QString::fromStdString(e.Schrift.Schriftart.empty() ? "Arial" : e.Schrift.Schriftart));
        schrift.setBold(e.Schrift.Fett != 0);
        schrift.setItalic(e.Schrift.Kursiv != 0);
        schrift.setUnderline(e.Schrift.Unterstrichen != 0);
        const double punkte = 0.4 * e.Schrift.Groesse;
        // `setPointSizeF` takes only sizes above 0, so a text without one is left out.
        if (punkte <= 0)
            continue;
        schrift.setPointSizeF(punkte);
        blatt.setFont(schrift);
        // Measured for the sheet itself, because its resolution decides how many pixels a point
        // size takes; the widths compared below are then the ones drawn.
        const QFontMetrics mass(schrift, blatt.device());
        const int x = b.links + Rund(0.4 * e.Links);
        const int y = b.oben + Rund(0.4 * e.Oben);
        QString text = QString::fromStdString(e.Eingabetext).section(QRegularExpression("[\r\n]"), 0, 0);
        // A character stored as a surrogate pair takes two units; cutting only one would leave
        // half a character at the end.
        while (!text.isEmpty() && x + mass.horizontalAdvance(text) > rechts)
            text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
        if (text.isEmpty() || y + mass.height() >= kTextgrenze)
            continue;
        // Red sits in the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
        const int32_t f = e.Schrift.Farbe;
        blatt.setPen(QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF));
        // `drawText` wants the baseline while `y` is the top edge; the ascent leads from one to
        // the other.
        blatt.drawText(QPoint(x, y + mass.ascent()), text);
    }
}

// The frame sheet, or a plain one: a dark cover with two white leaves where the areas lie.
QImage Blatt(const Vorschaulauf& lauf)
{
    const std::string pfad = lauf.programmordner + "Albumrahmen und Blatt.jpg";
    // A frame that can be read keeps its own size; the areas are fixed pixel positions on it and
    // are not fitted to it.
    if (album::Existiert(pfad)) {
        QImage bild = Lade(pfad, lauf);
        if (!bild.isNull())
            return bild.convertToFormat(QImage::Format_RGB32);
    }
    QImage blatt(kBlattBreite, kBlattHoehe, QImage::Format_RGB32);
    blatt.fill(QColor(0x5a, 0x3e, 0x2b));
    QPainter p(&blatt);
    p.fillRect(kUmschlag.links, kUmschlag.oben, kUmschlag.breite, kHintergrundZeilen, Qt::white);
    p.fillRect(kSeite.links, kSeite.oben, kSeite.breite, kHintergrundZeilen, Qt::white);
    return blatt;
}

}  // namespace

QImage ZeichneVorlagenvorschau(const album::tAlbum& album, const Vorschaulauf& lauf)
{
    auto melde = [&](const char* deutsch, const char* englisch, int wert) {
        if (lauf.fortschritt)
            lauf.fortschritt(lauf.englisch ? englisch : deutsch, wert, -1);
    };
    QImage blatt = Blatt(lauf);
    // Font sizes in points as on the screen the templates were made on.
    blatt.setDotsPerMeterX(3780);
    // 3780 dots per metre are about 96 per inch, so a text of 20 points, drawn at 0.4 × 20 = 8, is
    // about 11 pixels high.
    blatt.setDotsPerMeterY(3780);
    QPainter p(&blatt);
    melde("Hintergründe werden erstellt ...", "Backgrounds will be created ...", 2);
    ZeichneHintergruende(p, album, lauf);
    melde("Button werden erstellt ...", "Button will be created ...", 3);
    ZeichneKnoepfe(p, album.Umschlagvorlage.Navigation, kUmschlag, lauf);
    ZeichneKnoepfe(p, album.Seitenvorlage.Navigation, kSeite, lauf);
    melde("Bilder werden erstellt ...", "Picture will be created...", 4);
    ZeichneBilder(p, album.Umschlagvorlage, kUmschlag, lauf);
    ZeichneBilder(p, album.Seitenvorlage, kSeite, lauf);
    melde("Panoramen werden erstellt ...", "Panorama will be created ...", 5);
    ZeichnePanoramen(p, album.Umschlagvorlage, kUmschlag, lauf);
    ZeichnePanoramen(p, album.Seitenvorlage, kSeite, lauf);
    melde("Texte werden erstellt ...", "Text will be created ...", 6);
    ZeichneTexte(p, album.Umschlagvorlage, kUmschlag);
    ZeichneTexte(p, album.Seitenvorlage, kSeite);
    p.end();
    return blatt;
}

}  // namespace vorlagen
