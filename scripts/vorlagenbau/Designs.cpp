/*
 * Generates ready-made album templates: pictures drawn with Qt, a template file and a preview for
 * each design, plus English versions of the German stock buttons. SchreibeDesigns walks the table
 * from alleDesigns and hands each row to SchreibeDesign, which draws tiles, buttons and framed
 * sample photos, fills the shared album in album::kern() and runs the template writer, with
 * Namensgeber answering its question for a name. QImage drawings reach the picture writer through
 * AlsDib. The shared state, program path included, is set before the writer starts and has to stay
 * in place until its callback has run.
 */
#include "scripts/vorlagenbau/Designs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Standards.h"
#include "app/wizard/Rahmenvorschau.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/cDIBSection.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "options/vorlagen/Vorlagespeichern.h"
#include "platform/Dateien.h"
#include "platform/Fensterpost.h"

namespace fs = std::filesystem;

namespace designs {

namespace {

// Pattern steps have to divide this size or the seam shows: wave rows of 30, wave periods of 120
// and threads every 3 pixels all do.
constexpr int kKachel = 240;  // background tiles; the page repeats them
constexpr double kPi = 3.14159265358979323846;

enum class Muster { Fasern, Wellen, Leinen, Blaetter, Konfetti };

// One row of the table in alleDesigns, which fills the fields by position, so a new or moved field
// has to be matched in each row there.
struct Design {
    std::string name;
    Muster muster;
    QColor papier, papierTon;      // page background and its pattern
    QColor umschlag, umschlagTon;  // cover background and its pattern
    QColor knopf, zeichen;         // navigation buttons: face and symbol
    std::string titelschrift;
    int titelgroesse;
    bool titelfett, titelkursiv;
    QColor titelfarbe;
    std::string textschrift;
    QColor textfarbe;
    QColor rahmen;                   // the picture frame's colour
    int rahmenbreite, licht, schatten;
};

// The order of the rows is part of the result: SchreibeDesigns gives the seeds 1, 3, 5, 7 and 9 in
// turn, so a row put in between changes the patterns after it. Konfetti's black tones do not show,
// as its pattern does not read them.
const std::vector<Design>& alleDesigns()
{
    static const std::vector<Design> designs = {
        {"Botanik", Muster::Blaetter, QColor(238, 244, 228), QColor(150, 186, 120), QColor(196, 214, 170),
         QColor(92, 132, 70), QColor(70, 110, 60), QColor(246, 250, 236), "DejaVu Serif", 40, false, true,
         QColor(44, 82, 40), "DejaVu Serif", QColor(40, 60, 36), QColor(250, 248, 236), 10, 60, 45},
        {"Galerie", Muster::Leinen, QColor(46, 46, 50), QColor(70, 70, 76), QColor(24, 24, 26), QColor(52, 52, 56),
         QColor(20, 20, 22), QColor(212, 175, 55), "DejaVu Sans", 38, false, false, QColor(222, 188, 80), "DejaVu Sans",
         QColor(215, 215, 215), QColor(200, 164, 60), 5, 70, 35},
        {"Konfetti", Muster::Konfetti, QColor(255, 253, 246), QColor(0, 0, 0), QColor(255, 214, 90),
         QColor(0, 0, 0), QColor(150, 50, 160), QColor(255, 255, 255), "DejaVu Sans", 40, true, false,
         QColor(150, 40, 150), "DejaVu Sans", QColor(60, 40, 80), QColor(150, 60, 170), 7, 55, 50},
        {"Marina", Muster::Wellen, QColor(226, 238, 248), QColor(170, 200, 228), QColor(190, 214, 236),
         QColor(110, 150, 196), QColor(24, 56, 104), QColor(255, 255, 255), "DejaVu Sans", 38, true, false,
         QColor(20, 52, 100), "DejaVu Sans", QColor(26, 44, 70), QColor(255, 255, 255), 9, 65, 45},
        {"Pergament", Muster::Fasern, QColor(244, 234, 214), QColor(196, 172, 132), QColor(206, 178, 132),
         QColor(130, 96, 56), QColor(96, 62, 34), QColor(244, 230, 200), "DejaVu Serif", 40, true, true,
         QColor(90, 56, 26), "DejaVu Serif", QColor(70, 46, 24), QColor(252, 246, 232), 12, 55, 50},
    };
    return designs;
}

// A colour as the album stores it: red in the low byte.
int32_t Farbwert(const QColor& farbe)
{
    // White gives 16777215 and pure red 255; the alpha is dropped.
    return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
}

// Draws a shape nine times, shifted by a tile in every direction, so that a tile that is repeated
// side by side shows no seam.
void Umlaufend(QPainter& p, const std::function<void(QPainter&)>& zeichne)
{
    // A line from x 235 to 245 is cut at the right edge, and its copy shifted by -240 draws the
    // missing piece from -5 to 5 at the left edge.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // The shape may move, turn and recolour the painter, so each copy starts from the
            // saved state and the shifts do not add up.
            p.save();
            p.translate(dx * kKachel, dy * kKachel);
            zeichne(p);
            p.restore();
        }
}

// Draws one tile: grund fills it, and the pattern is laid over it. The generator starts from saat,
// so equal arguments draw the same tile again; adding or reordering a zahl call changes what is
// drawn after it. Random values are taken before Umlaufend is called, because its nine copies have
// to be identical.
QImage Kachel(Muster muster, const QColor& grund, const QColor& ton, unsigned saat)
{
    QImage bild(kKachel, kKachel, QImage::Format_RGB32);
    bild.fill(grund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 zufall(saat);
    auto zahl = [&zufall](double von, double bis) { return std::uniform_real_distribution<double>(von, bis)(zufall); };
    switch (muster) {
    case Muster::Fasern:
        // Paper: short fibres in the tone and a fine grain.
        for (int i = 0; i < 260; ++i) {
            const QPointF a(zahl(0, kKachel), zahl(0, kKachel));
            const double winkel = zahl(0, 2 * kPi), laenge = zahl(4, 16);
            QColor farbe = ton;
            farbe.setAlpha(static_cast<int>(zahl(20, 70)));
            const QPointF b = a + QPointF(std::cos(winkel) * laenge, std::sin(winkel) * laenge);
            const double staerke = zahl(0.6, 1.2);
            Umlaufend(p, [&](QPainter& q) {
                q.setPen(QPen(farbe, staerke));
                q.drawLine(a, b);
            });
        }
        // Whole single pixels do not cross the tile's edge, so they need no copies around it.
        for (int i = 0; i < 3000; ++i) {
            QColor farbe = ton;
            farbe.setAlpha(static_cast<int>(zahl(10, 40)));
            p.fillRect(QRectF(std::floor(zahl(0, kKachel)), std::floor(zahl(0, kKachel)), 1, 1), farbe);
        }
        break;
    case Muster::Wellen:
        // Water: gentle waves whose period divides the tile.
        for (int zeile = 0; zeile < kKachel; zeile += 30) {
            QPainterPath welle;
            for (int x = 0; x <= kKachel; x += 4) {
                // Two full periods of 120 pixels fit the tile, so y at 240 equals y at 0 and the
                // wave meets its start in the next tile. The first row swings between 10 and 20,
                // and zeile * 0.05 shifts the phase from row to row so that the waves are not
                // parallel.
                const double y = zeile + 15 + 5 * std::sin(2 * kPi * 2 * x / kKachel + zeile * 0.05);
                if (x == 0)
                    welle.moveTo(x, y);
                else
                    welle.lineTo(x, y);
            }
            Umlaufend(p, [&](QPainter& q) {
                q.setPen(QPen(ton, 2.0));
                q.drawPath(welle);
            });
        }
        break;
    case Muster::Leinen:
        // Canvas: thread lines across and down, each a little lighter or darker.
        for (int i = 0; i < kKachel; i += 3) {
            // 80 threads run each way over the full tile, so they meet their continuation without
            // Umlaufend.
            QColor quer = ton;
            quer.setAlpha(static_cast<int>(zahl(30, 110)));
            QColor laengs = ton;
            laengs.setAlpha(static_cast<int>(zahl(30, 110)));
            p.fillRect(QRectF(0, i, kKachel, 1), quer);
            p.fillRect(QRectF(i, 0, 1, kKachel), laengs);
        }
        break;
    case Muster::Blaetter:
        // Leaves scattered at every angle, each with its middle vein.
        for (int i = 0; i < 18; ++i) {
            const QPointF mitte(zahl(0, kKachel), zahl(0, kKachel));
            const double winkel = zahl(0, 360), laenge = zahl(14, 26);
            QColor farbe = ton;
            farbe.setAlpha(static_cast<int>(zahl(90, 170)));
            Umlaufend(p, [&](QPainter& q) {
                // Moving first and turning second turns the leaf about its own middle; the other
                // way round it would swing about the tile's corner.
                q.translate(mitte);
                q.rotate(winkel);
                QPainterPath blatt;
                blatt.moveTo(-laenge, 0);
                // A curve of this kind reaches half its control point's height, so a laenge of 20
                // gives a leaf 40 long and 9 wide.
                blatt.quadTo(0, -laenge * 0.45, laenge, 0);
                blatt.quadTo(0, laenge * 0.45, -laenge, 0);
                q.setPen(Qt::NoPen);
                q.setBrush(farbe);
                q.drawPath(blatt);
                q.setPen(QPen(farbe.darker(140), 1.0));
                q.drawLine(QPointF(-laenge, 0), QPointF(laenge * 0.8, 0));
            });
        }
        break;
    // This pattern brings its own colours and leaves ton unread.
    case Muster::Konfetti: {
        // Confetti: small dots and strips in bright colours.
        const QColor farben[] = {QColor(235, 70, 90), QColor(60, 160, 230), QColor(250, 180, 40), QColor(90, 190, 100),
                                 QColor(170, 90, 210)};
        for (int i = 0; i < 46; ++i) {
            const QPointF mitte(zahl(0, kKachel), zahl(0, kKachel));
            const QColor farbe = farben[i % 5];
            // Every third piece is a strip, 16 of the 46, and the rest are dots. As the colours
            // repeat every five, strips and dots both get all five.
            const bool streifen = i % 3 == 0;
            const double winkel = zahl(0, 180), groesse = zahl(3, 6);
            Umlaufend(p, [&](QPainter& q) {
                q.translate(mitte);
                q.rotate(winkel);
                q.setPen(Qt::NoPen);
                q.setBrush(farbe);
                if (streifen)
                    q.drawRoundedRect(QRectF(-groesse * 1.6, -groesse / 3, groesse * 3.2, groesse / 1.5), 1, 1);
                else
                    q.drawEllipse(QPointF(0, 0), groesse / 1.6, groesse / 1.6);
            });
        }
        break;
    }
    }
    return bild;
}

// A navigation button of the stock size, 88 × 33: a bevelled face with a symbol that sits on
// the cover as on the page. `art`: -1 back, 0 contents, 1 next.
QImage Knopf(const Design& d, int art)
{
    QImage bild(88, 33, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, 33);
    verlauf.setColorAt(0, d.knopf.lighter(135));
    verlauf.setColorAt(1, d.knopf.darker(115));
    p.fillRect(bild.rect(), verlauf);
    // Coordinates on the half pixel put a line one pixel wide exactly onto one row or column,
    // where whole numbers would smear it over two. Light edges at the top and left and dark ones
    // opposite make the face look raised.
    p.setPen(QPen(d.knopf.lighter(170), 1.0));
    p.drawLine(QPointF(0.5, 0.5), QPointF(87.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, 32.5));
    p.setPen(QPen(d.knopf.darker(170), 1.0));
    p.drawLine(QPointF(0.5, 32.5), QPointF(87.5, 32.5));
    p.drawLine(QPointF(87.5, 0.5), QPointF(87.5, 32.5));
    p.setPen(Qt::NoPen);
    p.setBrush(d.zeichen);
    if (art == 0) {
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(33, 9.5 + i * 5.5, 22, 3), 1.5, 1.5);
    } else {
        const double s = art;  // the point of the arrow faces its way
        QPolygonF pfeil;
        // For art 1 the tip is at x 55 and the base at 37; for -1 they are mirrored about the
        // centre 44 to 33 and 51.
        pfeil << QPointF(44 + 11 * s, 16.5) << QPointF(44 - 7 * s, 7.5) << QPointF(44 - 7 * s, 25.5);
        p.drawPolygon(pfeil);
    }
    return bild;
}

// A sample photo for the preview: hills under a sky, in one of several lights.
QImage Beispielfoto(int nr)
{
    QImage bild(340, 255, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue wraps at 360: photo 0 starts at 200 and photo 4, with 388, at 28.
    const int farbton = (200 + nr * 47) % 360;
    QLinearGradient himmel(0, 0, 0, 170);
    himmel.setColorAt(0, QColor::fromHsv(farbton, 150, 235));
    himmel.setColorAt(1, QColor::fromHsv((farbton + 30) % 360, 60, 255));
    p.fillRect(bild.rect(), himmel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    // The product is taken before the remainder, so the sun moves 40 to the right per photo and
    // photo 5 is back at x 70.
    p.drawEllipse(QPointF(70 + nr * 40 % 200, 60), 24, 24);
    // Back to front: each later layer lies 35 lower and is darker, and covers the foot of the one
    // behind it.
    for (int schicht = 0; schicht < 3; ++schicht) {
        QPainterPath huegel;
        const double hoehe = 130 + schicht * 35;
        // The outline begins and ends in the lower corners, so the fill takes in everything below
        // the hill line.
        huegel.moveTo(0, 255);
        for (int x = 0; x <= 340; x += 10)
            huegel.lineTo(x, hoehe - 22 * std::sin(x / (45.0 + schicht * 12) + nr + schicht));
        huegel.lineTo(340, 255);
        p.setBrush(QColor::fromHsv((95 + nr * 23 + schicht * 12) % 360, 120 + schicht * 30, 170 - schicht * 40));
        p.drawPath(huegel);
    }
    return bild;
}

// The picture as a section (bottom-up BGR rows), as the program's picture writer takes it.
bool AlsDib(const QImage& bild, imaging::cDIBSection& dib)
{
    const QImage bgr = bild.convertToFormat(QImage::Format_BGR888);
    if (!dib.CreateForOverwrite(bgr.width(), bgr.height()))
        return false;
    // Rows are copied one by one because the two sides may pad them differently, and in reverse:
    // row 0 of a button 33 high becomes row 32 of the section.
    for (int y = 0; y < bgr.height(); ++y)
        std::copy_n(bgr.constScanLine(y), static_cast<size_t>(bgr.width()) * 3,
                    dib.DIBSectionBitsPtr() + static_cast<size_t>(bgr.height() - 1 - y) * dib.BytesPerScanLine());
    return true;
}

// The sample photo in the design's frame, drawn as the page draws framed pictures.
bool RahmeEin(const QImage& foto, const Design& d, const std::string& datei)
{
    assistent::Rahmenwerte werte;
    werte.breite = d.rahmenbreite;
    werte.licht = d.licht;
    werte.schatten = d.schatten;
    werte.farbe = Farbwert(d.rahmen);
    imaging::cDIBSection muster;
    imaging::cDIBSection gerahmt;
    // The order counts: the section is filled, then framed, then written, and the first failure
    // skips the rest and returns false.
    return AlsDib(foto, muster) && assistent::ZeichneRahmen(muster, werte, imaging::cDIBSection{}, gerahmt) &&
           imaging::SpeichereDIB(gerahmt, datei, 90);
}

album::tSchrift Schrift(const std::string& art, int groesse, bool fett, bool kursiv, const QColor& farbe)
{
    // The values go in by position, so they depend on the field order of album::tSchrift.
    return album::tSchrift{Farbwert(farbe), art, groesse, fett ? album::kWahr : album::kFalsch,
                           kursiv ? album::kWahr : album::kFalsch, album::kFalsch};
}

// The album whose templates make the design; its pictures lie in `bilder` (relative to the
// program folder).
album::tAlbum Vorlage(const Design& d, const std::string& bilder)
{
    album::tAlbum a;
    // Defaults come first, so that the design's values set below replace them.
    album::LadeStandards(a);
    for (album::tSeite* seite : {&a.Seitenvorlage, &a.Umschlagvorlage}) {
        seite->Navigation.BildZurueck = bilder + "Zurueck.jpg";
        seite->Navigation.BildInhalt = bilder + "Inhalt.jpg";
        seite->Navigation.BildVor = bilder + "Vor.jpg";
    }
    a.Seitenvorlage.Hintergrundbild = bilder + "Papier.jpg";
    a.Seitenvorlage.Hintergrundfarbe = Farbwert(d.papier);
    a.Umschlagvorlage.Hintergrundbild = bilder + "Umschlag.jpg";
    a.Umschlagvorlage.Hintergrundfarbe = Farbwert(d.umschlag);
    // One comma-separated text: Botanik gives "10,60,45,15530234,,1,", where the fourth number is
    // the frame colour from Farbwert. RahmeEin uses the same four values, so the preview's frames
    // match the template's.
    a.Seitenvorlage.Navigation.Rahmen() = std::to_string(d.rahmenbreite) + "," + std::to_string(d.licht) + ","
                                          + std::to_string(d.schatten) + "," + std::to_string(Farbwert(d.rahmen)) + ",,1,";
    auto& s = a.Schriften;
    s.Ueberschrift = Schrift(d.titelschrift, d.titelgroesse, d.titelfett, d.titelkursiv, d.titelfarbe);
    s.NormalerText = Schrift(d.textschrift, 12, false, false, d.textfarbe);
    // Links in the design's colours: the front cover's title is one.
    s.LinkformatAktiv = album::kWahr;
    s.LinkNeu = Schrift(d.textschrift, 12, false, false, d.titelfarbe);
    s.LinkBesucht = Schrift(d.textschrift, 12, false, false, d.textfarbe);
    s.LinkAktiv = Schrift(d.textschrift, 12, false, false, d.rahmen);
    return a;
}

// What the preview adds: the cover's title as the album's front cover gets it, and six framed
// photos on the page where the wizard puts a page's pictures.
void MitBeispielen(album::tAlbum& a, const Design& d, const std::vector<std::string>& fotos)
{
    album::tTextElement titel;
    titel.Eingabetext = "Album";
    // Taken from the album, so Vorlage has to have filled its fonts before.
    titel.Schrift = a.Schriften.Ueberschrift;
    titel.Oben = 160;
    titel.Links = 150;
    titel.Breite = 500;
    titel.Hoehe = static_cast<int16_t>(d.titelgroesse * 2);
    a.Umschlagvorlage.Texte.push_back(titel);
    for (size_t i = 0; i < fotos.size(); ++i) {
        album::tBildElement bild;
        bild.Bilddatei = fotos[i];
        // Two columns and three rows: photo 3 lands in the second column and second row at 420,
        // 410. The steps of 380 and 290 leave gaps of 40 and 35 between the pictures.
        bild.Links = static_cast<int16_t>(40 + (i % 2) * 380);
        bild.Oben = static_cast<int16_t>(120 + (i / 2) * 290);
        bild.Breite = 340;
        bild.Hoehe = 255;
        a.Seitenvorlage.Bilder.push_back(bild);
    }
}

// Answers the template writer's question for the name.
class Namensgeber : public album::IDialogdienst {
public:
    explicit Namensgeber(std::string name) : mName(std::move(name)) {}
    // Questions other than the text input get an empty answer, so the run needs nobody at the
    // screen.
    std::optional<int32_t> Farbe(int32_t) override { return std::nullopt; }
    std::string Datei(const album::DateiAnfrage&) override { return {}; }
    std::optional<album::tSchrift> Schrift(const album::tSchrift&) override { return std::nullopt; }
    album::Bildwahl Bildauswahl(const std::string&, album::Explorermodus) override { return {}; }
    std::optional<album::Antwort> Ungespeichert(const std::string&) override { return std::nullopt; }
    std::string Eingabe(const std::string&, const std::string&, const std::string&) override { return mName; }

private:
    std::string mName;
};

bool SpeichereBild(const QImage& bild, const std::string& datei)
{
    imaging::cDIBSection dib;
    return AlsDib(bild, dib) && imaging::SpeichereDIB(dib, datei, 88);
}

// Rebuilds one design from scratch. Pictures go to its own folder under the program folder,
// template and preview to the catalogue, and the sample photos to arbeit. Returns false at the
// first step that fails, and what was written before it stays in place.
bool SchreibeDesign(const Design& d, unsigned saat, const std::string& arbeit)
{
    const std::string katalog = vorlagen::KatalogOrdner();
    const std::string relativ = "Vorlagen/" + d.name + "/";
    // The texts are joined as they are, so Programmpfad has to end with '/'. The template gets
    // only relativ and so does not hold the folder's absolute path.
    const std::string ordner = album::kern().Programmpfad + relativ;
    std::error_code fehler;
    // Old pictures, template and preview go first, so files of an earlier run are not mixed with
    // new ones. Each call sets fehler anew, and only the result of create_directories is looked
    // at; a missing old file is no error.
    fs::remove_all(ordner, fehler);
    fs::remove(katalog + d.name + ".vor", fehler);
    fs::remove(katalog + d.name + ".jpg", fehler);
    fs::create_directories(ordner, fehler);
    if (fehler)
        return false;

    // Paper and cover take different seeds, so their random choices differ. The chain stops at the
    // first picture that cannot be written.
    bool ok = SpeichereBild(Kachel(d.muster, d.papier, d.papierTon, saat), ordner + "Papier.jpg") &&
              SpeichereBild(Kachel(d.muster, d.umschlag, d.umschlagTon, saat + 1), ordner + "Umschlag.jpg") &&
              SpeichereBild(Knopf(d, -1), ordner + "Zurueck.jpg") && SpeichereBild(Knopf(d, 0), ordner + "Inhalt.jpg") &&
              SpeichereBild(Knopf(d, 1), ordner + "Vor.jpg");
    // The framed samples lie in the working folder: only the preview shows them.
    std::vector<std::string> fotos;
    for (int i = 0; ok && i < 6; ++i) {
        fotos.push_back(arbeit + d.name + std::to_string(i) + ".jpg");
        ok = RahmeEin(Beispielfoto(i), d, fotos.back());
    }
    if (!ok)
        return false;

    // Kept apart from k.AlbumDaten, which gets the samples added: this copy without them is put
    // back after the preview.
    const album::tAlbum vorlage = Vorlage(d, relativ);
    auto& k = album::kern();
    k.AlbumDaten = vorlage;
    MitBeispielen(k.AlbumDaten, d, fotos);
    album::SetzeDialogdienst(std::make_shared<Namensgeber>(d.name));
    // Empty means the writer has not answered yet, which a plain false could not tell apart from a
    // failure. The callback holds a reference to this variable, so the function must not return
    // before the loop below has seen an answer.
    std::optional<bool> gespeichert;
    vorlagen::SpeichereVorlage(album::FrageNachMeldungen, {}, [&gespeichert](album::Ergebnis<vorlagen::Speicherausgang> e) {
        gespeichert = album::Melde(std::move(e)) == vorlagen::Speicherausgang::Gespeichert;
    });
    // The preview is drawn beside this thread, which runs what the work hands back meanwhile.
    while (!gespeichert) {
        // Both queues have to be served, Qt's events and the Fensterpost; an answer waiting in one
        // left unserved would keep this loop running forever.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        (void)platform::ArbeiteFensterpostAb(std::chrono::milliseconds(10));
    }
    // Taken out only now, as the writer needs the name while its work is still under way.
    album::SetzeDialogdienst(nullptr);
    // The preview shows the samples; the template is the design alone.
    k.AlbumDaten = vorlage;
    // The second write runs only when the template writer reported Gespeichert.
    return *gespeichert && album::Melde(album::SpeichereDatei(katalog + d.name + ".vor", 0));
}

// The German stock button `deutsch` with its word taken off and `wort` written in its place: the
// face's colour row by row from a column left of the word, the frame line kept, the word centred
// in the word's colour (the darkest inner pixel) at the German word's height.
QImage Umbeschriftet(const QImage& deutsch, const QString& wort)
{
    QImage bild = deutsch.convertToFormat(QImage::Format_RGB32);
    const int w = bild.width(), h = bild.height();
    constexpr int kFlaechenspalte = 5;
    QRgb schrift = qRgb(255, 255, 255);
    // oben starts below the picture and unten above it, so unten < oben holds until a lettering
    // pixel is found.
    int oben = h, unten = -1;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qGray(p) < qGray(schrift))
                schrift = p;
            // Lettering is what is more than 60 grey steps darker than the face in the same row;
            // where the face is 200, that means below 140. Comparing by row lets the face have a
            // gradient from top to bottom.
            if (qGray(p) < qGray(bild.pixel(kFlaechenspalte, y)) - 60) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    // Has to follow the search, as it wipes the word whose height and colour were just measured.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            bild.setPixel(x, y, bild.pixel(kFlaechenspalte, y));
    // No lettering was found, so there is no height to write the new word in and the blank face is
    // returned.
    if (unten < oben)
        return bild;
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont schriftart(QStringLiteral("DejaVu Sans"));
    schriftart.setStyleHint(QFont::SansSerif);
    // The words stand on the baseline the German word stood on, its letters as high as the German ones.
    schriftart.setPixelSize(std::max(6, (unten - oben + 1) * 5 / 4));
    // Letters from row 12 to row 21 are 10 high and give a size of 12 pixels; 6 is the least.
    p.setFont(schriftart);
    p.setPen(QColor(schrift));
    const QFontMetrics mass(schriftart);
    // drawText takes the baseline, which lies at the lower edge of the last lettering row.
    const int grundlinie = unten + 1;
    p.drawText(QPointF((w - mass.horizontalAdvance(wort)) / 2.0, grundlinie), wort);
    return bild;
}

}  // namespace

std::vector<std::string> Designnamen()
{
    std::vector<std::string> namen;
    for (const Design& d : alleDesigns())
        namen.push_back(d.name);
    return namen;
}

// programmordner has to end with '/' and stays set as the kernel's program path afterwards. A
// design that fails does not stop the others, but makes the result false.
bool SchreibeDesigns(const std::string& programmordner)
{
    auto& k = album::kern();
    k.Programmpfad = programmordner;
    std::error_code fehler;
    std::string muster = (fs::temp_directory_path(fehler) / "vorlagenbau-XXXXXX").string();
    // mkdtemp puts the real name into muster itself, replacing the X's, so the path is read from
    // it only afterwards.
    if (fehler || !::mkdtemp(muster.data()))
        return false;
    const std::string arbeit = muster + "/";
    bool ok = true;
    unsigned saat = 1;
    for (const Design& d : alleDesigns()) {
        // The call stands before && ok so that it also runs after an earlier failure.
        ok = SchreibeDesign(d, saat, arbeit) && ok;
        // Two per design, as SchreibeDesign also uses saat + 1.
        saat += 2;
    }
    fs::remove_all(muster, fehler);
    return ok;
}

// Reads the German buttons from ordner and writes the English ones beside them; ordner is joined
// to the file names without adding a '/'. It stops at the first file that cannot be read, decoded
// or written, and buttons already written stay.
bool SchreibeEnglischeKnoepfe(const std::string& ordner)
{
    const album::Standardknoepfe de = album::StandardKnopfbilder(false);
    const album::Standardknoepfe en = album::StandardKnopfbilder(true);
    // Same order as woerter below, which is read with the same index.
    const std::pair<const char*, const char*> paare[] = {{de.Zurueck, en.Zurueck}, {de.Inhalt, en.Inhalt}, {de.Vor, en.Vor}};
    const char* woerter[] = {"Back", "Contents", "Next"};
    for (size_t i = 0; i < std::size(paare); ++i) {
        const auto inhalt = platform::LeseDatei(ordner + paare[i].first);
        const QImage deutsch = inhalt ? QImage::fromData(inhalt->data(), static_cast<int>(inhalt->size())) : QImage();
        if (deutsch.isNull() || !SpeichereBild(Umbeschriftet(deutsch, QString::fromUtf8(woerter[i])), ordner + paare[i].second))
            return false;
    }
    return true;
}

}  // namespace designs
