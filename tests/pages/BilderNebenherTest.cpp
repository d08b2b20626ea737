#include <fstream>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "controls/imagebox/BRimage.h"
#include "controls/imagebox/Bibliothek.h"
#include "platform/Arbeitspool.h"
#include "imaging/Bildspeichern.h"
#include "imaging/cDIBSection.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Spielmodus.h"
#include "platform/Baender.h"
#include "Seitenfixture.h"
#include "tests/controls/GifSchreiber.h"
#include "support/Arbeiterhalt.h"
#include "support/WarteBis.h"

using namespace seiten;
using testhilfe::BildElement;

namespace {

QImage gezeigt(QObject* box)
{
    QVariant wert;
    (void)steuerung::Hole(box, QStringLiteral("Picture"), wert);
    return steuerung::AlsQImage(wert.value<platform::PicturePtr>());
}

// An image box that keeps every picture the page sets, as it was given: its table sends the
// setting of "Picture" through a property of its own.
class Empfangsbox : public bildbox::BRimage {
    Q_OBJECT
    Q_PROPERTY(platform::PicturePtr Empfangen READ Picture WRITE SetzeUndBehalte)
public:
    using BRimage::BRimage;
    const steuerung::DispatchTabelle& Tabelle() const override
    {
        const steuerung::DispatchTabelle& box = BRimage::Tabelle();
        static const std::vector<steuerung::MitgliedEintrag> zeilen = [&box] {
            std::vector<steuerung::MitgliedEintrag> z(box.mitglieder.begin(), box.mitglieder.end());
            for (steuerung::MitgliedEintrag& e : z)
                if (std::string_view(e.name) == "Picture" && e.art == steuerung::Art::Set)
                    e.member = "Empfangen";
            return z;
        }();
        static const steuerung::DispatchTabelle tabelle{box.klasse, zeilen, box.ereignisse};
        return tabelle;
    }
    void SetzeUndBehalte(platform::PicturePtr bild)
    {
        empfangen.push_back(bild);
        SetPicture(std::move(bild));
    }
    std::vector<platform::PicturePtr> empfangen;
};

}  // namespace

// Pages whose pictures are read on the workers: once every picture is in, the page is the one a
// rebuild that reads them itself shows.
class BilderNebenher : public testhilfe::SeitenTest {
protected:
    void TearDown() override
    {
        platform::SetzeFaeden(0);
        SeitenTest::TearDown();
    }

    // A photo-like JPEG: smooth, so that a reduced decode shows the same picture.
    std::string foto(const std::string& name, int breite, int hoehe) const
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                bild.setPixel(x, y, qRgb(30 + 200 * x / breite, 30 + 200 * y / hoehe, 220 - 150 * (x + y) / (breite + hoehe)));
        const std::string datei = pfad(name);
        EXPECT_TRUE(bild.save(QString::fromStdString(datei), "JPG", 90));
        return datei;
    }

    // Pictures on each way: reduced, framed, with the lake, turned, keeping proportions, loaded
    // whole, a truncated file and a missing one.
    // The page below with snow over its second picture, read reduced on the workers: play mode
    // needs that picture in before it can lay the effect over it.
    void fuelleSeiteMitSchnee()
    {
        fuelleSeite();
        album::kern().AlbumDaten.LadenVerkleinert = album::kWahr;
        seite().Bilder[1].EffektTag() = "Snow, 40, 11,0,0,0,";
        seite().Reihenfolge.push_back({1, "bild"});
    }

    // The snowy page stands ready to play: nothing is loading, its pictures are in and the snow
    // lies over the second one.
    void pruefeSpieltMitAllenBildern()
    {
        EXPECT_FALSE(mFlaeche->Lader().Laedt());
        EXPECT_EQ(gezeigt(mFlaeche->Image1(1)).size(), QSize(200, 150));
        EXPECT_FALSE(gezeigt(mFlaeche->Image1(5)).isNull());
        EXPECT_NE(mFlaeche->Controls().Item("uscRainFx1"), nullptr);
    }

    void fuelleSeite()
    {
        const std::string a = foto("a.jpg", 800, 600);
        const std::string b = foto("b.jpeg", 450, 800);
        std::ifstream ganz(a, std::ios::binary);
        std::string bytes(2000, '\0');
        ganz.read(bytes.data(), 2000);
        std::ofstream(pfad("kaputt.jpg"), std::ios::binary) << bytes;

        auto& bilder = seite().Bilder;
        bilder.push_back(BildElement(a, 10, 10, 200, 150));
        album::tBildElement gerahmt = BildElement(b, 230, 10, 120, 200);
        gerahmt.RahmenTag() = "8,50,50,255,None,1,";
        bilder.push_back(gerahmt);
        album::tBildElement see = BildElement(a, 10, 200, 160, 120);
        see.EffektTag() = "Lake,1,60";
        bilder.push_back(see);
        album::tBildElement gedreht = BildElement(a, 400, 250, 150, 100);
        gedreht.Drehwinkel() = 30;
        bilder.push_back(gedreht);
        album::tBildElement proportional = BildElement(b, 400, 10, 200, 200);
        proportional.Proportional = album::kWahr;
        proportional.OriginalBreite = 450;
        proportional.OriginalHoehe = 800;
        bilder.push_back(proportional);
        bilder.push_back(BildElement(pfad("kaputt.jpg"), 10, 350, 100, 80));
        bilder.push_back(BildElement(pfad("fehlt.jpg"), 130, 350, 100, 80));
    }

    // A picture of gradients, `durchsichtig` with a clear band and a half-clear one, in the file
    // `name`, whose ending picks the format.
    std::string verlauf(const std::string& name, int breite, int hoehe, bool durchsichtig = false) const
    {
        QImage bild(breite, hoehe, durchsichtig ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x) {
                const int deckung = !durchsichtig || y < hoehe / 3 ? 255 : y < 2 * hoehe / 3 ? 0 : 128;
                bild.setPixel(x, y, qRgba(40 + 180 * x / breite, 200 - 150 * y / hoehe, 90, deckung));
            }
        const std::string datei = pfad(name);
        if (name.ends_with(".gif")) {
            // A plain four-colour picture: the gradient does not matter here.
            testhilfe::GifTestFrame frame{0, 0, breite, hoehe, {}};
            for (int i = 0; i < breite * hoehe; ++i)
                frame.indizes.push_back(static_cast<unsigned char>(1 + i % 3));
            const QByteArray bytes = testhilfe::SchreibeGif(breite, hoehe, {frame});
            std::ofstream(datei, std::ios::binary).write(bytes.constData(), bytes.size());
        } else if (name.ends_with(".tif")) {
            imaging::cDIBSection dib;
            EXPECT_TRUE(dib.Create(breite, hoehe));
            // Blue, green, red, bottom-up.
            for (int y = 0; y < hoehe; ++y) {
                uint8_t* zeile = dib.m_lPtr() + static_cast<size_t>(hoehe - 1 - y) * dib.BytesPerScanLine();
                for (int x = 0; x < breite; ++x) {
                    const QRgb p = bild.pixel(x, y);
                    zeile[3 * x] = static_cast<uint8_t>(qBlue(p));
                    zeile[3 * x + 1] = static_cast<uint8_t>(qGreen(p));
                    zeile[3 * x + 2] = static_cast<uint8_t>(qRed(p));
                }
            }
            EXPECT_TRUE(imaging::SpeichereDIB(dib, datei, 90));
        } else {
            EXPECT_TRUE(bild.save(QString::fromStdString(datei)));
        }
        return datei;
    }

    // Pictures in the formats read whole: PNG, a transparent PNG (whole on the scaled way unless
    // framed), TIFF, BMP, an icon, a PNG cut short, and a transparent PNG keeping its proportions
    // whose record's drawn size is not the one its proportions give.
    void fuelleSeiteMitFormaten()
    {
        const std::string bunt = verlauf("bunt.png", 300, 200);
        const std::string klar = verlauf("klar.png", 240, 180, true);
        std::ifstream ganz(bunt, std::ios::binary);
        std::string bytes(400, '\0');
        ganz.read(bytes.data(), 400);
        std::ofstream(pfad("kaputt.png"), std::ios::binary) << bytes;

        auto& bilder = seite().Bilder;
        bilder.push_back(BildElement(bunt, 10, 10, 200, 150));
        bilder.push_back(BildElement(klar, 230, 10, 120, 100));
        album::tBildElement gerahmt = BildElement(klar, 400, 10, 120, 100);
        gerahmt.RahmenTag() = "8,50,50,255,None,1,";
        bilder.push_back(gerahmt);
        bilder.push_back(BildElement(verlauf("bild.tif", 320, 240), 10, 200, 160, 120));
        bilder.push_back(BildElement(verlauf("bild.bmp", 200, 160), 200, 200, 100, 80));
        bilder.push_back(BildElement(verlauf("bild.ico", 32, 32, true), 320, 200, 32, 32));
        bilder.push_back(BildElement(pfad("kaputt.png"), 400, 200, 100, 80));
        album::tBildElement proportional = BildElement(klar, 10, 350, 150, 150);
        proportional.Proportional = album::kWahr;
        proportional.OriginalBreite = 240;
        proportional.OriginalHoehe = 180;
        bilder.push_back(proportional);
    }

    // Rebuilds the page with the picture workers held: the rebuild returns, and the event loop
    // runs, while the first picture's box is still empty and its read still going.
    bool antwortetWaehrendDesLesens()
    {
        testhilfe::Arbeiterhalt halt;
        mFlaeche->NeuZeichnen();
        bool lief = false;
        QMetaObject::invokeMethod(qApp, [&] { lief = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        const bool bildFehlt = mFlaeche->Image1(1) && gezeigt(mFlaeche->Image1(1)).isNull() && mFlaeche->Lader().Laedt();
        halt.Loslassen();
        return lief && bildFehlt;
    }

    void warte()
    {
        while (mFlaeche->Lader().Laedt())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // what the events of the build leave, as on screen
    }

    struct Stand {
        QImage bild;
        std::vector<album::tBildElement> records;
        std::vector<Auswahl> auswahl;
        size_t meldungen = 0;
    };

    Stand baue(int neubauten = 1)
    {
        const album::tSeite vorher = seite();
        const size_t meldungen = mMeldungen->gezeigt.size();
        for (int i = 0; i < neubauten; ++i)
            mFlaeche->NeuZeichnen();
        warte();
        Stand stand{mFlaeche->grab().toImage(), seite().Bilder, mFlaeche->AuswahlListe(),
                    mMeldungen->gezeigt.size() - meldungen};
        seite() = vorher;
        return stand;
    }
};

// However many workers read the pictures, and however the reads of a rebuild and of the one
// after it (which forgets them) cross, the page comes out the same.
TEST_F(BilderNebenher, JedeFadenzahlZeigtDieselbeSeite)
{
  for (const bool formate : {false, true}) {
    SCOPED_TRACE(formate ? "formats read whole" : "photos");
    seite().Bilder.resize(1);
    formate ? fuelleSeiteMitFormaten() : fuelleSeite();
    for (const bool verkleinert : {true, false}) {
        album::kern().AlbumDaten.LadenVerkleinert = verkleinert ? album::kWahr : album::kFalsch;
        for (const int neubauten : {1, 2}) {
            platform::SetzeFaeden(1);
            const Stand soll = baue(neubauten);
            ASSERT_GT(soll.bild.width(), 0);
            for (const int faeden : {2, 7}) {
                platform::SetzeFaeden(faeden);
                const Stand ist = baue(neubauten);
                SCOPED_TRACE(testing::Message() << "verkleinert " << verkleinert << ", " << faeden << " threads, "
                                                << neubauten << " rebuilds");
                EXPECT_TRUE(ist.bild == soll.bild);
                EXPECT_EQ(ist.records, soll.records);
                EXPECT_EQ(ist.auswahl, soll.auswahl);
                EXPECT_EQ(ist.meldungen, soll.meldungen);
            }
        }
    }
  }
}

// The photos read on the workers come to their boxes in the opaque form a box keeps, made on the
// worker: each box takes the pixels as they came, with nothing left to convert on the window's
// thread. Reduced or whole, framed, with the lake, turned alike.
TEST_F(BilderNebenher, DieFotosKommenInDerFormDesKastensAn)
{
    steuerung::Register().Registriere(QString::fromLatin1(bildbox::kProgId), [](QWidget* c) { return new Empfangsbox(c); });
    fuelleSeite();
    for (const bool verkleinert : {true, false}) {
        album::kern().AlbumDaten.LadenVerkleinert = verkleinert ? album::kWahr : album::kFalsch;
        mFlaeche->NeuZeichnen();
        warte();
        for (int32_t n = 1; n <= static_cast<int32_t>(seite().Bilder.size()) - 1; ++n) {
            SCOPED_TRACE(testing::Message() << "verkleinert " << verkleinert << ", picture " << n);
            auto* box = dynamic_cast<Empfangsbox*>(mFlaeche->Image1(n));
            ASSERT_NE(box, nullptr);
            ASSERT_FALSE(box->empfangen.empty());
            const platform::PicturePtr& bild = box->empfangen.back();
            if (!bild) {
                // Nothing to show: a file missing, or a JPEG cut short, which its one decoder refuses.
                const std::string& datei = seite().Bilder[static_cast<size_t>(n)].Bilddatei;
                EXPECT_TRUE(datei == pfad("fehlt.jpg") || datei == pfad("kaputt.jpg")) << datei;
                continue;
            }
            EXPECT_TRUE(bild->deckend);
            EXPECT_EQ(box->Bild().Bild().constBits(), bild->bitmap->Daten());
        }
    }
}

TEST_F(BilderNebenher, DasFensterAntwortetBevorDieBilderDaSind)
{
    fuelleSeite();
    album::kern().AlbumDaten.LadenVerkleinert = album::kWahr;
    EXPECT_TRUE(antwortetWaehrendDesLesens());
    // The box stands where it will show the picture, sized already.
    EXPECT_EQ(mFlaeche->Image1(1)->geometry(), QRect(10, 10, 200, 150));
    warte();
    EXPECT_EQ(gezeigt(mFlaeche->Image1(1)).size(), QSize(200, 150));
}

// Every format is read on the workers, not only JPEG: the rebuild returns and the window answers
// while the picture is still read, on the scaled way and loaded whole alike; GIFs too.
TEST_F(BilderNebenher, JedesFormatWirdAufDenArbeiternGelesen)
{
    const std::string dateien[] = {verlauf("bunt.png", 300, 200), verlauf("klar.png", 240, 180, true),
                                   verlauf("bild.tif", 320, 240), verlauf("bild.bmp", 200, 160),
                                   verlauf("bild.ico", 32, 32, true), verlauf("bild.gif", 64, 48)};
    for (const std::string& datei : dateien)
        for (const bool verkleinert : {true, false}) {
            SCOPED_TRACE(testing::Message() << datei << (verkleinert ? ", reduced" : ", whole"));
            album::kern().AlbumDaten.LadenVerkleinert = verkleinert ? album::kWahr : album::kFalsch;
            seite().Bilder.resize(1);
            seite().Bilder.push_back(BildElement(datei, 10, 10, 200, 150));
            EXPECT_TRUE(antwortetWaehrendDesLesens());
            warte();
            EXPECT_FALSE(gezeigt(mFlaeche->Image1(1)).isNull());
        }
}

TEST_F(BilderNebenher, SchliessenWaehrendDieBilderGelesenWerden)
{
    fuelleSeite();
    album::kern().AlbumDaten.LadenVerkleinert = album::kWahr;
    mFlaeche->NeuZeichnen();
    mFlaeche.reset();
    EXPECT_TRUE(testhilfe::WarteBis([] { return platform::PoolUntaetig(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The effect covers the picture with a copy of what the box shows: play mode asked for while the
// pictures are read goes on once they are in, and the window answers meanwhile.
TEST_F(BilderNebenher, DerSpielmodusGehtWeiterWennDieBilderDaSind)
{
    fuelleSeiteMitSchnee();
    testhilfe::Arbeiterhalt halt;
    mFlaeche->NeuZeichnen();
    SetzePlaymode(album::kWahr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mFlaeche->Lader().LaedtElemente());
    EXPECT_EQ(seitenbau().Playmodus, album::kFalsch);
    EXPECT_EQ(mFlaeche->Controls().Item("uscRainFx1"), nullptr);
    halt.Loslassen();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mFlaeche->Controls().Item("uscRainFx1") != nullptr; }));
    EXPECT_EQ(seitenbau().Playmodus, album::kWahr);
    pruefeSpieltMitAllenBildern();
    SetzePlaymode(album::kFalsch);
}

// A switch back to edit mode before the pictures are in drops the one that waited for them.
TEST_F(BilderNebenher, DerBearbeitungsmodusHebtDenWartendenSpielmodusAuf)
{
    fuelleSeiteMitSchnee();
    {
        testhilfe::Arbeiterhalt halt;
        mFlaeche->NeuZeichnen();
        SetzePlaymode(album::kWahr);
        SetzePlaymode(album::kFalsch);
    }
    ASSERT_TRUE(seitenbilderDa());
    QCoreApplication::processEvents();
    EXPECT_EQ(seitenbau().Playmodus, album::kFalsch);
    EXPECT_EQ(mFlaeche->Controls().Item("uscRainFx1"), nullptr);
}

TEST_F(BilderNebenher, EineSeiteImSpielmodusLiestNebenherUndSpieltWennAllesDaIst)
{
    // A page built while play mode is on reads its pictures on the workers as well; it plays once
    // every picture is in, with the effects made from them.
    fuelleSeiteMitSchnee();
    seitenbau().StopAktiv = [] { return true; };
    mFlaeche->NeuZeichnen();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mFlaeche->Controls().Item("uscRainFx1") != nullptr; }));
    pruefeSpieltMitAllenBildern();
    seitenbau().StopAktiv = [] { return false; };
    SetzePlaymode(album::kFalsch);
}

TEST_F(BilderNebenher, ZurueckgehalteneWechselLaufenEinmalAmEndeMitAllenBildern)
{
    // Pages built one after another (an album that opens) each ask for the switch at their end.
    // Held back, nothing is switched and nothing waited for until the last holder goes; then the
    // last mode asked for runs once, with every picture in.
    fuelleSeiteMitSchnee();
    std::vector<bool> weiter;
    seitenbau().Seitenweiterschaltung = [&weiter](bool an) { weiter.push_back(an); };
    {
        const SpielmoduswechselAmEnde aussen;
        {
            const SpielmoduswechselAmEnde innen;
            SetzePlaymode(album::kFalsch);  // asked for first, then replaced by the rebuild's
            seitenbau().StopAktiv = [] { return true; };
            mFlaeche->NeuZeichnen();
        }
        EXPECT_EQ(seitenbau().Playmodus, album::kFalsch);
        EXPECT_EQ(mFlaeche->Controls().Item("uscRainFx1"), nullptr);
        EXPECT_TRUE(weiter.empty());
    }
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !weiter.empty(); }));
    EXPECT_EQ(seitenbau().Playmodus, album::kWahr);
    EXPECT_EQ(weiter, std::vector<bool>{true});
    pruefeSpieltMitAllenBildern();
    seitenbau().StopAktiv = [] { return false; };
    SetzePlaymode(album::kFalsch);
    EXPECT_EQ(mFlaeche->Controls().Item("uscRainFx1"), nullptr);
}

#include "BilderNebenherTest.moc"
