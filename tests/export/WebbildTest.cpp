// The web pictures through the program's picture functions: size, format by ending, quality
// default, frames, messages, and the same pictures and messages whatever the number of threads.

#include <QImage>
#include <QImageReader>

#include <filesystem>

#include <gtest/gtest.h>

#include "album/Elementtags.h"
#include "album/Kern.h"
#include "export/Exportzustand.h"
#include "export/Webbild.h"
#include "export/Webbildwandler.h"
#include "imaging/cDIBSection.h"
#include "platform/Baender.h"
#include "support/Fangdateien.h"
#include "support/Lesebytes.h"
#include "support/TestUmgebung.h"

namespace {

class Webbild : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mZustand.Bildwandler = std::make_shared<webexport::Webbildwandler>();
        QImage bild(10, 8, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad("q.png"))));
    }
    void TearDown() override
    {
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << "the web pictures show nothing themselves";
        AlbumTest::TearDown();
    }

    // One web picture, its failure told to the state; whether it was made. A quality of 0 comes
    // back as the one it was made with.
    bool erzeuge(const std::string& quelle, const std::string& ziel, int32_t breite, int32_t hoehe, int32_t& qualitaet,
                 const std::string& rahmen = {})
    {
        std::vector<webexport::Webbildauftrag> auftrag{
            {quelle, ziel, breite, hoehe, qualitaet, rahmen, std::nullopt, {}, nullptr}};
        const auto ergebnis = webexport::WandleWebBilder(auftrag, mZustand).front();
        qualitaet = auftrag.front().qualitaet;
        auto fehler = webexport::Webbildfehler(auftrag.front(), ergebnis);
        if (fehler)
            webexport::MeldeWebbildfehler(auftrag.front(), ergebnis, std::move(*fehler), mZustand);
        return !fehler;
    }

    webexport::Exportzustand mZustand;
};

TEST_F(Webbild, FormatNachEndungOhneGrossKlein)
{
    struct { const char* ziel; const char* format; int breite, hoehe; } faelle[] = {
        {"a.JPG", "jpeg", 5, 4}, {"b.jpeg", "jpeg", 5, 4}, {"c.Bmp", "bmp", 5, 4}, {"d.png", "png", 5, 4},
        {"e.gif", "jpeg", 5, 4}, {"f.jpg", "jpeg", 10, 8},  // a size of 0 keeps the picture's own
    };
    for (const auto& f : faelle) {
        int32_t qualitaet = 0;
        const bool ganz = std::string(f.ziel) == "f.jpg";
        ASSERT_TRUE(erzeuge(pfad("q.png"), pfad(f.ziel), ganz ? 0 : f.breite, ganz ? 7 : f.hoehe, qualitaet)) << f.ziel;
        EXPECT_EQ(qualitaet, 90);
        QImageReader leser(QString::fromStdString(pfad(f.ziel)));
        EXPECT_EQ(leser.format().toStdString(), f.format) << f.ziel;
        EXPECT_EQ(leser.size(), QSize(f.breite, f.hoehe)) << f.ziel;
    }
    EXPECT_TRUE(mZustand.Nachrichten.empty());
}

TEST_F(Webbild, VerkleinernMitteltFeineMuster)
{
    // A one-pixel checkerboard shown at half its size becomes even grey, not black or white.
    QImage schach(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            schach.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(schach.save(QString::fromStdString(pfad("schach.png"))));
    int32_t qualitaet = 90;
    ASSERT_TRUE(erzeuge(pfad("schach.png"), pfad("klein.bmp"), 4, 4, qualitaet));
    const QImage klein(QString::fromStdString(pfad("klein.bmp")));
    ASSERT_EQ(klein.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qGray(klein.pixel(x, y)), 128) << x << "," << y;
}

TEST_F(Webbild, NieGroesserAlsDieQuelle)
{
    // The 10 × 8 picture on a huge element, and on one wider but lower than the picture.
    struct { int breite, hoehe, erwartetB, erwartetH; } faelle[] = {{18900, 18900, 10, 8}, {40, 4, 10, 4}, {6, 30, 6, 8}};
    for (const auto& f : faelle) {
        int32_t qualitaet = 90;
        ASSERT_TRUE(erzeuge(pfad("q.png"), pfad("gross.png"), f.breite, f.hoehe, qualitaet)) << f.breite;
        EXPECT_EQ(QImageReader(QString::fromStdString(pfad("gross.png"))).size(), QSize(f.erwartetB, f.erwartetH))
            << f.breite << "x" << f.hoehe;
    }
    // A framed picture is made smaller with its frame, in the element's proportion: the picture
    // inside stays within its own size, the band shrinks with it.
    int32_t qualitaet = 90;
    ASSERT_TRUE(erzeuge(pfad("q.png"), pfad("gerahmt.png"), 200, 150, qualitaet, "20,50,50,255,None,1,"));
    const QImage gerahmt(QString::fromStdString(pfad("gerahmt.png")));
    ASSERT_EQ(gerahmt.size(), QSize(12, 8));  // 10 × 6 inside a band of 1
    EXPECT_EQ(gerahmt.pixel(6, 4) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_NE(gerahmt.pixel(0, 4) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_TRUE(mZustand.Nachrichten.empty());
}

TEST_F(Webbild, DerRahmenIstImBildWieAufDerSeite)
{
    // The band is the frame colour (or the tiled picture) bevelled by the frame effect, the
    // picture fills the inside; a band too wide for the picture leaves one pixel of it.
    // The blue picture is larger than the inside of any band, so it is only made smaller.
    QImage blau(20, 15, QImage::Format_RGB32);
    blau.fill(Qt::blue);
    ASSERT_TRUE(blau.save(QString::fromStdString(pfad("blau.png"))));
    QImage kachel(3, 3, QImage::Format_RGB32);
    kachel.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(kachel.save(QString::fromStdString(pfad("kachel.png"))));
    struct { std::string tag; int band; QRgb grund; } faelle[] = {
        {"3,70,30,255,None,1,", 3, qRgb(255, 0, 0)},
        {"4,50,50,0," + pfad("kachel.png") + ",1,", 4, qRgb(0, 200, 0)},
        {"50,50,50,16776960,None,1,", 7, qRgb(0, 255, 255)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        int32_t qualitaet = 90;
        ASSERT_TRUE(erzeuge(pfad("blau.png"), pfad("r.png"), 20, 15, qualitaet, f.tag));
        const QImage bild(QString::fromStdString(pfad("r.png")));
        ASSERT_EQ(bild.size(), QSize(20, 15));

        const album::Rahmenangabe rahmenangabe = album::LiesRahmentag(f.tag);
        imaging::cDIBSection erwartet;
        ASSERT_TRUE(erwartet.Create(20, 15));
        erwartet.effectFarbflaeche(static_cast<int32_t>(qRed(f.grund) | qGreen(f.grund) << 8 | qBlue(f.grund) << 16));
        int32_t fortschritt = 0;
        erwartet.effectRahmen(std::stoi(rahmenangabe.Licht), std::stoi(rahmenangabe.Schatten), f.band, 1, fortschritt);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool innen = x >= f.band && x < 20 - f.band && y >= f.band && y < 15 - f.band;
                const uint8_t* p = erwartet.m_lPtr() + static_cast<ptrdiff_t>(14 - y) * erwartet.BytesPerScanLine() + 3 * x;
                const QRgb soll = innen ? qRgb(0, 0, 255) : qRgb(p[2], p[1], p[0]);
                ASSERT_EQ(bild.pixel(x, y) & 0xFFFFFF, soll & 0xFFFFFF) << x << "," << y;
            }
    }
    EXPECT_TRUE(mZustand.Nachrichten.empty());
}

// Every JPEG of the table of whole and cut ones gives the web picture the answer every other way
// gives, whichever way it is made: smaller by the codec in one pass, at its own size, inside a
// frame, and under another name. A photo is read once for it.
TEST_F(Webbild, EinJpegWirdGemachtWennEsGanzGelesenWird)
{
    const struct {
        const char* quelle;
        const char* ziel;
        int32_t breite, hoehe;
        std::string rahmen;
    } wege[] = {
        {"q.jpg", "x.jpg", 30, 20, {}},
        {"q.jpg", "x.jpg", 0, 0, {}},
        {"q.jpg", "x.png", 30, 20, "3,70,30,255,None,1,"},
        {"q.dat", "x.jpg", 30, 20, {}},
    };
    for (const fangdateien::Jpegfall& f : fangdateien::Jpegfaelle())
        for (const auto& w : wege) {
            SCOPED_TRACE(std::string(f.name) + ", " + w.quelle + " to " + w.ziel + " " + std::to_string(w.breite));
            testhilfe::SchreibeBytes(pfad(w.quelle), f.bytes);
            std::filesystem::remove(pfad(w.ziel));
            int32_t qualitaet = 90;
            EXPECT_EQ(erzeuge(pfad(w.quelle), pfad(w.ziel), w.breite, w.hoehe, qualitaet, w.rahmen), f.ganz);
            EXPECT_EQ(std::filesystem::exists(pfad(w.ziel)), f.ganz);
        }
    if (testhilfe::GeleseneBytes() < 0)
        GTEST_SKIP() << "the system counts no reads";
    const std::vector<uint8_t> foto = fangdateien::JpegAusRauschen(1600, 1200);
    for (const char* quelle : {"foto.jpg", "foto.dat"}) {
        SCOPED_TRACE(quelle);
        testhilfe::SchreibeBytes(pfad(quelle), foto);
        int32_t qualitaet = 90;
        const long vorher = testhilfe::GeleseneBytes();
        EXPECT_TRUE(erzeuge(pfad(quelle), pfad("x.jpg"), 0, 0, qualitaet));
        EXPECT_LT(testhilfe::GeleseneBytes() - vorher, static_cast<long>(foto.size()) * 5 / 4);
    }
}

TEST_F(Webbild, FehlerWerdenGemeldet)
{
    int32_t qualitaet = 50;
    EXPECT_FALSE(erzeuge(pfad("fehlt.png"), pfad("x.jpg"), 5, 5, qualitaet));
    EXPECT_FALSE(erzeuge(pfad("q.png"), pfad("gibtsnicht/x.jpg"), 5, 5, qualitaet));
    ASSERT_EQ(mZustand.Nachrichten.size(), 2u);
    EXPECT_EQ(mZustand.Nachrichten[1].text, "Speichern des Bildes " + pfad("gibtsnicht/x.jpg") + " mißlungen!\rDie Datei oder ihr Ordner existiert nicht.");
    EXPECT_EQ(mZustand.Nachrichten[1].stil, album::Stil::Stopp);
    EXPECT_EQ(mZustand.Nachrichten[1].titel, "Fehler");
    EXPECT_EQ(qualitaet, 50);
}

TEST_F(Webbild, MehrereFaedenMachenDieselbenBilderUndMeldungen)
{
    QImage muster(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            muster.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    for (const char* name : {"a.jpg", "b.jpg", "c.png"})
        ASSERT_TRUE(muster.save(QString::fromStdString(pfad(name))));
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00, 0x12});
    const std::string gerahmt = "4,70,30,255," + pfad("q.png") + ",1,";
    struct Ergebnis {
        std::vector<webexport::IBildwandler::Ergebnis> ergebnisse;
        std::vector<std::string> meldungen;
        std::vector<std::vector<uint8_t>> dateien;
        bool operator==(const Ergebnis&) const = default;
    };
    std::vector<Ergebnis> laeufe;
    for (const int faeden : {1, 2, 7}) {
        const std::string ordner = pfad("f" + std::to_string(faeden)) + "/";
        std::filesystem::create_directories(ordner);
        const auto kurz = [&](std::string text) {
            const size_t p = text.find(ordner);
            return p == std::string::npos ? text : text.replace(p, ordner.size(), "");
        };
        std::vector<webexport::Webbildauftrag> auftraege{
            {pfad("a.jpg"), ordner + "a.jpg", 17, 13, 0, "", {}, {}, {}},
            {pfad("kaputt.jpg"), ordner + "k.jpg", 10, 10, 80, "", {}, {}, {}},
            {pfad("b.jpg"), ordner + "b.png", 40, 30, 90, gerahmt, {}, {}, {}},
            {pfad("c.png"), ordner + "fehlt/c.jpg", 9, 7, 70, "", {}, {}, {}},
            {pfad("c.png"), ordner + "c.bmp", 20, 15, 90, "", {}, {}, {}},
            {pfad("b.jpg"), ordner + "b.jpg", 0, 0, 75, "", {}, {}, {}},
            {pfad("a.jpg"), ordner + "a2.jpg", 31, 5, 90, "2,50,50,65280,None,1,", {}, {}, {}},
        };
        platform::SetzeFaeden(faeden);
        Ergebnis e{webexport::WandleWebBilder(auftraege, mZustand), {}, {}};
        platform::SetzeFaeden(0);
        for (size_t i = 0; i < auftraege.size(); ++i) {
            const auto fehler = webexport::Webbildfehler(auftraege[i], e.ergebnisse[i]);
            EXPECT_EQ(!fehler, e.ergebnisse[i] == webexport::IBildwandler::Ergebnis::Ok);
            if (fehler)
                e.meldungen.push_back(kurz(fehler->text));
            e.dateien.push_back(testhilfe::LiesBytes(auftraege[i].ziel));
        }
        laeufe.push_back(e);
    }
    EXPECT_EQ(laeufe[0].meldungen, (std::vector<std::string>{"Das Bild " + pfad("kaputt.jpg") + " kann nicht gelesen werden.",
                                                             "Speichern des Bildes fehlt/c.jpg mißlungen!\rDie Datei oder ihr Ordner existiert nicht."}));
    EXPECT_FALSE(laeufe[0].dateien[0].empty());
    EXPECT_TRUE(laeufe[1] == laeufe[0]);
    EXPECT_TRUE(laeufe[2] == laeufe[0]);
}

}  // namespace
