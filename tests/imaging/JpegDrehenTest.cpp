// Lossless JPEG turns and flips: every word against jpegtran (pixel-equal), a quarter turn and its
// inverse, the words compared exactly, and the file operation with its failures: nothing happens
// before the start, an unknown word or unreadable file leaves the file, a picture of partial
// blocks is encoded again when the user chooses so, and no temporary file is left behind.

#include <filesystem>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/Testbilder.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"

namespace {

namespace fs = std::filesystem;
using imaging::Drehergebnis;
using imaging::frmGDIPlusRotateJPGLoosless;

class JpegDrehenTest : public testhilfe::AlbumTest {
protected:
    // The decoded pixels of a JPEG file, top row first, with its size.
    static std::vector<uint8_t> pixel(const std::string& datei, int32_t* b = nullptr, int32_t* h = nullptr)
    {
        imaging::cDIBSection dib;
        EXPECT_TRUE(imaging::LoadJPG(dib, datei)) << datei;
        std::vector<uint8_t> aus;
        for (int32_t y = dib.Height() - 1; y >= 0; --y) {
            const uint8_t* zeile = dib.DIBSectionBitsPtr() + size_t(y) * dib.BytesPerScanLine();
            aus.insert(aus.end(), zeile, zeile + 3 * size_t(dib.Width()));
        }
        if (b)
            *b = dib.Width();
        if (h)
            *h = dib.Height();
        return aus;
    }
    // The files of the test's folder (its program folder left aside).
    std::vector<std::string> dateien() const
    {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(mOrdner))
            if (e.is_regular_file())
                namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

TEST(JpegDrehenWort, NurDieGenauenWoerter)
{
    const std::pair<const char*, int32_t> faelle[] = {
        {"JpgTransformRotate90", 13},       {"JpgTransformRotate180", 14},    {"JpgTransformRotate270", 15},
        {"JpgTransformFlipHorizontal", 16}, {"JpgTransformFlipVertical", 17}, {"jpgtransformrotate90", 0},
        {"JpgTransformRotate90 ", 0},       {"", 0},
    };
    for (const auto& [wort, wert] : faelle)
        EXPECT_EQ(frmGDIPlusRotateJPGLoosless::Transformationswert(wort), wert) << wort;
}

TEST_F(JpegDrehenTest, JedesWortWieJpegtran)
{
    if (QStandardPaths::findExecutable(QStringLiteral("jpegtran")).isEmpty())
        GTEST_SKIP() << "jpegtran is not installed";
    const std::pair<const char*, QStringList> faelle[] = {
        {"JpgTransformRotate90", {"-rotate", "90"}},
        {"JpgTransformRotate180", {"-rotate", "180"}},
        {"JpgTransformRotate270", {"-rotate", "270"}},
        {"JpgTransformFlipHorizontal", {"-flip", "horizontal"}},
        {"JpgTransformFlipVertical", {"-flip", "vertical"}},
    };
    frmGDIPlusRotateJPGLoosless gdi;
    gdi.Form_Load();
    ASSERT_TRUE(gdi.GdiPlusStarted);
    testbilder::SchreibeJpeg(pfad("orig.jpg"), 64, 48);
    for (const auto& [wort, schalter] : faelle) {
        fs::copy_file(pfad("orig.jpg"), pfad("a.jpg"), fs::copy_options::overwrite_existing);
        QProcess jpegtran;
        jpegtran.start(QStringLiteral("jpegtran"),
                       QStringList(schalter) << "-perfect" << "-outfile" << QString::fromStdString(pfad("soll.jpg"))
                                             << QString::fromStdString(pfad("orig.jpg")));
        ASSERT_TRUE(jpegtran.waitForFinished(testhilfe::kWartefristMs));
        ASSERT_EQ(jpegtran.exitCode(), 0) << wort;
        ASSERT_EQ(gdi.SaveAsRotatedJpgLossless(wort, "a.jpg", mOrdner), Drehergebnis::Gedreht) << wort;
        EXPECT_EQ(pixel(pfad("a.jpg")), pixel(pfad("soll.jpg"))) << wort;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(dateien(), (std::vector<std::string>{"a.jpg", "orig.jpg", "soll.jpg"}));
}

TEST_F(JpegDrehenTest, RechtsUndLinksZurueckBytegleichePixel)
{
    testbilder::SchreibeJpeg(pfad("a.jpg"), 48, 32);
    const auto vorher = pixel(pfad("a.jpg"));
    const auto bytes = testhilfe::LiesBytes(pfad("a.jpg"));
    const auto rechts = imaging::TransformJpg(bytes, 13);
    ASSERT_TRUE(rechts);
    const auto zurueck = imaging::TransformJpg(*rechts, 15);
    ASSERT_TRUE(zurueck);
    testhilfe::SchreibeBytes(pfad("b.jpg"), *zurueck);
    EXPECT_EQ(pixel(pfad("b.jpg")), vorher);
    EXPECT_FALSE(imaging::TransformJpg(bytes, 0));  // no transformation is no success
}

TEST_F(JpegDrehenTest, VorDemStartUndBeiFehlernBleibtDieDatei)
{
    testbilder::SchreibeJpeg(pfad("a.jpg"), 64, 48);
    const auto vorher = testhilfe::LiesBytes(pfad("a.jpg"));
    frmGDIPlusRotateJPGLoosless gdi;
    EXPECT_EQ(gdi.SaveAsRotatedJpgLossless("JpgTransformRotate90", "a.jpg", mOrdner), Drehergebnis::NichtGestartet);
    gdi.Form_Load();
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0, 2});
    // A photo of a few hundred bytes whose frame header declares 4000 × 4000 pixels: the turn would
    // take the coefficients of the whole declared picture.
    testbilder::SchreibeJpeg(pfad("luege.jpg"), 8, 8);
    auto luege = testhilfe::LiesBytes(pfad("luege.jpg"));
    for (size_t i = 2; i + 9 < luege.size(); i += 2 + (luege[i + 2] << 8 | luege[i + 3]))
        if (luege[i + 1] == 0xC0) {
            luege[i + 5] = luege[i + 7] = 4000 >> 8;
            luege[i + 6] = luege[i + 8] = 4000 & 0xFF;
            break;
        }
    testhilfe::SchreibeBytes(pfad("luege.jpg"), luege);
    const std::pair<const char*, const char*> fehler[] = {
        {"jpgtransformrotate90", "a.jpg"},
        {"JpgTransformRotate90", "kaputt.jpg"},
        {"JpgTransformRotate90", "fehlt.jpg"},
        {"JpgTransformRotate90", "luege.jpg"},
    };
    for (const auto& [wort, datei] : fehler)
        EXPECT_EQ(gdi.SaveAsRotatedJpgLossless(wort, datei, mOrdner), Drehergebnis::Drehfehler) << wort << " " << datei;
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller reports the result
    EXPECT_EQ(testhilfe::LiesBytes(pfad("a.jpg")), vorher);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("luege.jpg")), luege);
    EXPECT_EQ(dateien(), (std::vector<std::string>{"a.jpg", "kaputt.jpg", "luege.jpg"}));
    gdi.Form_Unload();
    EXPECT_FALSE(gdi.GdiPlusStarted);
}

TEST_F(JpegDrehenTest, AngeschnitteneBloeckeWerdenNachWahlNeuKodiert)
{
    // 50 x 30 in 8 x 8 blocks: the last column and row of blocks are partial.
    testbilder::SchreibeJpeg(pfad("r.jpg"), 50, 30);
    int32_t b0 = 0, h0 = 0;
    const auto vorher = pixel(pfad("r.jpg"), &b0, &h0);
    std::vector<std::string> gefragt;
    const imaging::Randblockwahl neuKodieren = [&](const std::string& datei) {
        gefragt.push_back(datei);
        return imaging::Randbloecke::NeuKodieren;
    };
    frmGDIPlusRotateJPGLoosless gdi;
    gdi.Form_Load();
    ASSERT_EQ(gdi.SaveAsRotatedJpgLossless("JpgTransformRotate270", "r.jpg", mOrdner, neuKodieren),
              Drehergebnis::Gedreht);
    EXPECT_EQ(gefragt, std::vector<std::string>{pfad("r.jpg")});
    int32_t b = 0, h = 0;
    const auto nachher = pixel(pfad("r.jpg"), &b, &h);
    EXPECT_EQ(std::pair(b, h), std::pair(30, 50));
    // Counter-clockwise: the top-right pixel comes to the top left; encoded again, so close only.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(nachher[k], vorher[3 * (b0 - 1) + k], 12);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the user chose it: nothing to tell afterwards
    EXPECT_EQ(dateien(), (std::vector<std::string>{"r.jpg"}));
}

}  // namespace
