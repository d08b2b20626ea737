// The album commands: every way that saves an album writes the search file beside it, a save that
// does not finish writes none, and what the album operations report is shown once.

#include "pages/seitenfenster/Albumbefehle.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "support/Dialogfixture.h"
#include "support/WarteBis.h"

namespace fs = std::filesystem;
using album::kern;
using album::Speicherergebnis;

namespace {

// What a command hands its continuation once it has gone on to its end (its save's copies in).
template <class T, class Start>
T ende(Start starte)
{
    std::optional<T> wert;
    starte([&](T w) { wert = w; });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return wert.has_value(); }));
    return wert.value_or(T{});
}

Speicherergebnis speichere(bool unter)
{
    return ende<Speicherergebnis>([&](auto danach) { seitenfenster::SpeichereAlbum(unter, danach); });
}

bool neu()
{
    return ende<bool>([](auto danach) { seitenfenster::StarteNeuesAlbum(danach); });
}

bool oeffne(const std::string& name)
{
    return ende<bool>([&](auto danach) { seitenfenster::StarteAlbumOeffnen(name, {}, danach); });
}

class Albumbefehle : public testhilfe::DialogAlbumTest {
protected:
    // A new album whose first page holds the word "Wanderweg", a change not saved yet.
    void neuesAlbumMitText()
    {
        mDialoge->ungespeichert = {album::Antwort::Nein};  // whatever was open before is given up
        ASSERT_TRUE(neu());
        const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
        kern().SeitenDaten[slot].Texte.push_back(album::tTextElement{});
        kern().SeitenDaten[slot].Texte[1].Eingabetext = "Wanderweg";
        kern().SeitenStatus[slot].Geaendert = album::kWahr;
        mDialoge->ungespeichert.clear();
    }
    [[nodiscard]] std::string suchdatei() const
    {
        if (!fs::exists(pfad("alben/daten.js")))
            return {};
        const auto bytes = testhilfe::LiesBytes(pfad("alben/daten.js"));
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(Albumbefehle, JederWegDerDasAlbumSpeichertSchreibtSeineSuchdatei)
{
    // An album to open while the open one has unsaved changes.
    neuesAlbumMitText();
    mDialoge->dateien = {pfad("alben/Ziel.apr")};
    ASSERT_EQ(speichere(false), Speicherergebnis::Gespeichert);

    struct Fall {
        const char* weg;
        std::function<void()> speichere;
    } faelle[] = {
        {"speichern", [] { EXPECT_EQ(speichere(false), Speicherergebnis::Gespeichert); }},
        {"speichern unter", [] { EXPECT_EQ(speichere(true), Speicherergebnis::Gespeichert); }},
        {"neues album, ja",
         [this] {
             mDialoge->ungespeichert = {album::Antwort::Ja};
             EXPECT_TRUE(neu());
         }},
        {"album öffnen, ja",
         [this] {
             mDialoge->ungespeichert = {album::Antwort::Ja};
             EXPECT_TRUE(oeffne(pfad("alben/Ziel.apr")));
         }},
        // A page saved before its album has a file saves the album first.
        {"seite speichern",
         [] {
             const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
             EXPECT_EQ(ende<seitenfenster::Speicherausgang>([&](auto danach) {
                           seitenfenster::SpeichereSeite(slot, "Seite1", "Brisora", false, false, danach);
                       }),
                       seitenfenster::Speicherausgang::Gespeichert);
         }},
        // The wizard writes its album file itself.
        {"assistent",
         [this] {
             ASSERT_TRUE(album::SpeichereDatei(pfad("alben/Assistent.apr"), 0));
             seitenfenster::AlbumGespeichert(pfad("alben/Assistent.apr"));
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        neuesAlbumMitText();
        fs::remove(pfad("alben/daten.js"));
        mMeldungen->gezeigt.clear();
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        f.speichere();
        EXPECT_NE(suchdatei().find("'Brisora,Wanderweg '"), std::string::npos) << suchdatei();
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
    }
}

TEST_F(Albumbefehle, EinSpeichernDasNichtFertigWirdSchreibtKeineSuchdateiUndMeldetEinmal)
{
    testhilfe::SchreibeBytes(pfad("alben/Gesperrt.apr"), {1, 2, 3});
    ::chmod(pfad("alben/Gesperrt.apr").c_str(), 0444);
    struct Fall {
        const char* datei;  // what the save dialog answers
        Speicherergebnis ergebnis;
        const char* meldung;  // the beginning of the one message shown, "" for none
    } faelle[] = {
        {"", Speicherergebnis::Abgebrochen, ""},
        {"alben/Gesperrt.apr", Speicherergebnis::Fehlgeschlagen, "Fehler beim schreiben der Datei: "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        neuesAlbumMitText();
        mMeldungen->gezeigt.clear();
        mDialoge->dateien = {*f.datei ? pfad(f.datei) : std::string()};
        EXPECT_EQ(speichere(false), f.ergebnis);
        EXPECT_FALSE(fs::exists(pfad("alben/daten.js")));
        if (*f.meldung) {
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
            EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind(f.meldung, 0), 0u) << mMeldungen->gezeigt[0].text;
            EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");
        } else {
            EXPECT_TRUE(mMeldungen->gezeigt.empty());
        }
    }
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Gesperrt.apr")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(Albumbefehle, OeffnenUndNeuZeigenWasSchiefging)
{
    struct Fall {
        const char* weg;
        std::function<bool()> befehl;
        const char* meldung;
    } faelle[] = {
        {"öffnen", [this] { return oeffne(pfad("alben/fehlt.apr")); }, "Datei nicht vorhanden: "},
        {"neu", [] { return neu(); }, "Die Datei "},
    };
    testhilfe::SchreibeBytes(kern().Programmpfad + "album.vor", {'k', 'a', 'p', 'u', 't', 't'});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        mMeldungen->gezeigt.clear();
        mDialoge->ungespeichert = {album::Antwort::Nein};
        (void)f.befehl();
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind(f.meldung, 0), 0u) << mMeldungen->gezeigt[0].text;
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
    }
}


// Another program saved the album in between: a save cancelled at the question writes neither the
// album nor the search file, which stay that program's.
TEST_F(Albumbefehle, AbbruchVorDemUeberschreibenLaesstAlbumUndSuchdateiDesAnderen)
{
    neuesAlbumMitText();
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    ASSERT_EQ(speichere(false), Speicherergebnis::Gespeichert);
    auto anderes = testhilfe::LiesBytes(pfad("alben/Reise.apr"));
    anderes.push_back(0);  // what the other program wrote
    testhilfe::SchreibeBytes(pfad("alben/Reise.apr"), anderes);
    const std::string suche = suchdatei();

    const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
    kern().SeitenDaten[slot].Texte[1].Eingabetext = "Bergsee";
    kern().SeitenStatus[slot].Geaendert = album::kWahr;
    kern().AlbumDaten.Geaendert = album::kWahr;
    mDialoge->knopffragen = {2};
    EXPECT_EQ(speichere(false), Speicherergebnis::Abgebrochen);
    EXPECT_EQ(mDialoge->knopffrageTexte.size(), 1u);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Reise.apr")), anderes);
    EXPECT_EQ(suchdatei(), suche);

    mDialoge->knopffragen = {0};
    EXPECT_EQ(speichere(false), Speicherergebnis::Gespeichert);
    EXPECT_NE(suchdatei().find("'Brisora,Bergsee '"), std::string::npos) << suchdatei();
}

}  // namespace
