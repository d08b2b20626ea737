// The AVI maker: the file our writer makes (read back chunk by chunk, and by ffprobe and ffmpeg
// where installed), the conversion of the explorer's selection, the format check of the frame
// list, and videos that are refused or fail without leaving a file.

#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "BmpDateien.h"
#include "Riff.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "platform/Bilddateien.h"
#include "platform/Fensterpost.h"
#include "support/Jobhalt.h"
#include "support/WarteBis.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/print/AviMacher.h"
#include "tools/print/AviSchreiber.h"
#include "tools/print/cDib.h"

namespace avitest {

// The maker's commands run to their end: each works beside the window and says its result in a
// continuation, which the test waits for.
template <class T, class Starte>
T Fortsetzung(Starte starte)
{
    auto ende = std::make_shared<std::optional<T>>();
    starte([ende](T t) { *ende = std::move(t); });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
    return ende->value_or(T{});
}
inline album::Ergebnis<bool> FuegeHinzu(druck::AviMacher& m, const std::string& pfad)
{
    return Fortsetzung<album::Ergebnis<bool>>([&](auto danach) { m.FuegeHinzu(pfad, danach); });
}
inline album::Ergebnis<bool> SchreibeVideo(druck::AviMacher& m, const std::string& ziel, druck::Kompression k)
{
    return Fortsetzung<album::Ergebnis<bool>>([&](auto danach) { m.SchreibeVideo(ziel, k, danach); });
}
inline album::Nachrichten Umwandlung(druck::AviMacher& m, const std::string& ordner,
                                     const std::vector<druck::Explorereintrag>& eintraege)
{
    return Fortsetzung<album::Nachrichten>([&](auto danach) { m.Timer1_Timer(ordner, eintraege, danach); });
}
inline album::Nachrichten Schreibbefehl(druck::AviMacher& m, const std::string& ordner)
{
    return Fortsetzung<album::Nachrichten>([&](auto danach) { m.cmdWriteAVI_Click(ordner, danach); });
}

}  // namespace avitest

namespace avimachertest {

namespace fs = std::filesystem;
using drucktest::Chunk;
using drucktest::U16;
using drucktest::U32;
using explorertest::Farbe;

Farbe farbe(int32_t x, int32_t y, int k)
{
    return {static_cast<uint8_t>(7 * x + k), static_cast<uint8_t>(11 * y), static_cast<uint8_t>(50 + 40 * k)};
}

// Runs a tool and gives its standard output; nullopt when the tool is not installed.
std::optional<QByteArray> werkzeug(const char* name, const QStringList& argumente)
{
    const QString programm = QStandardPaths::findExecutable(name);
    if (programm.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(testhilfe::kWartefristMs));
    EXPECT_EQ(p.exitCode(), 0);
    // Warnings too: they show index or size mistakes that still decode.
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
    return p.readAllStandardOutput();
}

class AviMacherTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        album::kern().Programmpfad = mOrdner;
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
    }
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    // A 24-bit bitmap of frame k.
    std::string bitmap(const std::string& name, int32_t b, int32_t h, int k)
    {
        const auto dib = explorertest::Bild(b, h, [k](int32_t x, int32_t y) { return farbe(x, y, k); });
        platform::SavePicture(*dib->Picture(), pfad(name));
        return pfad(name);
    }
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

// The frames of the list, read back from the file chunk by chunk: headers, format block, frame
// order and index.
TEST_F(AviMacherTest, UncompressedVideoKeepsHeadersFormatBlockAndFrameOrder)
{
    druck::AviMacher m;
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(avitest::FuegeHinzu(m, bitmap("f" + std::to_string(k) + ".bmp", 5, 3, k)).wert);
    EXPECT_TRUE(avitest::FuegeHinzu(m, pfad("f1.bmp")).wert);  // the same path twice is allowed
    m.txtFPS = 12;
    ASSERT_TRUE(avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine).wert);
    EXPECT_EQ(m.lblStatus, "Fertig!");

    const auto datei = testhilfe::LiesBytes(pfad("v.avi"));
    const auto riff = drucktest::LiesChunks(datei, 0, datei.size());
    ASSERT_EQ(riff.size(), 1u);
    EXPECT_EQ(riff[0].liste, "AVI ");
    EXPECT_EQ(U32(datei, 4) + 8, datei.size());
    const Chunk* avih = drucktest::Finde(riff, "avih");
    const Chunk* strh = drucktest::Finde(riff, "strh");
    const Chunk* strf = drucktest::Finde(riff, "strf");
    const Chunk* movi = drucktest::Finde(riff, "movi");
    const Chunk* idx1 = drucktest::Finde(riff, "idx1");
    ASSERT_TRUE(avih && strh && strf && movi && idx1);
    druck::cDib erstes;
    ASSERT_TRUE(erstes.CreateFromFile(pfad("f0.bmp")));
    const uint32_t groesse = static_cast<uint32_t>(erstes.SizeImage());
    EXPECT_EQ(groesse, 48u);
    EXPECT_EQ(U32(avih->daten, 0), 83333u);  // microseconds a frame at 12 frames a second
    EXPECT_EQ(U32(avih->daten, 12), 0x10u);  // has an index
    EXPECT_EQ(U32(avih->daten, 16), 4u);
    EXPECT_EQ(U32(avih->daten, 24), 1u);
    EXPECT_EQ(U32(avih->daten, 32), 5u);
    EXPECT_EQ(U32(avih->daten, 36), 3u);
    EXPECT_EQ(std::string(strh->daten.begin(), strh->daten.begin() + 4), "vids");
    EXPECT_EQ(U32(strh->daten, 4), 0u);    // no handler: uncompressed
    EXPECT_EQ(U32(strh->daten, 20), 1u);   // scale
    EXPECT_EQ(U32(strh->daten, 24), 12u);  // rate
    EXPECT_EQ(U32(strh->daten, 32), 4u);   // length
    EXPECT_EQ(U32(strh->daten, 36), groesse);
    EXPECT_EQ(U16(strh->daten, 52), 5u);  // rcFrame right and bottom
    EXPECT_EQ(U16(strh->daten, 54), 3u);
    EXPECT_EQ(strf->daten, std::vector<uint8_t>(erstes.PointerToBitmapInfo(),
                                                erstes.PointerToBitmapInfo() + erstes.SizeBitmapInfo()));

    const int reihenfolge[] = {0, 1, 2, 1};
    ASSERT_EQ(movi->kinder.size(), 4u);
    ASSERT_EQ(idx1->daten.size(), 4u * 16);
    for (size_t i = 0; i < 4; ++i) {
        druck::cDib bild;
        ASSERT_TRUE(bild.CreateFromFile(pfad("f" + std::to_string(reihenfolge[i]) + ".bmp")));
        EXPECT_EQ(movi->kinder[i].code, "00db");
        EXPECT_EQ(movi->kinder[i].daten, std::vector<uint8_t>(bild.PointerToBits(), bild.PointerToBits() + bild.SizeImage()))
            << i;
        EXPECT_EQ(std::string(idx1->daten.begin() + 16 * i, idx1->daten.begin() + 16 * i + 4), "00db");
        EXPECT_EQ(U32(idx1->daten, 16 * i + 4), 0x10u);  // key frame
        EXPECT_EQ(U32(idx1->daten, 16 * i + 8), movi->kinder[i].offset - (movi->offset + 8));
        EXPECT_EQ(U32(idx1->daten, 16 * i + 12), groesse);
    }
}

TEST_F(AviMacherTest, FfmpegDecodesEveryUncompressedFramePixelForPixel)
{
    druck::AviMacher m;
    constexpr int32_t b = 33, h = 17;  // rows with fill bytes
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(avitest::FuegeHinzu(m, bitmap("f" + std::to_string(k) + ".bmp", b, h, k)).wert);
    m.txtFPS = 7;
    ASSERT_TRUE(avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine).wert);
    const auto probe = werkzeug("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                            "stream=codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames",
                                            "-of", "default=noprint_wrappers=1", QString::fromStdString(pfad("v.avi"))});
    if (!probe)
        GTEST_SKIP() << "ffprobe is not installed";
    EXPECT_EQ(probe->toStdString(), "codec_name=rawvideo\nwidth=33\nheight=17\npix_fmt=bgr24\nr_frame_rate=7/1\n"
                                    "nb_read_frames=3\n");
    const auto roh = werkzeug("ffmpeg", {"-v", "warning", "-i", QString::fromStdString(pfad("v.avi")), "-f", "rawvideo",
                                         "-pix_fmt", "bgr24", "-"});
    ASSERT_TRUE(roh);
    ASSERT_EQ(roh->size(), 3 * b * h * 3);
    for (int k = 0; k < 3; ++k)
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < b; ++x) {
                const auto* p = reinterpret_cast<const uint8_t*>(roh->constData()) + ((k * h + y) * b + x) * 3;
                ASSERT_EQ((Farbe{p[0], p[1], p[2]}), farbe(x, y, k)) << k << " " << x << " " << y;
            }
}

TEST_F(AviMacherTest, MotionJpegFramesDecodeCloseToTheirBitmaps)
{
    druck::AviMacher m;
    constexpr int32_t b = 64, h = 48;
    const auto flaeche = [](int32_t, int32_t, int k) { return Farbe{static_cast<uint8_t>(40 * k), 128, 200}; };
    for (int k = 0; k < 3; ++k) {
        const auto dib = explorertest::Bild(b, h, [&](int32_t x, int32_t y) { return flaeche(x, y, k); });
        platform::SavePicture(*dib->Picture(), pfad("m" + std::to_string(k) + ".bmp"));
        ASSERT_TRUE(avitest::FuegeHinzu(m, pfad("m" + std::to_string(k) + ".bmp")).wert);
    }
    ASSERT_TRUE(avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::MotionJpeg).wert);
    const auto datei = testhilfe::LiesBytes(pfad("v.avi"));
    const auto riff = drucktest::LiesChunks(datei, 0, datei.size());
    const Chunk* movi = drucktest::Finde(riff, "movi");
    const Chunk* strh = drucktest::Finde(riff, "strh");
    ASSERT_TRUE(movi && strh);
    EXPECT_EQ(U32(strh->daten, 4), druck::Fourcc("MJPG"));
    ASSERT_EQ(movi->kinder.size(), 3u);
    for (const Chunk& c : movi->kinder) {
        EXPECT_EQ(c.code, "00dc");
        ASSERT_GE(c.daten.size(), 2u);
        EXPECT_EQ(c.daten[0], 0xFF);  // a JPEG stream's start marker
        EXPECT_EQ(c.daten[1], 0xD8);
        EXPECT_EQ(c.daten[c.daten.size() - 2], 0xFF);  // and its end marker
        EXPECT_EQ(c.daten.back(), 0xD9);
    }
    // Errors only: ffmpeg warns of a missing end marker while probing any Motion JPEG stream, its
    // own included, and of the JPEG colour range when converting.
    const auto roh = werkzeug("ffmpeg", {"-v", "error", "-i", QString::fromStdString(pfad("v.avi")), "-f", "rawvideo",
                                         "-pix_fmt", "bgr24", "-"});
    if (!roh)
        GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_EQ(roh->size(), 3 * b * h * 3);
    for (int k = 0; k < 3; ++k) {
        const auto* p = reinterpret_cast<const uint8_t*>(roh->constData()) + ((k * h + h / 2) * b + b / 2) * 3;
        EXPECT_TRUE(explorertest::Nahe({p[0], p[1], p[2]}, flaeche(0, 0, k), 6)) << k;
    }
}

TEST_F(AviMacherTest, ConvertedNames)
{
    EXPECT_EQ(druck::UmgewandelterName("Urlaub.jpg"), "Urlaub.bmp");
    EXPECT_EQ(druck::UmgewandelterName("Urlaub.jpeg"), "Urlaub.jbmp");
    EXPECT_EQ(druck::UmgewandelterName("a.gif"), "a.bmp");
}

TEST_F(AviMacherTest, ConversionTakesTheSelectedPicturesInNameOrder)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    const std::string ordner = mOrdner + "fotos/";
    fs::create_directories(ordner);
    const auto jpeg = explorertest::Bild(16, 8, [](int32_t x, int32_t y) { return farbe(x, y, 1); });
    ASSERT_TRUE(imaging::SaveJPG(*jpeg, ordner + "b.jpg", 95));
    ASSERT_TRUE(imaging::SaveJPG(*jpeg, ordner + "nicht.jpg", 95));
    const auto gif = explorertest::Bild(16, 8, [](int32_t x, int32_t y) { return farbe(x, y, 2); });
    ASSERT_TRUE(imaging::SpeichereDIB(*gif, ordner + "a.bmp", 0));
    fs::rename(ordner + "a.bmp", ordner + "a.gif");  // a bitmap under a GIF name: the loader reads it by content
    const auto gross = explorertest::Bild(20, 8, [](int32_t x, int32_t y) { return farbe(x, y, 0); });
    ASSERT_TRUE(imaging::SaveJPG(*gross, ordner + "c.jpg", 95));
    ASSERT_TRUE(imaging::SaveJPG(*gross, ordner + "d.jpeg", 95));
    ASSERT_TRUE(imaging::SpeichereDIB(*gif, ordner + "x.png", 0));
    // What an earlier opening left in the working folder goes; a sub-folder stays.
    fs::create_directories(druck::AviMacher::Arbeitsordner() + "bleibt");
    testhilfe::SchreibeBytes(druck::AviMacher::Arbeitsordner() + "alt.bmp", {'B', 'M'});

    druck::AviMacher m;
    m.Form_Load();
    EXPECT_FALSE(m.cmdWriteAVIEnabled);
    const album::Nachrichten nachrichten =
        avitest::Umwandlung(m, ordner, {{"b.jpg", true}, {"nicht.jpg", false}, {"a.gif", true}, {"x.png", true},
                                {"c.jpg", true}, {"d.jpeg", true}, {"../../weg.jpg", true}});
    const std::string temp = druck::AviMacher::Arbeitsordner();
    EXPECT_EQ(m.lstDIBList, (std::vector<std::string>{temp + "a.bmp", temp + "b.bmp"}));
    EXPECT_EQ(m.Fortschritt, 100);
    EXPECT_TRUE(m.cmdWriteAVIEnabled);
    EXPECT_TRUE(fs::is_directory(temp + "bleibt"));
    EXPECT_FALSE(fs::exists(temp + "alt.bmp"));
    EXPECT_FALSE(fs::exists(mOrdner + "weg.bmp"));
    ASSERT_EQ(nachrichten.size(), 3u);
    EXPECT_EQ(nachrichten[0].text, "This filetype is not supported." + ordner + "x.png");
    EXPECT_EQ(nachrichten[0].titel, "Error");
    EXPECT_EQ(nachrichten[0].stil, album::Stil::Stopp);
    EXPECT_EQ(nachrichten[1].text, "This filetype is not supported." + ordner + "../../weg.jpg");
    // c.jpg and d.jpeg, 20 pixels wide, are refused by the size of a.gif, the first in name order:
    // named together, once, after the conversion.
    EXPECT_EQ(nachrichten[2], (album::Nachricht{"These pictures were not added to the video because their format "
                                                "differs from the first picture's:\n"
                                                "c.jpg: different size (20 x 8 instead of 16 x 8 pixels)\n"
                                                "d.jpeg: different size (20 x 8 instead of 16 x 8 pixels)",
                                                album::Stil::Information, "Brisora"}));
    // One added alone (the open dialog's way) is named with its reason too.
    const auto einzeln = avitest::FuegeHinzu(m, temp + "c.bmp");
    EXPECT_FALSE(einzeln.wert);
    EXPECT_EQ(einzeln.nachrichten,
              (album::Nachrichten{{"The picture does not fit the video: " + temp +
                                       "c.bmp – different size (20 x 8 instead of 16 x 8 pixels)",
                                   album::Stil::Information, "Brisora"}}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the window shows them
    druck::cDib b;
    ASSERT_TRUE(b.CreateFromFile(temp + "b.bmp"));
    EXPECT_EQ(b.BitCount(), 24);

    // Nothing selected converts nothing.
    m.cmdClearList_Click();
    EXPECT_TRUE(avitest::Umwandlung(m, ordner, {{"b.jpg", false}}).empty());
    EXPECT_TRUE(m.lstDIBList.empty());
    EXPECT_FALSE(m.cmdWriteAVIEnabled);
}

// A conversion the user stops ends there: no picture is converted or added after the stop, and no
// further job (and progress window) starts.
TEST_F(AviMacherTest, AStoppedReadOfABitmapEndsTheConversion)
{
    const std::string ordner = mOrdner + "fotos/";
    fs::create_directories(ordner);
    for (int k = 0; k < 3; ++k)
        bitmap("fotos/" + std::string(1, static_cast<char>('a' + k)) + ".bmp", 4, 4, k);
    druck::AviMacher m;
    album::Nachrichten nachrichten;
    {
        const testhilfe::Jobhalt halt;
        nachrichten = avitest::Umwandlung(m, ordner, {{"a.bmp", true}, {"b.bmp", true}, {"c.bmp", true}});
        EXPECT_EQ(halt.Gestartet().size(), 1u);
    }
    EXPECT_TRUE(nachrichten.empty());
    EXPECT_TRUE(m.lstDIBList.empty());
    EXPECT_TRUE(fs::is_empty(druck::AviMacher::Arbeitsordner()));
    EXPECT_FALSE(m.cmdWriteAVIEnabled);
}

TEST_F(AviMacherTest, WritingAsksNameThenCompressionAndACancelWritesNothing)
{
    druck::AviMacher m;
    ASSERT_TRUE(avitest::FuegeHinzu(m, bitmap("f.bmp", 4, 4, 0)).wert);
    testhilfe::SchreibeBytes(pfad("alt.avi"), {'a', 'l', 't'});
    mDialoge->dateien = {pfad("alt.avi"), pfad("neu")};
    mDialoge->auswahlen = {std::nullopt, 1};
    EXPECT_TRUE(avitest::Schreibbefehl(m, mOrdner).empty());
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alt.avi")), (std::vector<uint8_t>{'a', 'l', 't'}));
    EXPECT_TRUE(avitest::Schreibbefehl(m, mOrdner).empty());
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 2u);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].titel, "Dateiname zum Speichern des AVI");
    EXPECT_EQ(mDialoge->dateiAnfragen[0].name, "MyAVI.avi");
    EXPECT_EQ(mDialoge->auswahlZeilen[0],
              (std::vector<std::string>{"Volle Einzelbilder (unkomprimiert)", "Motion JPEG"}));
    // A name without an ending gets ".avi"; the second choice is Motion JPEG.
    const auto datei = testhilfe::LiesBytes(pfad("neu.avi"));
    const auto riff = drucktest::LiesChunks(datei, 0, datei.size());
    ASSERT_TRUE(drucktest::Finde(riff, "strh"));
    EXPECT_EQ(U32(drucktest::Finde(riff, "strh")->daten, 4), druck::Fourcc("MJPG"));
    EXPECT_EQ(m.lblStatus, "Fertig!");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(AviMacherTest, FailedVideosLeaveTheOldFileAndNoPartialOne)
{
    const auto nurAlt = [&] {
        for (const auto& e : fs::directory_iterator(mOrdner))
            EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
        EXPECT_EQ(testhilfe::LiesBytes(pfad("v.avi")), (std::vector<uint8_t>{'a', 'l', 't'}));
    };
    testhilfe::SchreibeBytes(pfad("v.avi"), {'a', 'l', 't'});
    druck::AviMacher m;
    ASSERT_TRUE(avitest::FuegeHinzu(m, bitmap("a.bmp", 4, 4, 0)).wert);
    ASSERT_TRUE(avitest::FuegeHinzu(m, bitmap("b.bmp", 4, 4, 1)).wert);

    // A later frame deleted since it was added: the video stops instead of repeating a frame.
    fs::remove(pfad("b.bmp"));
    const auto fehlt = avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine);
    EXPECT_FALSE(fehlt.wert);
    EXPECT_EQ(fehlt.nachrichten,
              (album::Nachrichten{{"File does not exist:\r\n" + pfad("b.bmp"), album::Stil::Stopp, "Brisora"},
                                  {"Beim schreiben der Datei ist ein Fehler aufgetreten.", album::Stil::Information, "Brisora"}}));
    nurAlt();

    // A later frame replaced by one of another size.
    bitmap("b.bmp", 8, 4, 1);
    EXPECT_FALSE(avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::MotionJpeg).wert);
    nurAlt();

    // The first frame gone.
    fs::remove(pfad("a.bmp"));
    const auto erstes = avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine);
    EXPECT_FALSE(erstes.wert);
    ASSERT_EQ(erstes.nachrichten.size(), 2u);
    EXPECT_EQ(erstes.nachrichten[1].text, "Laden es ersten Bitmaps gescheitert!");
    EXPECT_EQ(erstes.nachrichten[1].stil, album::Stil::Ausrufezeichen);
    nurAlt();

    // A target we may not write is refused, not replaced.
    bitmap("a.bmp", 4, 4, 0);
    bitmap("b.bmp", 4, 4, 1);
    fs::permissions(pfad("v.avi"), fs::perms::owner_read);
    EXPECT_EQ(avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine).nachrichten.size(), 1u);
    nurAlt();
    fs::permissions(pfad("v.avi"), fs::perms::owner_read | fs::perms::owner_write);

    // Stopped by the user: the old file stays, and there is nothing to say.
    album::haken().Nebenher = [](std::string, album::Arbeit arbeit, album::Danach danach) {
        album::Fortgang fortgang;
        fortgang.halt = true;
        arbeit(fortgang);
        platform::PosteAnFenster([danach] { danach({}); });
    };
    const auto gestoppt = avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine);
    EXPECT_FALSE(gestoppt.wert);
    EXPECT_TRUE(gestoppt.nachrichten.empty());
    nurAlt();
    album::haken().Nebenher = album::Haken().Nebenher;
}

TEST_F(AviMacherTest, VideosOverOneGigabyteAreRefusedBeforeWriting)
{
    druck::AviMacher m;
    // 2000 × 2000 pixels of 24 bits: 12 000 000 bytes a frame, so 90 frames pass 1 GB.
    ASSERT_TRUE(avitest::FuegeHinzu(m, bitmap("gross.bmp", 2000, 2000, 0)).wert);
    m.lstDIBList.assign(90, pfad("gross.bmp"));
    const auto gross = avitest::SchreibeVideo(m, pfad("v.avi"), druck::Kompression::Keine);
    EXPECT_FALSE(gross.wert);
    EXPECT_FALSE(fs::exists(pfad("v.avi")));
    ASSERT_EQ(gross.nachrichten.size(), 1u);
    EXPECT_EQ(gross.nachrichten[0].text.rfind("Das Video wäre größer als 1 GB", 0), 0u);
    EXPECT_LE(druck::AviSchreiber::Dateigroesse(40, 89, 12000000), druck::AviSchreiber::kGroessteDatei);
}

TEST_F(AviMacherTest, TheWriterStopsAtTheLimitOfAviFiles)
{
    // Frames whose size is known only once written (compressed ones) are checked as they come.
    FILE* leer = std::fopen("/dev/null", "wb");
    ASSERT_NE(leer, nullptr);
    druck::AviStrom strom{.breite = 1, .hoehe = 1, .format = std::vector<uint8_t>(40)};
    druck::AviSchreiber avi(fileno(leer), strom);
    ASSERT_TRUE(avi.Beginne());
    const std::vector<uint8_t> bild(size_t{64} << 20);
    int geschrieben = 0;
    while (avi.SchreibeBild(bild.data(), bild.size()))
        ++geschrieben;
    std::fclose(leer);
    EXPECT_TRUE(avi.ZuGross());
    EXPECT_EQ(geschrieben, 15);
}

// The writer's bytes for a small stream, uncompressed frames of odd and even length and one frame
// from an encoder, against a fingerprint of the file's bytes: a faster way of writing the same file
// must not change a byte of it (the layout itself is checked chunk by chunk and by ffprobe above).
TEST_F(AviMacherTest, TheWriterKeepsItsBytes)
{
    const std::string ziel = pfad("klein.avi");
    FILE* datei = std::fopen(ziel.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    std::vector<uint8_t> format(40);
    for (size_t i = 0; i < format.size(); ++i)
        format[i] = static_cast<uint8_t>(3 * i + 1);
    druck::AviStrom strom{.breite = 3, .hoehe = 1, .bilderJeSekunde = 25, .puffergroesse = 9, .format = format};
    druck::AviSchreiber avi(fileno(datei), strom);
    const std::vector<uint8_t> ungerade{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<uint8_t> gerade{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_TRUE(avi.Beginne() && avi.SchreibeBild(ungerade.data(), ungerade.size()) &&
                avi.SchreibeBild(gerade.data(), gerade.size()) && avi.SchreibeBildDurch([](int fd) {
                    return ::write(fd, "abc", 3) == 3;
                }) && avi.SchreibeBild(ungerade.data(), ungerade.size()) && avi.Beende());
    std::fclose(datei);
    uint64_t fnv = 14695981039346656037ull;
    const auto bytes = testhilfe::LiesBytes(ziel);
    for (const auto b : bytes)
        fnv = (fnv ^ static_cast<uint8_t>(b)) * 1099511628211ull;
    EXPECT_EQ(bytes.size(), 362u);
    EXPECT_EQ(fnv, 15956305922960868365ull);
}

}  // namespace avimachertest

using namespace avimachertest;

// The converted bitmaps (36 MB for a 12-megapixel photo) go when the maker's run ends; what a run
// that was cut off left goes at the next start. Other files in the working folder stay.
TEST_F(AviMacherTest, UmgewandelteBitmapsGehenAmEndeDesLaufs)
{
    const std::string ordner = mOrdner + "fotos/";
    fs::create_directories(ordner);
    const auto jpeg = explorertest::Bild(16, 8, [](int32_t x, int32_t y) { return farbe(x, y, 1); });
    ASSERT_TRUE(imaging::SaveJPG(*jpeg, ordner + "b.jpg", 95));
    ASSERT_TRUE(imaging::SaveJPG(*jpeg, ordner + "c.jpg", 95));
    const std::string temp = druck::AviMacher::Arbeitsordner();
    {
        druck::AviMacher m;
        m.Form_Load();
        EXPECT_TRUE(avitest::Umwandlung(m, ordner, {{"b.jpg", true}, {"c.jpg", true}}).empty());
        ASSERT_EQ(m.lstDIBList.size(), 2u);
        testhilfe::SchreibeBytes(temp + "notiz.txt", {'n'});  // put there by hand after the conversion
        ASSERT_TRUE(avitest::SchreibeVideo(m, mOrdner + "film.avi", druck::Kompression::Keine).wert);
    }
    EXPECT_FALSE(fs::exists(temp + "b.bmp"));
    EXPECT_FALSE(fs::exists(temp + "c.bmp"));
    EXPECT_TRUE(fs::exists(temp + "notiz.txt"));
    EXPECT_TRUE(fs::exists(mOrdner + "film.avi"));

    // A run killed before its end: the next start removes the bitmaps, nothing else.
    testhilfe::SchreibeBytes(temp + "b.bmp", {'B', 'M'});
    testhilfe::SchreibeBytes(temp + "Urlaub.jbmp", {'B', 'M'});
    fs::create_directories(temp + "alt.bmp");
    druck::AviMacher::RaeumeArbeitsordnerAuf();
    EXPECT_FALSE(fs::exists(temp + "b.bmp"));
    EXPECT_FALSE(fs::exists(temp + "Urlaub.jbmp"));
    EXPECT_TRUE(fs::is_directory(temp + "alt.bmp"));
    EXPECT_TRUE(fs::exists(temp + "notiz.txt"));
}
