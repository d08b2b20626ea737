// Loading and saving by file type.
#include <FreeImage.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "album/Kern.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/CBitmap.h"
#include "imaging/Hinweis.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/Testbilder.h"
#include "platform/Bildschirm.h"
#include "platform/Pfade.h"
#include "support/TestUmgebung.h"

namespace {

using platform::RgbQuad;

class Hinweiszaehler : public imaging::IHinweisdienst {
public:
    std::vector<std::pair<int, std::string>> gezeigt;
    bool ankreuzen = false;
    void ZeigeHinweis(int nummer, const std::string& text) override
    {
        gezeigt.emplace_back(nummer, text);
        imaging::SetzeHinweisAus(nummer, ankreuzen);
    }
};

class BilddateienTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        imaging::CBitmap::Zuruecksetzen();
        platform::Screen().Zuruecksetzen();
        mHinweise = std::make_shared<Hinweiszaehler>();
        imaging::SetzeHinweisdienst(mHinweise);
    }
    void TearDown() override
    {
        imaging::SetzeHinweisdienst(nullptr);
        AlbumTest::TearDown();
    }
    std::shared_ptr<Hinweiszaehler> mHinweise;
};

RgbQuad pixel(const platform::PicturePtr& p, int x, int y)
{
    RgbQuad f;
    platform::LeseZeile(p->bitmap->Ansicht(), y, x, 1, &f);
    return f;
}

void schreibePng(const std::string& pfad, int b, int h)
{
    testbilder::SchreibeFreeImage(pfad, b, h, false);
}

std::vector<uint8_t> tga24(int breite, uint8_t blau)
{
    std::vector<uint8_t> d(18, 0);
    d[2] = 2, d[12] = static_cast<uint8_t>(breite), d[14] = 1, d[16] = 24;
    for (int i = 0; i < breite; ++i)
        d.insert(d.end(), {blau, 0, 0});
    return d;
}

TEST_F(BilddateienTest, LadeBildDateiNachEndung)
{
    testbilder::SchreibeJpeg(pfad("Foto.JPG"), 6, 5);
    testbilder::SchreibeJpeg(pfad("bild.jpeg"), 7, 5);
    testbilder::SchreibeMehrseitigesTiff(pfad("scan.TIFF"), 3);
    schreibePng(pfad("a.png"), 9, 4);
    schreibePng(pfad("png-als.bmp"), 8, 4);
    schreibePng(pfad("foto.pcd"), 10, 4);
    schreibePng(pfad("abc"), 11, 4);
    testhilfe::SchreibeBytes(pfad("t.tga"), tga24(3, 77));
    QImage(12, 3, QImage::Format_RGB32).save(QString::fromStdString(pfad("q.bmp")));
    // one pixel of colour-table entry 0 (red 1, green 2, blue 3)
    testhilfe::SchreibeBytes(pfad("g.gif"), {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 1, 2, 3, 255,
                                             255, 255, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B});
    const struct {
        const char* name;
        int breite;
    } faelle[] = {{"Foto.JPG", 6}, {"bild.jpeg", 7}, {"scan.TIFF", 4}, {"a.png", 9},      {"png-als.bmp", 8},
                  {"foto.pcd", 10}, {"abc", 11},      {"t.tga", 3},     {"q.bmp", 12},     {"g.gif", 1}};
    for (const auto& f : faelle) {
        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name));
        ASSERT_NE(bild, nullptr) << f.name;
        EXPECT_EQ(bild->Breite(), f.breite) << f.name;
    }
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("scan.TIFF")), 0, 0), (RgbQuad{30, 30, 30, 0})) << "first page";
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("t.tga")), 2, 0).blau, 77);
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("g.gif")), 0, 0), (RgbQuad{3, 2, 1, 0}));
}

TEST_F(BilddateienTest, FehlendeOderUnlesbareDateiGibtNichts)
{
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {137, 'P', 'N', 'G', 1, 2});
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0});
    testhilfe::SchreibeBytes(pfad("kaputt.pcx"), {10, 5, 1, 8, 0, 0, 0, 0, 5, 0, 5, 0});
    const std::string text = "hallo welt, kein bild";
    testhilfe::SchreibeBytes(pfad("kaputt.tga"), std::vector<uint8_t>(text.begin(), text.end()));
    for (const char* name : {"fehlt.jpg", "kaputt.png", "kaputt.jpg", "kaputt.pcx", "kaputt.tga"})
        EXPECT_EQ(imaging::LadeBildDatei(pfad(name)), nullptr) << name;
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(BilddateienTest, VerschobeneDateiWirdGefundenUndDerPfadBleibt)
{
    testbilder::SchreibeJpeg(pfad("DSD_0001.jpg"), 6, 5);
    const std::string gesucht = pfad("DSC_0001.jpg");
    const platform::PicturePtr bild = imaging::LadeBildDatei(gesucht);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(gesucht, pfad("DSC_0001.jpg"));
}

// A grey picture of 16 bits a sample, column x at (100 + 10 x) × 257.
void schreibeGrau16(const std::string& pfad, bool tiff)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_UINT16, 5, 4);
    for (int y = 0; y < 4; ++y) {
        auto* zeile = reinterpret_cast<WORD*>(FreeImage_GetScanLine(dib, y));
        for (int x = 0; x < 5; ++x)
            zeile[x] = static_cast<WORD>((100 + 10 * x) * 257);
    }
    FreeImage_Save(tiff ? FIF_TIFF : FIF_PNG, dib, pfad.c_str(), 0);
    FreeImage_Unload(dib);
}

TEST_F(BilddateienTest, SechzehnBitJeKanalKommtNichtSchwarz)
{
    testbilder::SchreibeFreeImage(pfad("tief.png"), 5, 4, false, true);
    testbilder::SchreibeFreeImage(pfad("tief.tif"), 5, 4, true, true);
    schreibeGrau16(pfad("grau.png"), false);
    schreibeGrau16(pfad("grau.tif"), true);
    // Pixels (0, 0) and (4, 3): the colour picture's pattern, and the grey picture's own
    // brightness (100 and 140), not stretched to the range the picture uses.
    const struct {
        const char* name;
        RgbQuad links, rechts;
    } faelle[] = {{"tief.png", {0, 0, 120, 0}, {8, 9, 120, 0}},
                  {"tief.tif", {0, 0, 120, 0}, {8, 9, 120, 0}},
                  {"grau.png", {100, 100, 100, 0}, {140, 140, 140, 0}},
                  {"grau.tif", {100, 100, 100, 0}, {140, 140, 140, 0}}};
    for (const auto& f : faelle) {
        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name));
        ASSERT_NE(bild, nullptr) << f.name;
        EXPECT_EQ(pixel(bild, 0, 0), f.links) << f.name;
        EXPECT_EQ(pixel(bild, 4, 3), f.rechts) << f.name;
    }
}

TEST_F(BilddateienTest, MetafileHinweisBisZumAbschalten)
{
    testhilfe::SchreibeBytes(pfad("a.wmf"), {0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
    testhilfe::SchreibeBytes(pfad("b.EMF"), {1, 0, 0, 0});
    (void)imaging::LadeBildDatei(pfad("a.wmf"));
    ASSERT_EQ(mHinweise->gezeigt.size(), 1u);
    EXPECT_EQ(mHinweise->gezeigt[0].first, 2);
    EXPECT_EQ(mHinweise->gezeigt[0].second,
              "Das Format wmf oder emf wird von Netscape nicht unterstützt \r\rWir empfehlen die Verwendung von "
              "JPEG oder PNG Bildern.");
    mHinweise->ankreuzen = true;
    (void)imaging::LadeBildDatei(pfad("b.EMF"));
    EXPECT_EQ(mHinweise->gezeigt.size(), 2u);
    EXPECT_TRUE(imaging::HinweisAus(2));
    (void)imaging::LadeBildDatei(pfad("a.wmf"));
    (void)imaging::LadeBildDatei(pfad("b.EMF"));
    EXPECT_EQ(mHinweise->gezeigt.size(), 2u);
}

TEST_F(BilddateienTest, LoadpictureJpegSetztDieBox)
{
    testbilder::SchreibeJpeg(pfad("a.jpg"), 6, 5);
    platform::PictureBox box(50, 50);
    box.AutoSize = true;
    box.SetBackColor(0xFFFFFF);
    ASSERT_TRUE(imaging::Loadpicture(box, pfad("a.jpg")));
    EXPECT_TRUE(box.AutoRedraw);
    EXPECT_FALSE(box.AutoSize);
    EXPECT_EQ(box.Width(), 6.0f);
    EXPECT_EQ(box.Height(), 5.0f);
    EXPECT_EQ(box.BackColor(), 0u);
    ASSERT_NE(box.Picture(), nullptr);
    EXPECT_EQ(box.Picture()->Breite(), 6);
}

TEST_F(BilddateienTest, LoadpictureJpegDasNichtInDieBoxPasstMeldetUndGibtFalse)
{
    testbilder::SchreibeJpeg(pfad("breit.jpg"), platform::PictureBox::kGroessteSeite + 1, 8, 50);
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    platform::PictureBox box(5, 5);
    EXPECT_FALSE(imaging::Loadpicture(box, pfad("breit.jpg")));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, 16);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Laden des Bildes " + pfad("breit.jpg") + " mißlungen! \r\rBeschreibung: ", 0), 0u);
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_FALSE(imaging::Loadpicture(box, pfad("breit.jpg")));
    EXPECT_EQ(mMeldungen->gezeigt.back().text.rfind("Loading of the picture ", 0), 0u);
    album::kern().ProgrammOptionen.Sprache = "";
    EXPECT_FALSE(imaging::Loadpicture(box, pfad("breit.jpg")));
    EXPECT_EQ(mMeldungen->gezeigt.size(), 2u);
}

TEST_F(BilddateienTest, LoadpictureOhneLaderOderMitDefektLaesstDieBox)
{
    schreibePng(pfad("x.pcd"), 4, 4);
    testhilfe::SchreibeBytes(pfad("kopf.tga"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 1, 2, 3});
    // header accepted, data too short for the rows: no decoder result
    std::vector<uint8_t> pcx(128, 0);
    pcx[0] = 10, pcx[1] = 5, pcx[3] = 8, pcx[8] = 9, pcx[10] = 9, pcx[65] = 1, pcx[66] = 10;
    testhilfe::SchreibeBytes(pcx.empty() ? "" : pfad("kurz.pcx"), pcx);
    // an earlier good load must not come back for the broken one
    testhilfe::SchreibeBytes(pfad("gut.tga"), tga24(2, 5));
    platform::PictureBox vorher(3, 3);
    ASSERT_TRUE(imaging::Loadpicture(vorher, pfad("gut.tga")));
    for (const char* name : {"x.pcd", "kopf.tga", "kurz.pcx", "fehlt.png"}) {
        platform::PictureBox box(3, 3);
        box.SetBackColor(0x123456);
        EXPECT_FALSE(imaging::Loadpicture(box, pfad(name))) << name;
        EXPECT_EQ(box.Picture(), nullptr) << name;
        EXPECT_EQ(box.BackColor(), 0x123456u) << name;
        EXPECT_FALSE(box.AutoRedraw) << name;
    }
}

TEST_F(BilddateienTest, LoadpictureZuGrossFuerDieBoxGibtFalse)
{
    // A picture the platform loader reads but the box refuses (wider than it can show), under
    // endings whose loading step suppresses errors: False, nothing raised.
    QImage breit(40000, 1, QImage::Format_RGB32);
    breit.fill(Qt::red);
    for (const char* name : {"breit.jpg", "breit.ico"}) {
        ASSERT_TRUE(breit.save(QString::fromStdString(pfad(name)), "BMP")) << name;
        platform::PictureBox box(3, 3);
        bool ergebnis = true;
        EXPECT_NO_THROW(ergebnis = imaging::Loadpicture(box, pfad(name))) << name;
        EXPECT_FALSE(ergebnis) << name;
        EXPECT_EQ(box.Picture(), nullptr) << name;
    }
}

TEST_F(BilddateienTest, LoadpictureTgaUndPcxGebenPixelgroesse)
{
    testhilfe::SchreibeBytes(pfad("a.tga"), tga24(4, 99));
    platform::PictureBox box(20, 20);
    ASSERT_TRUE(imaging::Loadpicture(box, pfad("a.tga")));
    EXPECT_TRUE(box.AutoRedraw);
    EXPECT_EQ(box.Width(), 4.0f);
    EXPECT_EQ(box.Height(), 1.0f);
    EXPECT_EQ(pixel(box.Picture(), 3, 0).blau, 99);
}

TEST_F(BilddateienTest, LoadpictureBmpDefektSchreibtSpur)
{
    album::kern().Testmodus = true;
    testhilfe::SchreibeBytes(pfad("kaputt.bmp"), {'B', 'M', 1, 2, 3});
    platform::PictureBox box(3, 3);
    EXPECT_FALSE(imaging::Loadpicture(box, pfad("kaputt.bmp")));
    std::ifstream spur(album::kern().Programmpfad + "Brist.txt");
    std::string zeile;
    std::getline(spur, zeile);
    EXPECT_EQ(zeile.rfind("Module2 - Loadpicture - BMP -> Fehler beim laden: ", 0), 0u);
}

TEST_F(BilddateienTest, LoadpictureIcoWirdZurBitmapDerBox)
{
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(qRgba(255, 0, 0, 255));
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(icon.save(QString::fromStdString(pfad("a.ico")), "ico"));
    platform::PictureBox box(4, 4);
    box.SetBackColor(0x00FF00);
    ASSERT_TRUE(imaging::Loadpicture(box, pfad("a.ico")));
    ASSERT_EQ(box.Picture()->art, platform::Picture::Art::Bitmap);
    EXPECT_EQ(pixel(box.Picture(), 0, 0), (RgbQuad{0, 255, 0, 0}));
    EXPECT_EQ(pixel(box.Picture(), 1, 1), (RgbQuad{0, 0, 255, 0}));
}

int freeImageTiefe(const std::string& pfad)
{
    FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(pfad.c_str(), 0), pfad.c_str(), 0);
    if (!dib)
        return 0;
    const int bits = static_cast<int>(FreeImage_GetBPP(dib));
    FreeImage_Unload(dib);
    return bits;
}

std::string kopf(const std::string& pfad, size_t n)
{
    const auto b = testhilfe::LiesBytes(pfad);
    return std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
}

TEST_F(BilddateienTest, SpeichernNachEndung)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 3));
    dib.m_lPtr()[2] = 200;
    // an 8-bit palette picture for SpeichereBild: PNG and TIFF still get 24 bits
    auto palette = std::make_shared<platform::Picture>();
    palette->art = platform::Picture::Art::Bitmap;
    palette->bitmap = platform::Bitmap::Erzeuge(5, 3, 8, false, {{1, 2, 3, 0}});
    const struct {
        const char* name;
        bool dibGeschrieben, bildGeschrieben;
        const char* magie;
    } faelle[] = {
        {"a.JPEG", true, true, "\xFF\xD8"}, {"b.Jpg", true, true, "\xFF\xD8"}, {"c.jpe", false, false, ""},
        {"d&jpg", true, false, "\xFF\xD8"}, {"e.bmp", true, true, "BM"},        {"f.PNG", true, true, "\x89PNG"},
        {"g.TIFF", true, true, "II"},       {"h.tif", true, true, "II"},        {"i.gif", false, false, ""},
    };
    for (const auto& f : faelle) {
        const std::string d = pfad(std::string("dib-") + f.name), b = pfad(std::string("bild-") + f.name);
        EXPECT_EQ(imaging::SpeichereDIB(dib, d, 90), f.dibGeschrieben) << f.name;
        EXPECT_EQ(imaging::SpeichereBild(palette, b, 90), f.bildGeschrieben) << f.name;
        EXPECT_EQ(std::filesystem::exists(d), f.dibGeschrieben) << f.name;
        if (f.dibGeschrieben) {
            EXPECT_EQ(kopf(d, std::string(f.magie).size()), f.magie) << f.name;
        }
        const std::string e = platform::Endung(f.name);
        if (e == ".png" || e == "tiff" || e == ".tif") {
            EXPECT_EQ(freeImageTiefe(d), 24) << f.name;
            EXPECT_EQ(freeImageTiefe(b), 24) << f.name;
        }
    }
    EXPECT_FALSE(imaging::SpeichereDIB(dib, pfad("gibtsnicht/x.bmp"), 90));
    // the saved section reads back
    const platform::PicturePtr zurueck = imaging::LadeBildDatei(pfad("dib-f.PNG"));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(pixel(zurueck, 0, 2).rot, 200);
}

TEST_F(BilddateienTest, SpeichereBildNimmtDasBildDerBox)
{
    platform::PictureBox box(4, 4);
    box.SetBackColor(0x0000FF);
    EXPECT_FALSE(imaging::SpeichereBild(box, pfad("leer.bmp"), 90)) << "a box without a picture";
    box.SetPicture(box.Image());
    ASSERT_TRUE(imaging::SpeichereBild(box, pfad("rot.bmp"), 90));
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("rot.bmp")), 3, 3).rot, 255);
}

TEST_F(BilddateienTest, EditorJpegSchreiber)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(16, 16));
    imaging::frmGDIPlusRotateJPGLoosless schreiber;
    for (int q : {150, -5, 60}) {
        EXPECT_TRUE(schreiber.SavePictureAsJPG(dib.Picture(), pfad("q.jpg"), q)) << q;
        imaging::cDIBSection zurueck;
        EXPECT_TRUE(imaging::LoadJPG(zurueck, pfad("q.jpg")));
    }
    EXPECT_FALSE(schreiber.SavePictureAsJPG(nullptr, pfad("n.jpg"), 90));
    schreiber.SetzeEncoderliste({"IMAGE/JPEG"});
    EXPECT_TRUE(schreiber.FindEncoderClsid("image/jpeg"));
    schreiber.SetzeEncoderliste({"image/png"});
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_FALSE(schreiber.SavePictureAsJPG(dib.Picture(), pfad("e.jpg"), 90));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "GDI Plus: Don't found an encoder");
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Encoder Error");
    EXPECT_FALSE(std::filesystem::exists(pfad("e.jpg")));
}

}  // namespace
