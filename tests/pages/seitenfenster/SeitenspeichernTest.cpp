/*
 * Drives the saving of one page through its questions, dialogs, file copies and the write, and
 * also the close question. SpeichereSeite and Form_QueryUnload report through a callback, so two
 * helpers wait for it and hand the outcome back as a plain value. The fixture works in real
 * folders, with queued answers for message boxes and file dialogs, which have to be set before the
 * call. The tests then compare the outcome with the files, the page's changed flag and the album's
 * page list. The last test takes pages out of that list directly.
 */
#include "pages/seitenfenster/Seitenspeichern.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/WarteBis.h"

namespace fs = std::filesystem;
using album::kern;
using seitenfenster::Speicherausgang;

namespace {

// The page's save as the window runs it, once it has gone on to its end (the page's copies in).
Speicherausgang speichere(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter)
{
    // Empty until the callback has run, which tells a missing answer from a real outcome.
    std::optional<Speicherausgang> ausgang;
    seitenfenster::SpeichereSeite(slot, titel, haupttitel, fragen, unter, [&](Speicherausgang a) { ausgang = a; });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ausgang.has_value(); }));
    return ausgang.value_or(Speicherausgang::Fehlgeschlagen);
}

// The close question, once answered: whether the window stays; `entfernt` whether the page left
// the album.
bool bleibtOffen(int16_t slot, const std::string& titel, const std::string& haupttitel, bool ohneFrage, bool& entfernt)
{
    std::optional<bool> bleibt;
    seitenfenster::Form_QueryUnload(slot, titel, haupttitel, ohneFrage, [&](bool b, bool e) {
        bleibt = b;
        entfernt = e;
    });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return bleibt.has_value(); }));
    return bleibt.value_or(false);
}

class Seitenspeichern : public testhilfe::DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        // Counts the refreshes of the album explorer, so a test can tell that a save asked for
        // one.
        album::haken().AktualisiereAlbumExplorer = [this] { ++mExplorer; };
    }

    // A new album saved as alben/Reise.apr with its first page Seite1.apg; a second page "Seite2"
    // never saved. Returns the slot of the second page.
    int16_t albumMitNeuerSeite()
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        EXPECT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
        const int16_t slot = album::haken().NeueSeite("");
        // Drops the refreshes caused by the setup, so only those of the test itself count.
        mExplorer = 0;
        return slot;
    }
    [[nodiscard]] album::tSeitenStatus& status(int16_t slot) { return kern().SeitenStatus[static_cast<size_t>(slot)]; }

    int mExplorer = 0;
};

// The album hint wins when both files are missing, as the page can't be saved before the album.
// The page hint comes only when the album already has its file, and with both files in place the
// question stands alone.
TEST(Speicherfrage, TexteUndHinweise)
{
    struct Fall {
        const char* sprache;
        bool seiteOhneDatei, albumOhneDatei;
        std::string text;
    } faelle[] = {
        {"deutsch", false, false, "Der Inhalt in [S] wurde geändert.\n\rÄnderungen speichern?"},
        {"deutsch", true, false,
         "Der Inhalt in [S] wurde geändert.\n\rÄnderungen speichern?\r\rHinweis: diese Seite (S) wurde bisher in noch "
         "keiner Datei gespeichert. Wenn Sie nicht speichern wird diese Seite aus dem Album entfernt!"},
        {"deutsch", true, true,
         "Der Inhalt in [S] wurde geändert.\n\rÄnderungen speichern?\r\rHinweis: vor dem Speichern von Seiten muss das "
         "Album gespeichert werden. Bei Ja wird das Album gespeichert. "},
        {"englisch", false, false, "The page [S] is changed.\n\rSave changes?"},
        {"englisch", true, false,
         "The page [S] is changed.\n\rSave changes?\r\rAttention: this page (S) is until now not saved in a file. If you "
         "not save, this page will be deleted from the album!"},
        {"englisch", false, true,
         "The page [S] is changed.\n\rSave changes?\r\rAttention: Before saving pages must be saved the album. Choose "
         "'Yes' to start saving the album. "},
    };
    for (const auto& f : faelle) {
        kern().ProgrammOptionen.Sprache = f.sprache;
        EXPECT_EQ(seitenfenster::Speicherfrage("S", f.seiteOhneDatei, f.albumOhneDatei), f.text) << f.sprache;
    }
    // This test has no fixture, so it puts the global state back itself for the tests after it.
    kern().Zuruecksetzen();
}

// Each row gives the answer, the outcome, whether the page's file exists afterwards and whether
// the page is still in the album's list. The answer nein removes the page here because it has no
// file; a page with a file stays in the album.
TEST_F(Seitenspeichern, AntwortenAufEineNieGespeicherteSeite)
{
    struct Fall {
        const char* antwort;
        Speicherausgang ausgang;
        bool dateiDa, inListe;
    } faelle[] = {
        {"ja", Speicherausgang::Gespeichert, true, true},
        {"nein", Speicherausgang::Entfernt, false, false},
        {"abbrechen", Speicherausgang::Abgebrochen, false, true},
        {"", Speicherausgang::Abgebrochen, false, true},  // the box closed: its cancel answer
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        // All four cases run in one fixture, so the pages, the changed flag and the folder of the
        // case before are cleared first.
        album::SchliesseAlleSeiten();
        kern().AlbumDaten.Geaendert = 0;
        fs::remove_all(pfad("alben"));
        fs::create_directories(pfad("alben"));
        const int16_t slot = albumMitNeuerSeite();
        // Cleared again after the setup, so that the check below sees only what the answer did to
        // the album.
        kern().AlbumDaten.Geaendert = 0;
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {f.antwort};
        EXPECT_EQ(speichere(slot, "Seite2", "Brisora - Reise", true, false), f.ausgang);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNeinAbbrechen | album::Stil::Ausrufezeichen);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Brisora - Reise");
        EXPECT_EQ(fs::exists(pfad("alben/Seite2.apg")), f.dateiDa);
        // SucheSeite gives the page's position in the list, 0 if it isn't there.
        EXPECT_EQ(album::SucheSeite(slot, "") != 0, f.inListe);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, f.inListe ? 2 : 1);
        // Losing a page changes the album; saving one that is already listed doesn't.
        EXPECT_EQ(kern().AlbumDaten.Geaendert != 0, !f.inListe);
        // Here only the written page loses its flag; even the removed one keeps it.
        EXPECT_EQ(status(slot).Geaendert != 0, !f.dateiDa);
        EXPECT_EQ(seitenfenster::HaeltFensterOffen(f.ausgang), f.ausgang == Speicherausgang::Abgebrochen);
    }
}

TEST_F(Seitenspeichern, SeiteMitDatei)
{
    (void)albumMitNeuerSeite();
    const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
    // Unchanged: nothing asked, nothing written.
    EXPECT_EQ(speichere(slot, "Seite1", "B", true, false), Speicherausgang::Unveraendert);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // Changed and "nein": the changes stay unsaved, the page stays in the album.
    status(slot).Geaendert = -1;
    const auto vorher = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    kern().SeitenDaten[static_cast<size_t>(slot)].Hintergrundfarbe = 0x123456;
    mMeldungen->antworten = {"nein"};
    EXPECT_EQ(speichere(slot, "Seite1", "B", true, false), Speicherausgang::NichtGespeichert);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), vorher);
    EXPECT_NE(status(slot).Geaendert, 0);
    // Without the question it is written and read back the same.
    EXPECT_EQ(speichere(slot, "Seite1", "B", false, false), Speicherausgang::Gespeichert);
    EXPECT_EQ(status(slot).Geaendert, 0);
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(gelesen);
    // The colour set above is part of this comparison, so it proves that the new content was
    // written and not the old.
    EXPECT_EQ(*gelesen.wert, kern().SeitenDaten[static_cast<size_t>(slot)]);
}

TEST_F(Seitenspeichern, FehlgeschlagenesSchreibenBleibtUngespeichert)
{
    (void)albumMitNeuerSeite();
    const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
    status(slot).Geaendert = -1;
    const auto vorher = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    // Takes the write permission from the page's file, so the save fails after the question has
    // been answered with ja.
    fs::permissions(pfad("alben/Seite1.apg"), fs::perms::owner_read | fs::perms::group_read);
    mMeldungen->antworten = {"ja"};
    const Speicherausgang a = speichere(slot, "Seite1", "B", true, false);
    EXPECT_EQ(a, Speicherausgang::Fehlgeschlagen);
    EXPECT_TRUE(seitenfenster::HaeltFensterOffen(a));
    EXPECT_NE(status(slot).Geaendert, 0);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), vorher);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the question, then the writer's one message
    EXPECT_NE(mMeldungen->gezeigt[1].text.find("schreibgeschützt"), std::string::npos);
    // The close question keeps the window open.
    bool entfernt = true;
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(bleibtOffen(slot, "Seite1", "B", false, entfernt));
    // It started as true, so the callback must have set it.
    EXPECT_FALSE(entfernt);
}

// NeuesAlbum alone leaves the album without a file, so the page's save first runs the album's save
// dialog. Cancelling that dialog ends the whole save as Abgebrochen, with the page's own file
// unwritten.
TEST_F(Seitenspeichern, UngespeichertesAlbumWirdZuerstGespeichert)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
    mMeldungen->antworten = {"ja"};
    mDialoge->dateien = {};  // the album's save dialog cancelled: nothing is written anywhere
    EXPECT_EQ(speichere(slot, "Seite1", "B", true, false), Speicherausgang::Abgebrochen);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("muss das Album gespeichert werden"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(pfad("alben")));
    EXPECT_TRUE(fs::is_empty(kern().Programmpfad));

    mMeldungen->antworten = {"ja"};
    // One file name is enough: it is for the album, and the page is then written beside it under
    // its own name.
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    EXPECT_EQ(speichere(slot, "Seite1", "B", true, false), Speicherausgang::Gespeichert);
    EXPECT_TRUE(fs::exists(pfad("alben/Reise.apr")));
    EXPECT_TRUE(fs::exists(pfad("alben/Seite1.apg")));
    EXPECT_EQ(status(slot).Geaendert, 0);
}

// The two queued names serve the two saves in turn. Ferien.apg gives the page its new name;
// Seite1.apg would give it the name of page 1, so the page stays Ferien.
TEST_F(Seitenspeichern, SpeichernUnterBenenntDieSeiteUm)
{
    const int16_t slot = albumMitNeuerSeite();
    mDialoge->dateien = {pfad("alben/Ferien.apg"), pfad("alben/Seite1.apg")};
    EXPECT_EQ(speichere(slot, "Seite2", "B", false, true), Speicherausgang::Gespeichert);
    const int16_t pos = album::SucheSeite(slot, "");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Seitenname, "Ferien");
    EXPECT_GT(mExplorer, 0);
    // A file named like another page keeps the page's own name.
    EXPECT_EQ(speichere(slot, "Ferien", "B", false, true), Speicherausgang::Gespeichert);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Seitenname, "Ferien");
}

// Files outside the album folder are copied into it and the page's paths follow; files already
// there keep their path. Elements marked as free are passed over, pictures and panoramas alike.
TEST_F(Seitenspeichern, MedienKommenInDenAlbumordner)
{
    const int16_t slot = albumMitNeuerSeite();
    fs::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/foto.jpg"), {1, 2, 3});
    testhilfe::SchreibeBytes(pfad("alben/drin.jpg"), {4, 5});
    auto& seite = kern().SeitenDaten[static_cast<size_t>(slot)];
    seite.Bilder.resize(4);
    seite.Bilder[1].Bilddatei = pfad("bilder/foto.jpg");
    seite.Bilder[2].Bilddatei = pfad("alben/drin.jpg");
    seite.Bilder[3].Bilddatei = pfad("bilder/foto.jpg");
    seite.Bilder[3].Frei = -1;  // a deleted element's file is left alone
    // A panorama's pictures (and their still pictures for the web) by the same rule.
    testhilfe::SchreibeBytes(pfad("bilder/rund.jpg"), {6, 7});
    testhilfe::SchreibeBytes(pfad("bilder/still.jpg"), {8});
    seite.Panoramen.resize(3);
    // MaxBild is the last index in use, so 1 covers entries 0 and 1, which are counted from 0
    // unlike the elements themselves.
    seite.Panoramen[1].MaxBild = 1;
    seite.Panoramen[1].Panoramabilder[0].BildURL = pfad("bilder/rund.jpg");
    seite.Panoramen[1].Panoramabilder[1].BildURL = pfad("alben/drin.jpg");
    seite.Panoramen[1].Panoramabilder[1].AltBild = pfad("bilder/still.jpg");
    seite.Panoramen[2].Panoramabilder[0].BildURL = pfad("bilder/rund.jpg");
    seite.Panoramen[2].Frei = -1;

    EXPECT_EQ(speichere(slot, "Seite2", "B", false, false), Speicherausgang::Gespeichert);
    const auto& rund = seite.Panoramen[1].Panoramabilder;
    EXPECT_EQ(rund[0].BildURL, pfad("alben/rund.jpg"));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/rund.jpg")), (std::vector<uint8_t>{6, 7}));
    EXPECT_EQ(rund[1].BildURL, pfad("alben/drin.jpg"));
    EXPECT_EQ(rund[1].AltBild, pfad("alben/still.jpg"));
    EXPECT_EQ(seite.Panoramen[2].Panoramabilder[0].BildURL, pfad("bilder/rund.jpg"));
    EXPECT_EQ(seite.Bilder[1].Bilddatei, pfad("alben/foto.jpg"));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/foto.jpg")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(seite.Bilder[2].Bilddatei, pfad("alben/drin.jpg"));
    EXPECT_EQ(seite.Bilder[3].Bilddatei, pfad("bilder/foto.jpg"));
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite2.apg"));
    ASSERT_TRUE(gelesen);
    // The file already has the new paths, which means the paths have to be changed before the page
    // is written.
    EXPECT_EQ(gelesen.wert->Bilder[1].Bilddatei, pfad("alben/foto.jpg"));
    EXPECT_EQ(gelesen.wert->Panoramen[1].Panoramabilder[0].BildURL, pfad("alben/rund.jpg"));
}

// alben already holds an a.jpg with other bytes, so the copy becomes a_2.jpg. From then on the
// page points into alben, and the second save leaves the path alone instead of making an a_3.jpg.
TEST_F(Seitenspeichern, DateienGleichenNamensImAlbumordnerBleibenUnberuehrt)
{
    // The album folder holds other pictures of these names (another page's): the copies take free
    // names, nothing is asked, and a second save finds its copies again.
    const int16_t slot = albumMitNeuerSeite();
    fs::create_directories(pfad("bilder"));
    auto& seite = kern().SeitenDaten[static_cast<size_t>(slot)];
    seite.Bilder.resize(3);
    for (const char* name : {"a.jpg", "b.jpg"}) {
        testhilfe::SchreibeBytes(pfad("bilder/") + name, {1, 2, 3});
        testhilfe::SchreibeBytes(pfad("alben/") + name, {9});
    }
    seite.Bilder[1].Bilddatei = pfad("bilder/a.jpg");
    seite.Bilder[2].Bilddatei = pfad("bilder/b.jpg");
    for (int mal = 0; mal < 2; ++mal) {
        // Without the flag the second pass would end as Unveraendert and write nothing.
        status(slot).Geaendert = album::kWahr;
        EXPECT_EQ(speichere(slot, "Seite2", "B", false, false), Speicherausgang::Gespeichert);
        EXPECT_EQ(seite.Bilder[1].Bilddatei, pfad("alben/a_2.jpg"));
        EXPECT_EQ(seite.Bilder[2].Bilddatei, pfad("alben/b_2.jpg"));
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/a.jpg")), std::vector<uint8_t>{9});
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/b_2.jpg")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(pfad("alben/a_3.jpg")));
}

// The window title decides what closing does: under a template's title the page's content goes
// into that template of the album, without a question. The German and the English title of the
// page template count alike.
TEST_F(Seitenspeichern, SchliessfrageVorlageUndOhneFrage)
{
    const int16_t slot = albumMitNeuerSeite();
    auto& seite = kern().SeitenDaten[static_cast<size_t>(slot)];
    seite.Hintergrundfarbe = 0x00FF00;
    bool entfernt = false;
    for (const char* titel : {"Seitenvorlage", "page template"}) {
        // Reset for each title, so the second can't pass on the colour left by the first.
        kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe = 0;
        EXPECT_FALSE(bleibtOffen(slot, titel, "B", false, entfernt));
        EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe, 0x00FF00) << titel;
    }
    EXPECT_FALSE(bleibtOffen(slot, "Cover Template", "B", false, entfernt));
    EXPECT_EQ(kern().AlbumDaten.Umschlagvorlage.Hintergrundfarbe, 0x00FF00);
    // A modified page whose window may close without a question closes without one.
    EXPECT_FALSE(bleibtOffen(slot, "Seite2", "B", true, entfernt));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // Closing without a question doesn't save either; the page still counts as changed.
    EXPECT_NE(status(slot).Geaendert, 0);
}

// The list keeps entry 0 unused, so three pages take four entries and Seitenanzahl is one less
// than its size. ExportAuslassen runs parallel to it by position. A, B and C sit in slots 5, 6 and
// 7.
TEST_F(Seitenspeichern, SeiteAusDerListe)
{
    auto& album = kern().AlbumDaten;
    album.Seitenliste.assign(4, album::tSeitenEintrag{});
    album.Seitenanzahl = 3;
    // Only B at position 2 is marked, so a flag left behind when B goes would show.
    album.ExportAuslassen = {0, 0, -1, 0};
    const char* namen[] = {"", "A", "B", "C"};
    for (int i = 1; i <= 3; ++i)
        album.Seitenliste[static_cast<size_t>(i)] = {namen[i], std::string(namen[i]) + ".apg", "/x/", static_cast<int16_t>(i + 4)};
    album.Seitenliste[0].Slot = 0;

    EXPECT_FALSE(seitenfenster::NimmSeiteAusListe(0));  // slot 0 is no page, even beside closed entries
    EXPECT_FALSE(seitenfenster::NimmSeiteAusListe(9));
    EXPECT_EQ(album.Seitenanzahl, 3);
    EXPECT_TRUE(seitenfenster::NimmSeiteAusListe(6));  // "B", in the middle
    ASSERT_EQ(album.Seitenanzahl, 2);
    ASSERT_EQ(album.Seitenliste.size(), 3u);
    EXPECT_EQ(album.Seitenliste[1].Seitenname, "A");
    EXPECT_EQ(album.Seitenliste[2].Seitenname, "C");
    // B's flag went with its entry; had the last flag been dropped instead, -1 would still stand
    // at position 2.
    EXPECT_EQ(album.ExportAuslassen, (std::vector<album::Flag>{0, 0, 0}));
    EXPECT_TRUE(seitenfenster::NimmSeiteAusListe(7));  // the last one
    EXPECT_EQ(album.Seitenanzahl, 1);
    EXPECT_EQ(album.Seitenliste.size(), 2u);
}

}  // namespace
