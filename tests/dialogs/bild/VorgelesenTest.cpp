// Many pictures inserted in one run through the picture dialog's real OK: the page reads every file
// ahead on its worker threads, once, and the run gives the very records, page and messages that
// reading each file where it is asked for gives.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

#include "../../imaging/Testbilder.h"
#include "../../pages/Seitenfensterfixture.h"
#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "dialogs/bild/Dialogbilder.h"
#include "dialogs/bild/Seitenbilder.h"
#include "dialogs/bild/frmFrageBild.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Vorgelesen.h"
#include "pages/frmNotePad.h"
#include "platform/Baender.h"
#include "support/WarteBis.h"
#include "support/Albumschritte.h"
#include "support/AufArbeiter.h"
#include "support/Lesebytes.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"

using album::kern;

namespace {

// `bild` (ARGB32) as a Photoshop file of raw planes with its alpha channel: a transparent picture
// the page reads whole.
void speicherePsd(const QImage& bild, const std::string& pfad)
{
    const auto gross = [](uint32_t n) {
        return std::vector<uint8_t>{static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                                    static_cast<uint8_t>(n)};
    };
    std::vector<uint8_t> d = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 4};
    for (const int n : {bild.height(), bild.width()}) {
        const std::vector<uint8_t> b = gross(static_cast<uint32_t>(n));
        d.insert(d.end(), b.begin(), b.end());
    }
    d.insert(d.end(), {0, 8, 0, 3});
    d.insert(d.end(), 14, 0);  // no colour mode data, resources, layers; raw picture data
    // Red, green, blue, alpha of a QRgb.
    for (const int bit : {16, 8, 0, 24})
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                d.push_back(static_cast<uint8_t>(bild.pixel(x, y) >> bit));
    testhilfe::SchreibeBytes(pfad, d);
}

struct Lauf {
    std::vector<album::tBildElement> bilder;
    QImage seite;
    std::vector<std::string> meldungen;
};

class Vorgelesen : public testhilfe::SeitenfensterTest {
protected:
    void TearDown() override
    {
        platform::SetzeFaeden(0);
        SeitenfensterTest::TearDown();
    }

    // The run over `dateien` on a new album's first page with the options `optionen` sets. With
    // `vorgelesen` false each OK first replaces what the page read ahead by what the dialog's own
    // read of the file gives, without its pixels, so the dialog takes what it reads itself and the
    // page reads the file where it is asked for; `vorDemOk` runs before each OK.
    Lauf einfuegen(const std::vector<std::string>& dateien, bool vorgelesen,
                   const std::function<void(album::tAlbum&, album::tSeite&)>& optionen,
                   const std::function<void(const std::string& datei)>& vorDemOk = {})
    {
        // The run before is given up unsaved.
        kern().AlbumDaten.Geaendert = album::kFalsch;
        for (auto& status : kern().SeitenStatus)
            status.Geaendert = album::kFalsch;
        album::SchliesseAlleSeiten();
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        mMeldungen->gezeigt.clear();
        optionen(kern().AlbumDaten, kern().SeitenDaten[1]);
        seiten::elementdialoge().BildUebernehmen = [&](album::ISeitenFenster& f, int16_t nr, bool proportional, bool original) {
            const auto slot = static_cast<int16_t>(f.Slot());
            if (vorDemOk)
                vorDemOk(album::SeiteImSlot(slot)->Bilder[static_cast<size_t>(nr)].Bilddatei);
            if (!vorgelesen) {
                const std::string& datei = album::SeiteImSlot(slot)->Bilder[static_cast<size_t>(nr)].Bilddatei;
                const auto info = testhilfe::AufArbeiter([&] { return bilddialog::LiesBildinfo(datei, 280, 210, {}); });
                seiten::VorgelesenesBild eigenes;
                eigenes.datei = datei;
                eigenes.lesbar = info.has_value();
                if (info) {
                    eigenes.breite = info->breite;
                    eigenes.hoehe = info->hoehe;
                    eigenes.animiert = info->animiert;
                }
                seiten::FlaecheVon(slot)->Vorgelesenes().SetzeVorgelesen(std::move(eigenes));
            }
            bilddialog::UebernimmBild(slot, nr, proportional, original);
        };
        seiten::frmNotePad* f = fenster(1);
        f->BilderEinreihen(dateien, 10, 10);
        f->tmrBilderEinfuegen_Timer();
        EXPECT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
        Lauf lauf;
        const album::tSeite& seite = kern().SeitenDaten[1];
        lauf.bilder.assign(seite.Bilder.begin() + 1, seite.Bilder.end());
        lauf.seite = f->Flaeche().PicWorkspace()->grab().toImage();
        for (const auto& m : mMeldungen->gezeigt)
            lauf.meldungen.push_back(m.text);
        return lauf;
    }

    // Camera pictures (one turned by its EXIF tag), a PNG, a half transparent PNG, a bottom-up and
    // a top-down BMP, a larger BMP and Photoshop file, a GIF, and a JPEG and a PNG cut short.
    std::vector<std::string> gemischt()
    {
        std::vector<std::string> d;
        testbilder::SchreibeJpeg(pfad("foto1.jpg"), 640, 480);
        testbilder::SchreibeEckenJpeg(pfad("hochkant.jpg"), 320, 240, 6);
        testbilder::SchreibeJpeg(pfad("foto2.JPEG"), 500, 700, 90, true);
        d = {pfad("foto1.jpg"), pfad("hochkant.jpg"), pfad("foto2.JPEG")};
        d.push_back(bilddatei("flach.png", 300, 120, Qt::darkGreen));
        QImage glas(170, 90, QImage::Format_ARGB32);
        glas.fill(QColor(30, 90, 200, 128));
        glas.save(QString::fromStdString(pfad("glas.png")));
        d.push_back(pfad("glas.png"));
        d.push_back(bilddatei("unten.bmp", 90, 70, Qt::magenta));
        QImage oben(60, 50, QImage::Format_RGB32);
        oben.fill(Qt::yellow);
        oben.save(QString::fromStdString(pfad("oben.bmp")));
        // Flip the height's sign: rows stored top-down, as some writers store them.
        std::vector<uint8_t> bmp = testhilfe::LiesBytes(pfad("oben.bmp"));
        const int32_t hoehe = -50;
        std::memcpy(bmp.data() + 22, &hoehe, 4);
        testhilfe::SchreibeBytes(pfad("oben.bmp"), bmp);
        d.push_back(pfad("oben.bmp"));
        // Pictures read whole that the page draws smaller: a pattern, as an opaque BMP and a half
        // transparent Photoshop file, where every pixel the page's stretch takes shows.
        for (const bool durchsichtig : {false, true}) {
            QImage muster(900, 600, durchsichtig ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            for (int y = 0; y < muster.height(); ++y)
                for (int x = 0; x < muster.width(); ++x)
                    muster.setPixel(x, y, qRgba((x * 7) % 256, (y * 5) % 256, (x ^ y) % 256, durchsichtig ? (x + y) % 256 : 255));
            const std::string name = pfad(durchsichtig ? "muster-glas.psd" : "muster.bmp");
            if (durchsichtig)
                speicherePsd(muster, name);
            else
                EXPECT_TRUE(muster.save(QString::fromStdString(name)));
            d.push_back(name);
        }
        // A GIF whose one frame covers a pixel of its 40 × 30 animation area.
        testhilfe::SchreibeBytes(pfad("bild.gif"), {'G', 'I', 'F', '8', '9', 'a', 40, 0, 30, 0, 0x00, 0, 0, 0x2C, 3, 0, 2, 0,
                                                    1, 0, 1, 0, 0x80, 0xFF, 0, 0, 0, 0, 0xFF, 0x02, 0x02, 0x44, 0x01, 0x00,
                                                    0x3B});
        d.push_back(pfad("bild.gif"));
        for (const char* name : {"kurz.jpg", "kurz.png"}) {
            const std::string quelle = std::string(name) == "kurz.jpg" ? d[0] : pfad("flach.png");
            std::vector<uint8_t> bytes = testhilfe::LiesBytes(quelle);
            bytes.resize(bytes.size() / 3);
            testhilfe::SchreibeBytes(pfad(name), bytes);
            d.push_back(pfad(name));
        }
        return d;
    }
};

void albumStandard(album::tAlbum&, album::tSeite&) {}

TEST_F(Vorgelesen, GleicherLaufWieOhneVorauslesen)
{
    const std::vector<std::string> dateien = gemischt();
    // The album's defaults with 1, 2 and 7 threads; each other way of drawing with 7.
    struct Fall {
        const char* name;
        std::function<void(album::tAlbum&, album::tSeite&)> optionen;
        std::vector<int> faeden = {7};
    };
    const Fall faelle[] = {
        {"album standards", albumStandard, {1, 2, 7}},
        {"framed, stretched to the box",
         [](album::tAlbum& a, album::tSeite& s) {
             a.Seitenverhaeltnis = album::kFalsch;
             a.EinfuegenBildBreite = 150;
             a.EinfuegenBildHoehe = 90;
             s.Navigation.Rahmen() = "6,40,60,255,None,1,";
         }},
        {"own size, names under",
         [](album::tAlbum& a, album::tSeite&) {
             a.EinfuegenOriginalgroesse = album::kWahr;
             a.EinfuegenNameUnten = album::kWahr;
         }},
        {"loaded whole",
         [](album::tAlbum& a, album::tSeite&) {
             a.LadenVerkleinert = album::kFalsch;
             a.EinfuegenBildBreite = 120;
             a.EinfuegenBildHoehe = 120;
         }},
    };
    for (const Fall& fall : faelle) {
        const Lauf bisher = einfuegen(dateien, false, fall.optionen);
        for (const int faeden : fall.faeden) {
            SCOPED_TRACE(std::string(fall.name) + ", threads " + std::to_string(faeden));
            platform::SetzeFaeden(faeden);
            const Lauf lauf = einfuegen(dateien, true, fall.optionen);
            ASSERT_EQ(lauf.bilder.size(), bisher.bilder.size());
            for (size_t i = 0; i < lauf.bilder.size(); ++i)
                EXPECT_TRUE(lauf.bilder[i] == bisher.bilder[i]) << lauf.bilder[i].Bilddatei;
            EXPECT_EQ(lauf.meldungen, bisher.meldungen);
            EXPECT_TRUE(lauf.seite == bisher.seite);
        }
        platform::SetzeFaeden(0);
    }
}

TEST_F(Vorgelesen, DieGroesseIstDieDesDialogs)
{
    // What the dialog stores for a picture is the size its own load takes: upright for a photo
    // turned by its EXIF tag, the animation area for a GIF, the picture's rows for a top-down BMP.
    const std::vector<std::string> dateien = gemischt();
    const Lauf lauf = einfuegen(dateien, true, albumStandard);
    struct Erwartet {
        const char* datei;
        int16_t breite, hoehe;
    };
    const Erwartet erwartet[] = {{"foto1.jpg", 640, 480}, {"hochkant.jpg", 240, 320}, {"foto2.JPEG", 500, 700},
                                 {"flach.png", 300, 120}, {"glas.png", 170, 90},      {"unten.bmp", 90, 70},
                                 {"oben.bmp", 60, 50},    {"bild.gif", 40, 30}};
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(e.datei);
        const auto b = std::find_if(lauf.bilder.begin(), lauf.bilder.end(),
                                    [&](const album::tBildElement& x) { return x.Bilddatei == pfad(e.datei); });
        ASSERT_NE(b, lauf.bilder.end());
        EXPECT_EQ(b->OriginalBreite, e.breite);
        EXPECT_EQ(b->OriginalHoehe, e.hoehe);
    }
    // The JPEG and the PNG cut short read as no pictures: named with the files that are none,
    // once, they get no element.
    for (const char* name : {"kurz.jpg", "kurz.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::count_if(lauf.meldungen.begin(), lauf.meldungen.end(),
                                [&](const std::string& m) { return m.find(std::string("\r") + name) != std::string::npos; }),
                  1);
        EXPECT_TRUE(std::none_of(lauf.bilder.begin(), lauf.bilder.end(),
                                 [&](const album::tBildElement& b) { return b.Bilddatei == pfad(name); }));
    }
}

TEST_F(Vorgelesen, JedeDateiWirdEinmalGelesen)
{
    // Each file is overwritten with another picture right before its OK: the run still shows
    // what was read ahead, so neither the dialog nor the page read the file again.
    const std::vector<std::string> dateien = {pfad("a.jpg"), pfad("b.jpg"), pfad("c.png")};
    testbilder::SchreibeJpeg(dateien[0], 800, 600);
    testbilder::SchreibeEckenJpeg(dateien[1], 640, 480, 6);
    (void)bilddatei("c.png", 200, 100, Qt::blue);
    const Lauf bisher = einfuegen(dateien, false, albumStandard);
    const auto ersetze = [this](const std::string& datei) {
        const std::string andere = pfad("andere") + std::filesystem::path(datei).extension().string();
        (void)bilddatei(std::filesystem::path(andere).filename().string(), 50, 150, Qt::green);
        std::filesystem::copy_file(andere, datei, std::filesystem::copy_options::overwrite_existing);
    };
    for (const std::string& d : dateien)
        std::filesystem::copy_file(d, d + ".alt");
    const Lauf lauf = einfuegen(dateien, true, albumStandard, ersetze);
    for (const std::string& d : dateien)
        std::filesystem::rename(d + ".alt", d);
    ASSERT_EQ(lauf.bilder.size(), bisher.bilder.size());
    for (size_t i = 0; i < lauf.bilder.size(); ++i)
        EXPECT_TRUE(lauf.bilder[i] == bisher.bilder[i]) << lauf.bilder[i].Bilddatei;
    EXPECT_TRUE(lauf.seite == bisher.seite);
}

// A run reads each file once, and that read is its verdict: no check before it goes over the
// file's data again. A photo comes through once, read reduced for the page or whole, and so does
// one of more than 4 megapixels read reduced (its decoder allocates little, so nothing looks for
// its end first); one cut and closed with an end marker once up to its cut, and its header once
// more, which tells no picture too large.
TEST_F(Vorgelesen, DerLaufLiestJedeDateiEinmal)
{
    if (testhilfe::GeleseneBytes() < 0)
        GTEST_SKIP() << "the system counts no reads";
    // What a file's headers are looked at in besides its one read (pieces of 64 KiB) stays well
    // within a quarter of it.
    const std::vector<uint8_t> gross = fangdateien::JpegAusRauschen(2400, 1800);
    testhilfe::SchreibeBytes(pfad("gross.jpg"), gross);
    std::vector<uint8_t> foto = fangdateien::JpegAusRauschen(1600, 1200);
    const auto groesse = static_cast<long>(foto.size());
    testhilfe::SchreibeBytes(pfad("foto.jpg"), foto);
    foto.resize(foto.size() * 6 / 10);
    foto.insert(foto.end(), {0xFF, 0xD9});
    const auto kurz = static_cast<long>(foto.size());
    testhilfe::SchreibeBytes(pfad("kurz.jpg"), foto);
    const auto ganz = [](album::tAlbum& a, album::tSeite&) { a.LadenVerkleinert = album::kFalsch; };
    const struct {
        const char* name;
        const char* datei;
        std::function<void(album::tAlbum&, album::tSeite&)> optionen;
        size_t bilder;
        long hoechstens;
    } faelle[] = {
        {"reduced", "foto.jpg", albumStandard, 1, groesse * 5 / 4},
        {"whole", "foto.jpg", ganz, 1, groesse * 5 / 4},
        {"reduced, 4.3 megapixels", "gross.jpg", albumStandard, 1, static_cast<long>(gross.size()) * 5 / 4},
        {"cut short", "kurz.jpg", albumStandard, 0, kurz * 5 / 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const long vorher = testhilfe::GeleseneBytes();
        const Lauf lauf = einfuegen({pfad(f.datei)}, true, f.optionen);
        EXPECT_EQ(lauf.bilder.size(), f.bilder);
        EXPECT_LT(testhilfe::GeleseneBytes() - vorher, f.hoechstens);
    }
}

// A PNG is read ahead for the one size the page draws it at, as a JPEG is decoded reduced: never
// its whole bitmap; the dialog gets the file's own size. A transparent one the page shows whole
// comes whole; read for a frame, it lies over the frame's colour at the size inside. A picture
// read whole (a BMP, a Photoshop file) waits for its turn at that size too, its whole bitmap gone; one smaller than
// that size stays as it is.
TEST_F(Vorgelesen, EinBildWartetInDerGroesseDerSeite)
{
    const std::string flach = bilddatei("gross.png", 1600, 1200, Qt::darkGreen);
    QImage glas(800, 600, QImage::Format_ARGB32);
    glas.fill(QColor(30, 90, 200, 128));
    ASSERT_TRUE(glas.save(QString::fromStdString(pfad("glas.png"))));
    speicherePsd(glas, pfad("glas.psd"));
    const std::string bmp = bilddatei("gross.bmp", 1600, 1200, Qt::darkGreen);
    const std::string kleinBmp = bilddatei("klein.bmp", 100, 80, Qt::darkGreen);
    struct Fall {
        const char* name;
        std::string datei;
        bool durchsichtigGanz;
        int32_t breite, hoehe;  // of the file
        int32_t gelesenBreite, gelesenHoehe;
        bool alpha;
    };
    const Fall faelle[] = {
        {"opaque", flach, true, 1600, 1200, 160, 120, false},
        {"transparent, whole", pfad("glas.png"), true, 800, 600, 800, 600, true},
        {"transparent, framed", pfad("glas.png"), false, 800, 600, 160, 120, false},
        {"opaque, read whole", bmp, true, 1600, 1200, 160, 120, false},
        {"transparent, read whole, shown whole", pfad("glas.psd"), true, 800, 600, 800, 600, true},
        {"transparent, read whole, framed", pfad("glas.psd"), false, 800, 600, 160, 120, false},
        {"read whole, smaller than drawn", kleinBmp, true, 100, 80, 100, 80, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int32_t gefragt = 0;
        const seiten::Zeichenwunsch wunsch = [&](int32_t breite, int32_t hoehe) -> std::optional<imaging::Verkleinerung> {
            gefragt = breite * 10000 + hoehe;
            return imaging::Verkleinerung{{160, 120}, 0x0000FF, f.durchsichtigGanz};
        };
        const auto v = testhilfe::AufArbeiter([&] { return seiten::LiesVoraus(f.datei, wunsch); });
        ASSERT_TRUE(v && v->lesbar && v->bild);
        EXPECT_EQ(gefragt, f.breite * 10000 + f.hoehe);
        EXPECT_EQ(v->breite, f.breite);
        EXPECT_EQ(v->hoehe, f.hoehe);
        EXPECT_EQ(v->bild->Breite(), f.gelesenBreite);
        EXPECT_EQ(v->bild->Hoehe(), f.gelesenHoehe);
        EXPECT_EQ(v->bild->alpha, f.alpha);
    }
}

// A WebP is read ahead at the size the page draws it at, decoded there by libwebp, which scales
// while it decodes: a picture of black and white columns one pixel wide comes grey (one read whole
// and then reduced would keep one of each pair of columns).
TEST_F(Vorgelesen, EinWebpWirdInDerGroesseDerSeiteDekodiert)
{
    testhilfe::SchreibeBytes(pfad("streifen.webp"), fangdateien::WebpMitStreifen());
    const seiten::Zeichenwunsch wunsch = [](int32_t, int32_t) -> std::optional<imaging::Verkleinerung> {
        return imaging::Verkleinerung{{160, 120}, 0x0000FF, true};
    };
    const auto v = testhilfe::AufArbeiter([&] { return seiten::LiesVoraus(pfad("streifen.webp"), wunsch); });
    ASSERT_TRUE(v && v->lesbar && v->bild && v->fuer);
    EXPECT_EQ(v->breite, 1600);
    EXPECT_EQ(v->hoehe, 1200);
    ASSERT_EQ(v->bild->Breite(), 160);
    ASSERT_EQ(v->bild->Hoehe(), 120);
    platform::RgbQuad pixel;
    platform::LeseZeile(v->bild->bitmap->Ansicht(), 60, 80, 1, &pixel);
    EXPECT_NEAR(pixel.gruen, 128, 24);
}

// A picture read ahead belongs to the page it was read for: the picture dialog of another page,
// or one for another file, reads the file.
TEST_F(Vorgelesen, DasVorgeleseneGehoertSeinerSeite)
{
    const int16_t zwei = album::haken().NeueSeite("");
    ASSERT_NE(seiten::FlaecheVon(zwei), nullptr);
    seiten::VorgelesenesBild bild;
    bild.datei = pfad("a.png");
    bild.lesbar = true;
    bild.breite = 40;
    bild.hoehe = 30;
    fenster(1)->Flaeche().Vorgelesenes().SetzeVorgelesen(std::move(bild));
    const bilddialog::Seitenbilder seitenbilder;
    const auto vorgelesen = seitenbilder.VorgelesenesBild(1, pfad("a.png"));
    ASSERT_TRUE(vorgelesen);
    EXPECT_EQ(vorgelesen->breite, 40);
    EXPECT_FALSE(seitenbilder.VorgelesenesBild(zwei, pfad("a.png")));
    EXPECT_FALSE(seitenbilder.VorgelesenesBild(1, pfad("b.png")));
}

}  // namespace
