// The stitching run on pictures cut from one scene, read through an injected loader so that the
// pixels stay exact: seams found, pixel-equal copies where nothing is blended, the 360° closing
// piece and its repeated columns, the save run's size and restored records, the snapshot file,
// and refused or stopped runs with their messages.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/JpegDatei.h"
#include "support/Fadenzahl.h"
#include "support/TestUmgebung.h"
#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Panoramamacher.h"
#include "tools/panorama/Zuschnitt.h"

namespace {

using panotest::Px;
using panowerk::Laufbericht;
using E = Laufbericht::Ergebnis;

class Lauf : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mMacher = std::make_unique<panowerk::Panoramamacher>(mOrdner);
        std::filesystem::create_directories(mMacher->PanoTemp());
        mMacher->LadeBild = [this](imaging::cDIBSection& d, const std::string& p) {
            const auto it = mBilder.find(p);
            if (it == mBilder.end())
                return false;
            panotest::Kopiere(*it->second, d);
            return true;
        };
    }
    // Picture i cut from the scene at column abstaende[i]; its working and full-size copies are the cut.
    void Reihe(const std::vector<int32_t>& abstaende, int32_t breite = 267, int32_t hoehe = 200)
    {
        mMacher->ListBilder.clear();
        mMacher->Quelle.clear();
        for (size_t i = 0; i < abstaende.size(); ++i) {
            const std::string quelle = "/fotos/bild" + std::to_string(i) + ".jpg";
            std::shared_ptr<imaging::cDIBSection> bild = mSzene.Ausschnitt(abstaende[i], 20, breite, hoehe);
            mBilder[mMacher->GetTempFile(quelle, 0)] = bild;
            mBilder[mMacher->GetTempFile(quelle, 1)] = bild;
            mMacher->ListBilder.push_back(quelle);
            panowerk::tPanoQuelle q;
            q.BreiteOriginal = q.BreiteArbeit = breite;
            q.HoeheOriginal = q.HoeheArbeit = hoehe;
            q.Quelldatei = quelle;
            mMacher->Quelle.push_back(q);
        }
    }
    // The box's pixel, blue/green/red bytes of its 32-bit surface as it was at the last `Abbild`.
    void Abbild() { mAbbild = mMacher->Picture3.Image(); }
    uint8_t Box(int32_t x, int32_t y, int k) const { return mAbbild->bitmap->Ansicht().Zeile(y)[4 * x + k]; }
    // The picture's pixel at (x, y) counted from the top.
    static uint8_t Oben(const imaging::cDIBSection& d, int32_t x, int32_t y, int k)
    {
        return Px(d, x, d.Height() - 1 - y, k);
    }

    panotest::Szene mSzene{1200, 260};
    std::map<std::string, std::shared_ptr<imaging::cDIBSection>> mBilder;
    std::unique_ptr<panowerk::Panoramamacher> mMacher;
    platform::PicturePtr mAbbild;
};

TEST_F(Lauf, NormalesPanoramaIstPixelgleichWoNichtsGemischtWird)
{
    Reihe({0, 150, 310});
    mMacher->Opt360 = false;
    const Laufbericht b = mMacher->cmdUeberl_Click();
    ASSERT_EQ(b.ergebnis, E::Fertig) << panowerk::Meldungstext(b);
    EXPECT_TRUE(b.ohneUeberlappung.empty());
    Abbild();
    const int32_t n0 = mMacher->Quelle[0].NahtX;
    const int32_t n1 = mMacher->Quelle[1].NahtX;
    EXPECT_EQ(n0, 150);
    EXPECT_EQ(n1, 160);
    EXPECT_EQ(mMacher->Quelle[0].VersatzY, 0);
    const int32_t g = 20;
    EXPECT_EQ(static_cast<int32_t>(mMacher->Picture3.Width()), (n0 - 1) + n1 + 267 - 1);
    EXPECT_EQ(mMacher->lblStatus, "Fertig");
    EXPECT_TRUE(mMacher->Schritt2Frei && mMacher->Schritt3Frei);
    const auto& p0 = *mBilder[mMacher->GetTempFile("/fotos/bild0.jpg", 0)];
    const auto& p1 = *mBilder[mMacher->GetTempFile("/fotos/bild1.jpg", 0)];
    const auto& p2 = *mBilder[mMacher->GetTempFile("/fotos/bild2.jpg", 0)];
    const auto gleich = [&](const imaging::cDIBSection& bild, int32_t von, int32_t bis, int32_t versatz) {
        for (int32_t c = von; c <= bis; ++c)
            for (const int32_t y : {0, 57, 199})
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(Box(c + versatz, y, k), Oben(bild, c, y, k)) << "column " << c << " y " << y;
    };
    gleich(p0, 0, n0 - 2, 0);                   // the first picture up to its blend band
    gleich(p1, g, n1 - 2, n0 - 2);              // the middle picture between its bands
    gleich(p2, g, 266, (n0 - 1) + n1 + g - 2 - g);  // the last picture from its column g
}

TEST_F(Lauf, RundumPanoramaWiederholtSeinenAnfang)
{
    Reihe({0, 150});
    mMacher->Opt360 = true;
    // The closing pair (1, 0) shares nothing: it keeps its guessed seam and is reported.
    const Laufbericht b = mMacher->cmdUeberl_Click();
    ASSERT_EQ(b.ergebnis, E::Fertig);
    EXPECT_EQ(b.ohneUeberlappung, std::vector<int32_t>{1});
    // A guessed seam is said so, never shown as a found one.
    EXPECT_NE(panowerk::Meldungstext(b).find("keine Überlappung mit dem folgenden Bild gefunden (die Nähte sind "
                                             "geraten): 2"),
              std::string::npos);
    EXPECT_EQ(mMacher->Quelle[0].NahtX, 150);
    const int32_t breite = static_cast<int32_t>(mMacher->Picture3.Width());
    EXPECT_EQ(breite, (150 - 1) + mMacher->RundumRest.Width() + 100);
    Abbild();
    EXPECT_EQ(mMacher->RundumRest.Width(), mMacher->Quelle[1].NahtX - 1);
    for (int32_t x = 0; x < 100; x += 7)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(Box(breite - 100 + x, 30, k), Box(x, 30, k)) << x;
    // The frame leaves the repeated columns out.
    EXPECT_FLOAT_EQ(mMacher->Rahmen.Umriss.Width, static_cast<float>(breite - 100));
    EXPECT_NE(mMacher->lblStatus.find("Fertig"), std::string::npos);
}

TEST_F(Lauf, SpeicherlaufSkaliertUndGibtDieSaetzeUnveraendertZurueck)
{
    // Working copies 400 wide, originals 1000: NahtX 401 → 1002.5 → 1002, VersatzY −1 → −2.5 → −2.
    Reihe({0, 150});
    mMacher->Opt360 = false;
    for (auto& [name, bild] : mBilder)
        if (name.find("BRcopy") != std::string::npos)
            bild = panotest::Flaeche(1000, 1000, 1, 2, 3);
    for (auto& q : mMacher->Quelle)
        q.BreiteOriginal = q.HoeheOriginal = 1000, q.BreiteArbeit = q.HoeheArbeit = 400;
    mMacher->Quelle[0].NahtX = 401;
    mMacher->Quelle[0].VersatzY = -1;
    mMacher->Quelle[1].NahtX = 5;
    const auto vorher = mMacher->Quelle;
    const Laufbericht b = mMacher->PanoramaZusammensetzen(true);
    ASSERT_EQ(b.ergebnis, E::Fertig) << panowerk::Meldungstext(b);
    EXPECT_EQ(mMacher->ErgebnisBild.Width(), (1002 - 1) + (1000 - 1));  // the last picture whole
    EXPECT_EQ(mMacher->ErgebnisBild.Height(), 999);
    EXPECT_EQ(mMacher->Quelle, vorher);
    const auto gelesen = panowerk::LiesSchnappschuss(mMacher->PanoTemp() + "temp1.brp", 2);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, vorher);
    EXPECT_TRUE(b.schnappschussFehler.empty());
}

// A stored seam whose blend band would run past the left picture is moved left until the band
// ends inside it; one that just fits, band ending on the last column, stays.
TEST_F(Lauf, NahtWirdNurZurueckgesetztWennDasBandUeberDasBildReicht)
{
    struct Fall {
        int32_t nahtX;   // stored seam, smoothing width 20, pictures 267 wide
        int32_t danach;  // the seam the run uses and writes back
    };
    for (const Fall f : {Fall{246, 246}, Fall{247, 247}, Fall{248, 247}, Fall{260, 247}}) {
        Reihe({0, 150});
        mMacher->Opt360 = false;
        mMacher->Quelle[0].NahtX = f.nahtX;
        mMacher->Quelle[1].NahtX = 5;
        ASSERT_EQ(mMacher->PanoramaZusammensetzen(false).ergebnis, E::Fertig) << f.nahtX;
        EXPECT_EQ(mMacher->Quelle[0].NahtX, f.danach) << f.nahtX;
        EXPECT_EQ(static_cast<int32_t>(mMacher->Picture3.Width()), (f.danach - 1) + 267) << f.nahtX;
    }
}

// A seam set by hand at column 1 leaves its picture no visible width (a stored 0 means "search"):
// the picture is left out of the row, nothing of it is tilted, blended or drawn, and the next
// picture starts the row.
TEST_F(Lauf, NahtUnterZweiLaesstDasBildAus)
{
    {
        const int32_t naht = 1;
        Reihe({0, 150, 310});
        mMacher->Opt360 = false;
        mMacher->Quelle[0].NahtX = naht;
        mMacher->Quelle[1].NahtX = 160;
        mMacher->Quelle[2].NahtX = 5;
        ASSERT_EQ(mMacher->PanoramaZusammensetzen(false).ergebnis, E::Fertig) << naht;
        EXPECT_EQ(mMacher->Quelle[0].NahtX, naht);
        EXPECT_EQ(static_cast<int32_t>(mMacher->Picture3.Width()), 160 + 267 - 1) << naht;
        Abbild();
        // The second picture from its column g, unblended up to its own band, at the row's start.
        const auto& p1 = *mBilder[mMacher->GetTempFile("/fotos/bild1.jpg", 0)];
        for (const int32_t c : {20, 21, 80, 158})
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(Box(c - 1, 57, k), Oben(p1, c, 57, k)) << naht << " column " << c;
        // Nothing of the first picture, blended or not, before it: those columns stay empty.
        for (int32_t c = 0; c < 19; ++c)
            for (const int32_t y : {0, 57, 199})
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(Box(c, y, k), Box(0, 0, k)) << "column " << c << " y " << y;
    }
}

TEST_F(Lauf, SpeicherlaufIstPixelgleichZurArbeitsgroesse)
{
    // Originals as large as the working copies: the save run draws what the work run drew, less
    // the last column and the bottom row.
    Reihe({0, 150, 300});
    mMacher->Opt360 = false;
    ASSERT_EQ(mMacher->cmdUeberl_Click().ergebnis, E::Fertig);
    Abbild();
    ASSERT_EQ(mMacher->PanoramaZusammensetzen(true).ergebnis, E::Fertig);
    const auto& e = mMacher->ErgebnisBild;
    for (int32_t x = 0; x < e.Width(); x += 13)
        for (const int32_t y : {0, 100, 198})
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(Oben(e, x, y, k), Box(x, y, k)) << x << " " << y;
}

// FNV-1a over the picture's bytes, fill bytes included.
uint64_t Pruefsumme(const imaging::cDIBSection& d)
{
    uint64_t h = 14695981039346656037ULL;
    const size_t laenge = static_cast<size_t>(d.BytesPerScanLine()) * static_cast<size_t>(d.Height());
    for (size_t i = 0; i < laenge; ++i)
        h = (h ^ d.m_lPtr()[i]) * 1099511628211ULL;
    return h;
}

// However many threads read ahead, tilt, blend and copy, the save run gives the bytes it gave on
// one thread: offset seams both ways (so the tilt moves columns up and down), normal and 360°,
// with and without the filled strips.
TEST_F(Lauf, SpeicherlaufGibtMitJederFadenzahlDieselbenBytes)
{
    struct Fall {
        bool rundum;
        bool auffuellen;
        uint64_t pruefsumme;  // of the one-thread run
    };
    for (const Fall f : {Fall{false, false, 4893948672948681777ULL}, Fall{false, true, 17596092454290340197ULL},
                         Fall{true, false, 1664575049749466669ULL}}) {
        for (const int faeden : {1, 2, 7}) {
            SCOPED_TRACE(testing::Message() << "360 " << f.rundum << ", filled " << f.auffuellen << ", threads "
                                            << faeden);
            const testhilfe::Fadenzahl fadenzahl(faeden);
            Reihe({0, 150, 300});
            mMacher->Opt360 = f.rundum;
            mMacher->chkAuffuellen = f.auffuellen;
            const int32_t naehte[][2] = {{151, 3}, {151, -2}, {140, 1}};
            for (size_t i = 0; i < 3; ++i)
                mMacher->Quelle[i].NahtX = naehte[i][0], mMacher->Quelle[i].VersatzY = naehte[i][1];
            const Laufbericht b = mMacher->PanoramaZusammensetzen(true);
            ASSERT_EQ(b.ergebnis, E::Fertig) << panowerk::Meldungstext(b);
            EXPECT_EQ(Pruefsumme(mMacher->ErgebnisBild), f.pruefsumme);
        }
    }
}

// The same through the program's own JPEG reader and writer: the saved file's bytes do not depend
// on the number of threads that read the copies.
TEST_F(Lauf, GespeichertesPanoramaIstMitJederFadenzahlGleich)
{
    Reihe({0, 150, 300});
    for (const auto& [pfad, bild] : mBilder)
        ASSERT_TRUE(imaging::SaveJPG(*bild, pfad, 95)) << pfad;
    mMacher->LadeBild = panowerk::Panoramamacher(mOrdner).LadeBild;
    mMacher->Opt360 = false;
    mMacher->Quelle[0].NahtX = 151;
    mMacher->Quelle[0].VersatzY = 2;
    mMacher->Quelle[1].NahtX = 151;
    std::vector<std::string> dateien;
    for (const int faeden : {1, 2, 7}) {
        const testhilfe::Fadenzahl fadenzahl(faeden);
        ASSERT_EQ(mMacher->PanoramaZusammensetzen(true).ergebnis, E::Fertig) << faeden;
        const std::string ziel = mOrdner + "panorama" + std::to_string(faeden) + ".jpg";
        ASSERT_EQ(panowerk::SchreibePanorama(mMacher->ErgebnisBild, ziel), "") << faeden;
        std::ifstream datei(ziel, std::ios::binary);
        dateien.emplace_back(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(dateien[0].empty());
    EXPECT_EQ(dateien[1], dateien[0]);
    EXPECT_EQ(dateien[2], dateien[0]);
}

TEST_F(Lauf, UngeeigneteEingabenWerdenMitMeldungAbgelehnt)
{
    album::kern().Zuruecksetzen();
    Reihe({0});
    EXPECT_EQ(mMacher->cmdUeberl_Click().ergebnis, E::ZuWenige);
    Reihe({0, 150});
    mMacher->Quelle[1].HoeheOriginal = 199;
    const Laufbericht ungleich = mMacher->cmdUeberl_Click();
    EXPECT_EQ(ungleich.ergebnis, E::Ungleich);
    EXPECT_NE(panowerk::Meldungstext(ungleich).find("nicht alle Bilder die gleiche"), std::string::npos);
    Reihe({0, 150});
    for (const char* text : {"abc", "-3", "266", "2.5", ""}) {
        mMacher->txtSmoth = text;
        EXPECT_EQ(mMacher->cmdUeberl_Click().ergebnis, E::Glaettung) << text;
    }
    mMacher->txtSmoth = "0";
    EXPECT_EQ(mMacher->cmdUeberl_Click().ergebnis, E::Fertig);
    mBilder.erase(mMacher->GetTempFile("/fotos/bild1.jpg", 0));
    const Laufbericht fehlt = mMacher->cmdUeberl_Click();
    EXPECT_EQ(fehlt.ergebnis, E::Arbeitskopie);
    EXPECT_EQ(fehlt.datei, mMacher->GetTempFile("/fotos/bild1.jpg", 0));
    EXPECT_NE(panowerk::Meldungstext(fehlt).find("BRPanobild1.jpg"), std::string::npos);
}

// Copies read ahead on other threads do not change which one the message names: the first one
// the pairs need that cannot be read, with the pairs before it drawn.
TEST_F(Lauf, FehlendeArbeitskopieWirdInDerReihenfolgeDerPaareGemeldet)
{
    struct Fall {
        std::vector<int> fehlen;  // pictures without a working copy
        int gemeldet;
        int32_t breite;  // of the result box: the pairs drawn before
    };
    for (const Fall& f : {Fall{{0}, 0, 100}, Fall{{2}, 2, 149 + 267}, Fall{{1, 2}, 1, 100}}) {
        for (const int faeden : {1, 7}) {
            SCOPED_TRACE(testing::Message() << "missing " << f.gemeldet << ", threads " << faeden);
            const testhilfe::Fadenzahl fadenzahl(faeden);
            Reihe({0, 150, 300});
            mMacher->Opt360 = false;
            mMacher->Quelle[0].NahtX = 150;
            mMacher->Quelle[1].NahtX = 150;
            for (const int i : f.fehlen)
                mBilder.erase(mMacher->GetTempFile("/fotos/bild" + std::to_string(i) + ".jpg", 0));
            const Laufbericht b = mMacher->PanoramaZusammensetzen(false);
            EXPECT_EQ(b.ergebnis, E::Arbeitskopie);
            EXPECT_EQ(b.datei, mMacher->GetTempFile("/fotos/bild" + std::to_string(f.gemeldet) + ".jpg", 0));
            EXPECT_EQ(static_cast<int32_t>(mMacher->Picture3.Width()), f.breite);
            EXPECT_FALSE(mMacher->Laeuft());
        }
    }
}

// While a run works (here, as it reads its second picture), every other run is refused; the
// closing window, or a stop of the job the run is part of, ends it at its next pair, and the
// records stay as they were.
TEST_F(Lauf, EinLaufSperrtWeitereUndEndetBeimSchliessenOderAnhalten)
{
    Reihe({0, 150, 300});
    mMacher->Opt360 = false;
    const testhilfe::Fadenzahl einer(1);  // each picture read on the run's own thread, as it asks
    const auto laden = mMacher->LadeBild;
    for (const bool schliessen : {true, false}) {
        album::Fortgang fortgang;
        mMacher->Fortgang = &fortgang;
        mMacher->FensterSchliesst = false;
        std::vector<Laufbericht> verschachtelt;
        int gelesen = 0;
        mMacher->LadeBild = [&](imaging::cDIBSection& d, const std::string& p) {
            if (++gelesen == 2) {
                verschachtelt.push_back(mMacher->cmdUeberl_Click());
                verschachtelt.push_back(mMacher->PanoramaZusammensetzen(true));
                if (schliessen)
                    mMacher->FensterSchliesst = true;
                else
                    fortgang.halt = true;
            }
            return laden(d, p);
        };
        const auto vorher = mMacher->Quelle;
        const Laufbericht b = mMacher->PanoramaZusammensetzen(true);
        ASSERT_EQ(verschachtelt.size(), 2U);
        EXPECT_EQ(verschachtelt[0].ergebnis, E::Laeuft);
        EXPECT_EQ(verschachtelt[1].ergebnis, E::Laeuft);
        EXPECT_EQ(b.ergebnis, E::Geschlossen) << schliessen;
        EXPECT_EQ(gelesen, 2) << schliessen;  // no later picture is read
        EXPECT_EQ(mMacher->Quelle, vorher);
        EXPECT_FALSE(mMacher->Laeuft());
    }
    mMacher->Fortgang = nullptr;
    mMacher->LadeBild = laden;
}

TEST_F(Lauf, GetTempFileErsetztDieEndungNachDemLetztenPunkt)
{
    const std::string t = mMacher->PanoTemp();
    EXPECT_EQ(mMacher->GetTempFile("/fotos/a.b.JPG", 0), t + "BRPanoa.b.jpg");
    EXPECT_EQ(mMacher->GetTempFile("/fotos/a.b.JPG", 1), t + "BRcopya.b.jpg");
    EXPECT_EQ(mMacher->GetTempFile("/fotos/bild", 0), t + "BRPanobild");
    EXPECT_EQ(mMacher->GetTempFile("/fotos/bild.png", 2), "");
}

}  // namespace
