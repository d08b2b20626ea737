// The album building over page windows without widgets: the steps it reports, what it hands a page
// window to insert, and a page window that takes no pictures.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "album/Seitentabellen.h"
#include "Albumbauwarten.h"
#include "app/wizard/Albumbau.h"
#include "app/wizard/Assistentdaten.h"
#include "imaging/Bildurteil.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"

namespace fs = std::filesystem;
using album::kern;

namespace albumbauohnefenster {

// Takes every file as a picture element of its page, with the page's frame setting, as the page
// window's insertion does, and remembers where they went.
class Bilderseite : public album::KopflosesSeitenFenster {
public:
    using KopflosesSeitenFenster::KopflosesSeitenFenster;
    bool FuegeBilderEin(std::vector<std::string> pfade, int32_t x, int32_t y, const std::function<void()>& nachBild,
                        Einfuegeende fertig) override
    {
        album::tSeite& seite = kern().SeitenDaten[static_cast<size_t>(Slot())];
        for (const std::string& p : pfade) {
            album::tBildElement b;
            b.Bilddatei = p;
            b.Links = static_cast<int16_t>(x);
            b.Oben = static_cast<int16_t>(y);
            b.RahmenTag() = seite.Navigation.Rahmen();
            seite.Bilder.push_back(b);
            nachBild();
        }
        fertig(pfade.size(), std::nullopt);
        return true;
    }
};

struct Schritt {
    std::string text;
    int wert, maximum;
    bool operator==(const Schritt&) const = default;
};

void PrintTo(const Schritt& s, std::ostream* os) { *os << s.text << " " << s.wert << "/" << s.maximum; }

class AlbumbauOhneFenster : public testhilfe::DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        kern().AlbumDaten.Albumname = "Album";
        kern().AlbumDaten.Albumpfad = pfad("Album");
        fs::create_directories(pfad("Album"));
        mDaten.WizzardRahmen = "8,50,50,255,,1,";
        mDaten.WizzardSeiten.resize(3);
        mDaten.WizzardSeiten[1].Name = "WSeite1";
        for (const char* datei : {"a.png", "b.png"}) {
            album::tBildElement b;
            b.Bilddatei = pfad(datei);
            mDaten.WizzardSeiten[1].Bilder.push_back(b);
        }
        mDaten.WizzardSeiten[2].Name = "WSeite2";
    }

    assistent::Uebergabe mDaten;
};

}  // namespace albumbauohnefenster

using namespace albumbauohnefenster;

TEST_F(AlbumbauOhneFenster, MeldetJedesBildJedeSeiteUndDasAlbumAlsSchritt)
{
    album::haken().SeitenFensterFabrik = [](int16_t slot) { return std::make_shared<Bilderseite>(slot); };
    std::vector<Schritt> schritte;
    ASSERT_TRUE(testhilfe::BaueAlbumZuEnde(
        mDaten,
        [&](const std::string& text, int wert, int maximum) { schritte.push_back({text, wert, maximum}); }));
    EXPECT_EQ(schritte, (std::vector<Schritt>{{"Das Design wird geladen ...", 0, 6},
                                              {"WSeite1: Bild 1 von 2", 1, 6},
                                              {"WSeite1: Bild 2 von 2", 2, 6},
                                              {"Seite wird gespeichert: WSeite1", 3, 6},
                                              {"Seite wird gespeichert: WSeite2", 4, 6},
                                              {"Die Spezialseiten werden erstellt ...", 5, 6},
                                              {"Das Album wird gespeichert ...", 6, 6}}));
    EXPECT_TRUE(fs::is_regular_file(pfad("Album/Album.apr")));
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);

    // The pictures went to the page's corner with the wizard's frame setting.
    auto seite = album::LeseSeitenDatei(pfad("Album/WSeite1.apg"));
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite.wert->Bilder.size(), 3U);
    for (size_t n : {size_t{1}, size_t{2}}) {
        const album::tBildElement& b = seite.wert->Bilder[n];
        EXPECT_EQ(b.Bilddatei, mDaten.WizzardSeiten[1].Bilder[n].Bilddatei);
        EXPECT_EQ((std::pair<int, int>{b.Links, b.Oben}), (std::pair<int, int>{40, 120}));
        EXPECT_EQ(b.RahmenTag(), "8,50,50,255,,1,");
    }
}

TEST_F(AlbumbauOhneFenster, SeitenfensterOhneBilderHaeltDenBauAn)
{
    // The standard page window without widgets takes no pictures.
    EXPECT_FALSE(testhilfe::BaueAlbumZuEnde(mDaten));
    EXPECT_FALSE(fs::exists(pfad("Album/Album.apr")));
    // The half album went: a new one, with nothing to ask about.
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_TRUE(kern().AlbumDaten.Albumpfad.empty());
    ASSERT_FALSE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(mMeldungen->gezeigt.back().text,
              "Das Album konnte nicht vollständig erstellt werden. Dafür war noch nichts angelegt.");
}

TEST_F(AlbumbauOhneFenster, EineSeiteMitWenigerBildernAlsGewaehltHaeltDenBauAn)
{
    // A page window whose insertion ended after the first picture (stopped, or the page took no
    // more): the page is not written as if whole, and the building stops as when its copies were
    // stopped.
    struct Knappeseite : Bilderseite {
        using Bilderseite::Bilderseite;
        bool FuegeBilderEin(std::vector<std::string> pfade, int32_t x, int32_t y, const std::function<void()>& nachBild,
                            Einfuegeende fertig) override
        {
            pfade.resize(1);
            return Bilderseite::FuegeBilderEin(std::move(pfade), x, y, nachBild, std::move(fertig));
        }
    };
    album::haken().SeitenFensterFabrik = [](int16_t slot) { return std::make_shared<Knappeseite>(slot); };
    EXPECT_FALSE(testhilfe::BaueAlbumZuEnde(mDaten));
    EXPECT_FALSE(fs::exists(pfad("Album/Album.apr")));
    EXPECT_FALSE(fs::exists(pfad("Album/WSeite1.apg")));
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_TRUE(kern().AlbumDaten.Albumpfad.empty());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Das Album konnte nicht vollständig erstellt werden. Dafür war noch nichts angelegt.");
}

TEST_F(AlbumbauOhneFenster, BilderDraussenNenntEineMeldungUndDasAlbumEntsteht)
{
    // Page windows each of whose saves leaves a picture outside the album's folder: the special
    // pages are saved all the same, one message names what stayed outside, and the album stays
    // changed, so that closing it asks to save it again.
    struct Draussenseite : Bilderseite {
        using Bilderseite::Bilderseite;
        void SpeicherDieseForm(bool speichernUnter, bool ohneFrage, std::function<void(album::Seitensicherung)> danach) override
        {
            Bilderseite::SpeicherDieseForm(speichernUnter, ohneFrage, [this, danach](album::Seitensicherung gesichert) {
                gesichert.draussen.push_back("/fremd/" + Titel() + ".jpg (Grund)");
                danach(std::move(gesichert));
            });
        }
    };
    album::haken().SeitenFensterFabrik = [](int16_t slot) { return std::make_shared<Draussenseite>(slot); };
    ASSERT_TRUE(testhilfe::BaueAlbumZuEnde(mDaten));
    EXPECT_TRUE(fs::is_regular_file(pfad("Album/Album.apr")));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& text = mMeldungen->gezeigt[0].text;
    EXPECT_NE(text.find("konnten nicht ins Albumverzeichnis kopiert werden"), std::string::npos) << text;
    for (const char* seite : {"Inhalt", "Umschlag Vorne"})
        EXPECT_NE(text.find("[" + std::string(seite) + "]\r/fremd/" + seite + ".jpg (Grund)"), std::string::npos) << text;
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
}

TEST_F(AlbumbauOhneFenster, WasKeinBildIstBleibtDraussenUndDasAlbumIstGespeichert)
{
    // With the program's picture check, a text under a picture's name that a page shows (the
    // stand-in window takes every file) is not copied into the album's folder: the page refers to
    // it where it is, one warning names it, and the album is saved, not changed. The photo beside
    // it goes into the folder.
    album::haken().SeitenFensterFabrik = [](int16_t slot) { return std::make_shared<Bilderseite>(slot); };
    album::haken().IstGanzesBild = [](int fd, const std::string& name) { return imaging::IstGanzesBild(fd, name); };
    QImage foto(8, 6, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("a.png"))));
    testhilfe::SchreibeBytes(pfad("b.png"), {'P', 'I', 'N', ' ', '1', '2', '3', '4'});
    ASSERT_TRUE(testhilfe::BaueAlbumZuEnde(mDaten));
    const auto seite = album::LeseSeitenDatei(pfad("Album/WSeite1.apg"));
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite.wert->Bilder.size(), 3U);
    EXPECT_EQ(seite.wert->Bilder[1].Bilddatei, pfad("Album/a.png"));
    EXPECT_EQ(seite.wert->Bilder[2].Bilddatei, pfad("b.png"));
    EXPECT_FALSE(fs::exists(pfad("Album/b.png")));
    // (The picture index, made here without a picture converter, names the photos it did not shrink.)
    const auto warnung = std::find_if(mMeldungen->gezeigt.begin(), mMeldungen->gezeigt.end(),
                                      [](const auto& m) { return m.titel == "Warnung"; });
    ASSERT_NE(warnung, mMeldungen->gezeigt.end());
    EXPECT_NE(warnung->text.find("[WSeite1]\r" + pfad("b.png") + " (keine lesbare Bilddatei)"), std::string::npos)
        << warnung->text;
    EXPECT_EQ(std::count_if(mMeldungen->gezeigt.begin(), mMeldungen->gezeigt.end(),
                            [](const auto& m) { return m.text.find("Albumverzeichnis") != std::string::npos; }),
              1);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
}
