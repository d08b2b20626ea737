// Quarter turns: lossless JPEG turns against jpegtran, a turn and its inverse, the pixel path in
// the file's own format, and files that are refused and stay as they were.

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/ExifAufrecht.h"
#include "imaging/JpegDatei.h"
#include "platform/Dateien.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tests/explorer/Meldeweg.h"
#include "tools/explorer/Drehen90.h"

namespace {

using namespace explorer;
using imaging::SetzeExifAufrecht;
using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
namespace fs = std::filesystem;

// A picture whose every pixel differs from its neighbours, so any misplaced block shows.
std::unique_ptr<imaging::cDIBSection> muster(int32_t b, int32_t h)
{
    return Bild(b, h, [](int32_t x, int32_t y) {
        return Farbe{static_cast<uint8_t>(x * 7 + y * 3), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x * 5 ^ y)};
    });
}

// The decoded pixels of a JPEG file, rows without padding.
std::vector<uint8_t> pixel(const std::string& pfad, int32_t* b = nullptr, int32_t* h = nullptr)
{
    imaging::cDIBSection dib;
    EXPECT_TRUE(imaging::LoadJPG(dib, pfad)) << pfad;
    std::vector<uint8_t> aus;
    for (int32_t y = 0; y < dib.Height(); ++y)
        for (int32_t x = 0; x < dib.Width(); ++x) {
            const auto f = Pixel(dib, x, y);
            aus.insert(aus.end(), f.begin(), f.end());
        }
    if (b)
        *b = dib.Width();
    if (h)
        *h = dib.Height();
    return aus;
}

// A 32-bit bitmap (version 4 header) of one colour whose alpha channel holds `alpha`.
std::vector<uint8_t> bitmapMitAlpha(uint32_t b, uint32_t h, uint8_t alpha)
{
    std::vector<uint8_t> d;
    const auto u16 = [&d](uint32_t v) { d.insert(d.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    const auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const uint32_t pixel = b * h * 4;
    d.insert(d.end(), {'B', 'M'});
    u32(14 + 108 + pixel);
    u32(0);
    u32(14 + 108);
    for (const uint32_t v : {108u, b, h})
        u32(v);
    u16(1);
    u16(32);
    for (const uint32_t v : {3u, pixel, 2835u, 2835u, 0u, 0u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, 0x73524742u})
        u32(v);
    d.resize(d.size() + 48);  // end points and gamma
    for (uint32_t i = 0; i < b * h; ++i)
        d.insert(d.end(), {30, 20, 10, alpha});
    return d;
}

class Drehen90Test : public testhilfe::AlbumTest {
protected:
    bool drehe(const std::vector<std::string>& namen, bool rechts, const char* antwort = "ja")
    {
        mMeldungen->antworten.push_back(antwort);
        return dreheIn(mOrdner, namen, rechts);
    }
    // The question, then the run on this thread, as the window hands it to its worker.
    static bool dreheIn(const std::string& ordner, const std::vector<std::string>& namen, bool rechts)
    {
        if (!FrageDrehen(rechts, explorertest::AlsFrage()))
            return false;
        album::Fortgang fortgang;
        DreheDateien90(ordner, namen, rechts, album::Ladeumgebung(), fortgang, wege());
        EXPECT_EQ(fortgang.getan, namen.size());
        return true;
    }
    static Drehwege wege()
    {
        Drehwege w;
        w.fehler = explorertest::AlsMeldung();
        w.frage = explorertest::AlsFrage();
        w.randbloecke = FrageRandbloecke;
        return w;
    }
    static void alt(const std::string& p)
    {
        const timespec zeiten[2] = {{1500000000, 0}, {1500000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), zeiten, 0), 0);
    }
    static long mtime(const std::string& p)
    {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mtim.tv_sec;
    }
};

TEST_F(Drehen90Test, VerlustfreiWieJpegtran)
{
    ASSERT_TRUE(imaging::SaveJPG(*muster(64, 48), pfad("a.jpg"), 90));
    fs::copy_file(pfad("a.jpg"), pfad("orig.jpg"));
    QProcess jpegtran;
    jpegtran.start("jpegtran", QStringList{"-rotate", "90", "-perfect", "-outfile",
                                           QString::fromStdString(pfad("erwartet.jpg")),
                                           QString::fromStdString(pfad("orig.jpg"))});
    ASSERT_TRUE(jpegtran.waitForFinished(testhilfe::kWartefristMs)) << "jpegtran (libjpeg-turbo-progs) is needed";
    ASSERT_EQ(jpegtran.exitCode(), 0);

    alt(pfad("a.jpg"));
    EXPECT_TRUE(drehe({"a.jpg"}, true));
    EXPECT_TRUE(mMeldungen->gezeigt.size() == 1u);  // the question only
    int32_t b = 0, h = 0;
    EXPECT_EQ(pixel(pfad("a.jpg"), &b, &h), pixel(pfad("erwartet.jpg")));
    EXPECT_EQ(b, 48);
    EXPECT_EQ(h, 64);
    EXPECT_NE(mtime(pfad("a.jpg")), 1500000000);  // a new picture, so its thumbnail is made again
}

// An EXIF block with one orientation entry, little- or big-endian.
platform::Bytes exifSegment(bool intel, uint16_t orientierung)
{
    auto u16 = [&](uint16_t v) {
        return intel ? platform::Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}
                     : platform::Bytes{static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    };
    platform::Bytes tiff = intel ? platform::Bytes{'I', 'I'} : platform::Bytes{'M', 'M'};
    auto dazu = [&](const platform::Bytes& b) { tiff.insert(tiff.end(), b.begin(), b.end()); };
    dazu(u16(42));
    dazu(intel ? platform::Bytes{8, 0, 0, 0} : platform::Bytes{0, 0, 0, 8});
    dazu(u16(1));
    dazu(u16(0x0112));
    dazu(u16(3));
    dazu(intel ? platform::Bytes{1, 0, 0, 0} : platform::Bytes{0, 0, 0, 1});
    dazu(u16(orientierung));
    dazu({0, 0, 0, 0, 0, 0});
    platform::Bytes seg = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    seg.insert(seg.end(), tiff.begin(), tiff.end());
    const size_t laenge = seg.size() - 2;
    seg[2] = static_cast<uint8_t>(laenge >> 8);
    seg[3] = static_cast<uint8_t>(laenge);
    return seg;
}

TEST(ExifAufrecht, BeideByteordnungenUndKaputteBloecke)
{
    for (bool intel : {true, false}) {
        platform::Bytes jpeg = {0xFF, 0xD8};
        const auto seg = exifSegment(intel, 6);
        jpeg.insert(jpeg.end(), seg.begin(), seg.end());
        jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0, 2, 0xFF, 0xD9});
        EXPECT_TRUE(SetzeExifAufrecht(jpeg));
        platform::Bytes erwartet = {0xFF, 0xD8};
        const auto s1 = exifSegment(intel, 1);
        erwartet.insert(erwartet.end(), s1.begin(), s1.end());
        erwartet.insert(erwartet.end(), {0xFF, 0xDA, 0, 2, 0xFF, 0xD9});
        EXPECT_EQ(jpeg, erwartet);
        EXPECT_FALSE(SetzeExifAufrecht(jpeg));  // already upright
    }
    // A lying segment length and an IFD offset beyond the block change nothing.
    platform::Bytes kaputt = {0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 'E', 'x'};
    const platform::Bytes vorher = kaputt;
    EXPECT_FALSE(SetzeExifAufrecht(kaputt));
    EXPECT_EQ(kaputt, vorher);
    platform::Bytes weit = {0xFF, 0xD8};
    auto seg = exifSegment(true, 6);
    seg[14] = 0xF0;  // IFD offset far beyond the block
    weit.insert(weit.end(), seg.begin(), seg.end());
    const platform::Bytes weitVorher = weit;
    EXPECT_FALSE(SetzeExifAufrecht(weit));
    EXPECT_EQ(weit, weitVorher);
}

TEST_F(Drehen90Test, GedrehtesFotoStehtAuchLautExifAufrecht)
{
    ASSERT_TRUE(imaging::SaveJPG(*muster(32, 16), pfad("e.jpg"), 90));
    auto bytes = testhilfe::LiesBytes(pfad("e.jpg"));
    const auto seg = exifSegment(true, 6);
    bytes.insert(bytes.begin() + 2, seg.begin(), seg.end());
    testhilfe::SchreibeBytes(pfad("e.jpg"), bytes);
    int32_t b = 0, h = 0;
    const auto vorher = pixel(pfad("e.jpg"), &b, &h);
    EXPECT_EQ(std::pair(b, h), std::pair(16, 32));  // shown upright
    EXPECT_TRUE(drehe({"e.jpg"}, true));
    auto nachher = testhilfe::LiesBytes(pfad("e.jpg"));
    EXPECT_FALSE(SetzeExifAufrecht(nachher));  // the tag reads 1 already
    pixel(pfad("e.jpg"), &b, &h);
    EXPECT_EQ(std::pair(b, h), std::pair(32, 16));  // what was shown, turned right
    EXPECT_TRUE(drehe({"e.jpg"}, false));
    // The blocks are back as the tag showed them; only the smoothing of the colour planes, which
    // now runs along the turned rows, may round a step differently.
    const auto zurueck = pixel(pfad("e.jpg"), &b, &h);
    EXPECT_EQ(std::pair(b, h), std::pair(16, 32));
    ASSERT_EQ(zurueck.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i)
        ASSERT_NEAR(zurueck[i], vorher[i], 3) << i;
}

TEST_F(Drehen90Test, RechtsUndLinksZurueckGleichePixel)
{
    ASSERT_TRUE(imaging::SaveJPG(*muster(32, 16), pfad("a.JPEG"), 85));
    const auto vorher = pixel(pfad("a.JPEG"));
    EXPECT_TRUE(drehe({"a.JPEG"}, true));
    EXPECT_NE(pixel(pfad("a.JPEG")), vorher);
    EXPECT_TRUE(drehe({"a.JPEG"}, false));
    EXPECT_EQ(pixel(pfad("a.JPEG")), vorher);
}

TEST_F(Drehen90Test, JpegMitAngeschnittenemBlockFragtVorDemVerlust)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    ASSERT_TRUE(imaging::SaveJPG(*muster(50, 30), pfad("r.jpg"), 95));
    const auto vorher = testhilfe::LiesBytes(pfad("r.jpg"));
    // Cancelled: the file stays byte for byte, and the turn's failure is named.
    EXPECT_TRUE(drehe({"r.jpg"}, true));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("r.jpg")), vorher);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the question, then the failure
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Das rotieren der JPG ist fehlgeschlagen.");
    // Encoded again by the user's choice: every row and column stays, and it is a new picture.
    dialoge->auswahlen.push_back(0);
    alt(pfad("r.jpg"));
    EXPECT_TRUE(drehe({"r.jpg"}, true));
    album::SetzeDialogdienst(nullptr);
    EXPECT_NE(mtime(pfad("r.jpg")), 1500000000);
    int32_t b = 0, h = 0;
    pixel(pfad("r.jpg"), &b, &h);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(dialoge->auswahlZeilen.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt.size(), 3u);  // the second question only
    EXPECT_EQ(dialoge->auswahlZeilen[0],
              (std::vector<std::string>{"Neu kodieren (Qualität 95, alle Bildpunkte bleiben)",
                                        "Die angeschnittenen Randblöcke abschneiden (verlustfrei, der Rand geht verloren)"}));
    // Cut off by the second choice: the partial blocks that would come to the left edge are gone.
    album::SetzeDialogdienst(dialoge);
    dialoge->auswahlen.push_back(1);
    EXPECT_TRUE(drehe({"r.jpg"}, true));
    album::SetzeDialogdienst(nullptr);
    pixel(pfad("r.jpg"), &b, &h);
    EXPECT_LT(b, 50);
    EXPECT_EQ(b % 8, 0);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(mMeldungen->gezeigt.size(), 4u);  // the third question only
}

TEST_F(Drehen90Test, BitmapUndPngBleibenInIhremFormat)
{
    const auto quelle = Bild(3, 2, [](int32_t x, int32_t y) {
        return Farbe{static_cast<uint8_t>(10 * x), static_cast<uint8_t>(100 + y), 7};
    });
    for (const char* name : {"b.bmp", "p.png", "t.TIF"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(imaging::SpeichereDIB(*quelle, pfad(name), 100));
        const auto kopfVorher = testhilfe::LiesBytes(pfad(name));
        alt(pfad(name));
        EXPECT_TRUE(drehe({name}, true));
        EXPECT_NE(mtime(pfad(name)), 1500000000);  // a new picture, so its thumbnail is made again
        const auto kopfNachher = testhilfe::LiesBytes(pfad(name));
        ASSERT_GE(kopfNachher.size(), 4u);
        EXPECT_TRUE(std::equal(kopfVorher.begin(), kopfVorher.begin() + 2, kopfNachher.begin()));  // same signature

        imaging::cDIBSection gedreht;
        gedreht.CreateFromPicture(imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild);
        ASSERT_EQ(gedreht.Width(), 2);
        ASSERT_EQ(gedreht.Height(), 3);
        // Clockwise: source (x, y) lands at (H - 1 - y, x).
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x)
                EXPECT_EQ(Pixel(gedreht, 1 - y, x), Pixel(*quelle, x, y)) << x << "," << y;

        // Left twice and right twice give the picture back.
        EXPECT_TRUE(drehe({name}, false));
        EXPECT_TRUE(drehe({name}, false));
        EXPECT_TRUE(drehe({name}, true));
        imaging::cDIBSection zurueck;
        zurueck.CreateFromPicture(imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild);
        ASSERT_EQ(zurueck.Width(), 3);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x)
                EXPECT_EQ(Pixel(zurueck, x, y), Pixel(*quelle, x, y));
    }
    // A bitmap's alpha channel is no reason to refuse it: a bitmap is turned as its pixels.
    testhilfe::SchreibeBytes(pfad("halb.bmp"), bitmapMitAlpha(3, 2, 128));
    ASSERT_TRUE(QImage(QString::fromStdString(pfad("halb.bmp"))).hasAlphaChannel());
    EXPECT_TRUE(drehe({"halb.bmp"}, true));
    EXPECT_EQ(QImage(QString::fromStdString(pfad("halb.bmp"))).size(), QSize(2, 3));
    EXPECT_EQ(mMeldungen->gezeigt.size(), 13u);  // questions only
}

TEST_F(Drehen90Test, AbgelehnteDateienBleibenUnveraendert)
{
    std::ofstream(pfad("a.gif")) << "GIF89a....";
    QImage durchsichtig(4, 4, QImage::Format_ARGB32);
    durchsichtig.fill(qRgba(10, 20, 30, 128));
    ASSERT_TRUE(durchsichtig.save(QString::fromStdString(pfad("alpha.png"))));
    const auto alpha = testhilfe::LiesBytes(pfad("alpha.png"));
    std::ofstream(pfad("kaputt.bmp")) << "no bitmap";
    ASSERT_TRUE(imaging::SaveJPG(*muster(16, 16), pfad("nurlesen.jpg"), 90));
    ::chmod(pfad("nurlesen.jpg").c_str(), 0444);
    const auto gif = testhilfe::LiesBytes(pfad("a.gif"));
    const auto kaputt = testhilfe::LiesBytes(pfad("kaputt.bmp"));
    const auto nurlesen = testhilfe::LiesBytes(pfad("nurlesen.jpg"));

    EXPECT_TRUE(drehe({"a.gif", "kaputt.bmp", "nurlesen.jpg", "fehlt.jpg", "alpha.png"}, true));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alpha.png")), alpha);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("a.gif")), gif);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("kaputt.bmp")), kaputt);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("nurlesen.jpg")), nurlesen);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 6u);  // the question and one message per file
    EXPECT_EQ(mMeldungen->gezeigt[4].text, "Das rotieren der JPG ist fehlgeschlagen.");
    EXPECT_EQ(mMeldungen->gezeigt[3].text, "Fehler beim Schreiben der Datei: " + pfad("nurlesen.jpg") +
                                               "\rDie Datei oder ihr Ordner ist schreibgeschützt.");
    EXPECT_FALSE(fs::exists(pfad("fehlt.jpg")));
    EXPECT_EQ(std::distance(fs::directory_iterator(mOrdner), {}), 5);  // no temporary files left
}

// Names the listing found are the user's files, whatever characters they hold: ".." inside a name
// and control characters are turned. Only a name that leads out of the folder is refused, and said.
TEST_F(Drehen90Test, NamenAusDemOrdnerWerdenGedrehtWasHinausfuehrtGenannt)
{
    const std::vector<std::string> namen{"Ferien..Rom.jpg", "..Anfang.jpg", "Tab\tund\x01.jpg", "Ende...bmp"};
    for (const auto& name : namen)
        ASSERT_TRUE(imaging::SpeichereDIB(*muster(32, 16), pfad(name), 90)) << name;
    fs::create_directories(pfad("unter"));
    ASSERT_TRUE(imaging::SaveJPG(*muster(32, 16), pfad("draussen.jpg"), 90));
    const auto draussen = testhilfe::LiesBytes(pfad("draussen.jpg"));
    auto alle = namen;
    alle.push_back("../draussen.jpg");
    alle.push_back("..");
    for (const auto& name : namen)
        fs::rename(pfad(name), pfad("unter/" + name));
    mMeldungen->antworten.push_back("ja");
    EXPECT_TRUE(dreheIn(pfad("unter"), alle, true));
    for (const auto& name : namen) {
        imaging::cDIBSection dib;
        dib.CreateFromPicture(imaging::LadeBildDatei(pfad("unter/" + name), album::Ladeumgebung()).bild);
        EXPECT_EQ(dib.Width(), 16) << name;
        EXPECT_EQ(dib.Height(), 32) << name;
    }
    EXPECT_EQ(testhilfe::LiesBytes(pfad("draussen.jpg")), draussen);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u);  // the question, the two names refused
    EXPECT_EQ(mMeldungen->gezeigt[1].text,
              "Die Datei wurde übergangen, ihr Name nennt keine Datei im Ordner " + pfad("unter/") + ": \"../draussen.jpg\"");
    EXPECT_NE(mMeldungen->gezeigt[2].text.find("\"..\""), std::string::npos);
}

// A full disk: the first failed turn names its reason and asks whether to stop; "ja" leaves the
// later pictures untouched, and no temporary file stays.
TEST_F(Drehen90Test, VollerDatentraegerBietetAbbruchAn)
{
    for (const char* name : {"a.jpg", "b.bmp", "c.jpg"})
        ASSERT_TRUE(imaging::SpeichereDIB(*muster(32, 16), pfad(name), 90)) << name;
    const auto a = testhilfe::LiesBytes(pfad("a.jpg"));
    const auto c = testhilfe::LiesBytes(pfad("c.jpg"));
    platform::SetzeSchreibgrenze(mOrdner, 0);
    album::kern().ProgrammOptionen.Sprache = "englisch";
    mMeldungen->antworten = {"ja", "nein", "ja"};
    ASSERT_TRUE(FrageDrehen(true, explorertest::AlsFrage()));
    album::Fortgang fortgang;
    DreheDateien90(mOrdner, {"a.jpg", "b.bmp", "c.jpg"}, true, album::Ladeumgebung(), fortgang, wege());
    EXPECT_TRUE(fortgang.Angehalten());
    EXPECT_EQ(fortgang.getan, 2u);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Error while writing the file: " + pfad("a.jpg") +
                                               "\rThere is no space left on the disk.\r\rStop the run?");
    EXPECT_EQ(mMeldungen->gezeigt[1].stil, album::Stil::JaNein | album::Stil::Stopp);
    EXPECT_EQ(mMeldungen->gezeigt[2].text.rfind("Error while writing the file: " + pfad("b.bmp"), 0), 0u);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("a.jpg")), a);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("c.jpg")), c);
    for (const auto& e : fs::directory_iterator(mOrdner))
        EXPECT_NE(e.path().filename().string().rfind(".brisora-", 0), 0u) << e.path();
}

// The run tells each file it starts and each it turned, counts the files done, and once stopped
// leaves the next file as it was.
TEST_F(Drehen90Test, GestopptBleibtDieNaechsteDateiWieSieWar)
{
    for (const char* name : {"a.bmp", "b.png", "c.bmp"})
        ASSERT_TRUE(imaging::SpeichereDIB(*muster(8, 4), pfad(name), 90)) << name;
    const auto c = testhilfe::LiesBytes(pfad("c.bmp"));
    album::Fortgang fortgang;
    std::vector<std::string> begonnen, gedreht;
    Drehwege w = wege();
    w.beginnt = [&](const std::string& name, size_t nummer) { begonnen.push_back(name + " " + std::to_string(nummer)); };
    w.gedreht = [&](const std::string& name) {
        gedreht.push_back(name);
        fortgang.halt = gedreht.size() == 2;  // "Abbrechen" while the second file is turned
    };
    DreheDateien90(mOrdner, {"a.bmp", "b.png", "c.bmp"}, true, album::Ladeumgebung(), fortgang, w);
    EXPECT_EQ(begonnen, (std::vector<std::string>{"a.bmp 1", "b.png 2"}));
    EXPECT_EQ(gedreht, (std::vector<std::string>{"a.bmp", "b.png"}));
    EXPECT_EQ(fortgang.gesamt, 3u);
    EXPECT_EQ(fortgang.getan, 2u);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("c.bmp")), c);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Drehen90Test, NeinBeruehrtNichts)
{
    ASSERT_TRUE(imaging::SaveJPG(*muster(16, 16), pfad("a.jpg"), 90));
    const auto vorher = testhilfe::LiesBytes(pfad("a.jpg"));
    EXPECT_FALSE(drehe({"a.jpg"}, false, "nein"));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("a.jpg")), vorher);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Wollen Sie alle ausgewählten Bilder um 90 Grad nach links drehen?");
}

}  // namespace
