// An album folder that travels: moved, renamed or copied, and opened where the program folder is
// another. Its pages read the media in the folder they are opened from, and a save stores those.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "album/Seitenmedien.h"
#include "album/Seitenslots.h"
#include "platform/Programmordner.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
constexpr auto kUmzugGespeichert = album::Speicherergebnis::Gespeichert;

// Every media path of a page, in one order: pictures, panorama pictures and still pictures, sound,
// background, buttons.
std::vector<std::string> medienpfade(album::tSeite seite)
{
    std::vector<std::string> pfade;
    album::FuerJedesMedium(seite, [&](std::string& p) { pfade.push_back(p); });
    return pfade;
}

class Reisealbum : public testhilfe::DialogAlbumTest {
protected:
    void datei(const std::string& pfad)
    {
        fs::create_directories(fs::path(pfad).parent_path());
        testhilfe::SchreibeBytes(pfad, {1, 2, 3});
    }

    // A new album "Reise" whose first page has its media at these paths (files made where asked),
    // saved as alben/Reise.apr.
    void speichere(const std::string& foto, const std::string& hintergrund, const std::string& knopf,
                   const std::string& panorama = {}, const std::string& klang = {})
    {
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        auto& seite = kern().SeitenDaten[1];
        album::tBildElement bild;
        bild.Bilddatei = foto;
        seite.Bilder.push_back(bild);
        if (!panorama.empty()) {
            album::tPanoramaElement pano;
            pano.Panoramabilder[0].BildURL = panorama;
            pano.Panoramabilder[0].AltBild = panorama + ".still.jpg";
            seite.Panoramen.push_back(pano);
        }
        seite.Seitenklang = klang;
        seite.Hintergrundbild = hintergrund;
        seite.Navigation = {knopf, knopf, knopf, {}};
        // A second page with the same media, which will be closed.
        const album::tSeite erste = seite;  // the table grows with the new page
        album::haken().NeueSeite("Zwei");
        kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[2].Slot)] = erste;
        kern().AlbumDaten.Albumname = "Reise";
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), kUmzugGespeichert);
    }

    [[nodiscard]] static int16_t slot() { return kern().AlbumDaten.Seitenliste[1].Slot; }
    [[nodiscard]] static const album::tSeite& ersteSeite() { return kern().SeitenDaten[static_cast<size_t>(slot())]; }
};

// Photos, a panorama picture in a sub-folder with its still picture, the sound, the background and
// the buttons, all in the album's folder: a moved (renamed) and a copied folder each read their
// own, the copy even while the original is there. Opening changes nothing the user made (no page
// is modified); the album's save writes the new paths into the files of its pages, open or closed
// (the original's stay as they were), and the album opens from there as it was saved.
TEST_F(Reisealbum, VerschobenUndKopiertLiestDerOrdnerSeineEigenenMedien)
{
    for (const bool kopiert : {false, true}) {
        SCOPED_TRACE(kopiert ? "kopiert" : "verschoben");
        fs::remove_all(pfad("alben"));
        fs::remove_all(pfad("neu"));
        const std::vector<std::string> namen{"foto.jpg", "pano/rund.jpg", "pano/rund.jpg.still.jpg", "klang.wav",
                                             "papier.jpg", "knopf.jpg", "knopf.jpg", "knopf.jpg"};
        for (const auto& name : namen)
            datei(pfad("alben/" + name));
        speichere(pfad("alben/foto.jpg"), pfad("alben/papier.jpg"), pfad("alben/knopf.jpg"), pfad("alben/pano/rund.jpg"),
                  pfad("alben/klang.wav"));
        const auto original = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
        const auto originalZwei = testhilfe::LiesBytes(pfad("alben/Zwei.apg"));
        if (kopiert)
            fs::copy(pfad("alben"), pfad("neu"), fs::copy_options::recursive);
        else
            fs::rename(pfad("alben"), pfad("neu"));

        ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("neu/Reise.apr")));
        std::vector<std::string> erwartet;
        for (const auto& name : namen)
            erwartet.push_back(pfad("neu/" + name));
        EXPECT_EQ(medienpfade(ersteSeite()), erwartet);
        EXPECT_FALSE(album::AlbumUngespeichert());
        album::GibSlotFrei(kern().AlbumDaten.Seitenliste[2].Slot);  // page 2 closed

        ASSERT_EQ(testhilfe::SpeichereAlbum(false), kUmzugGespeichert);
        for (const char* seite : {"neu/Seite1.apg", "neu/Zwei.apg"}) {
            const auto gelesen = album::LeseSeitenDatei(pfad(seite));
            ASSERT_TRUE(gelesen) << seite;
            EXPECT_EQ(medienpfade(*gelesen.wert), erwartet) << seite;
        }
        if (kopiert) {
            EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), original);
            EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Zwei.apg")), originalZwei);
        }
        ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("neu/Reise.apr")));
        EXPECT_EQ(medienpfade(ersteSeite()), erwartet);
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
    }
}

// Where a path of a page points once the album left "alt/" for "neu/", moved (its file left "alt/")
// or copied (its file is still there): below the old folder it is read below the new one, also
// when the file is missing in both; a file only the old folder holds is read there after a move
// and is missing after a copy. A folder beside the old one whose name begins alike, the old folder
// itself, a path elsewhere and a relative one stay, as does every path when the folder the album
// was saved in is no absolute path.
TEST_F(Reisealbum, JederPfadZeigtNachDemUmzugAufSeineDatei)
{
    const std::string alt = pfad("alt/");
    const std::string neu = pfad("neu/");
    for (const char* name : {"alt/beide.jpg", "neu/beide.jpg", "alt/nuralt.jpg", "alt2/daneben.jpg", "anders/bild.jpg"})
        datei(pfad(name));
    struct Fall {
        std::string von, pfad, verschoben, kopiert;
    };
    const Fall faelle[] = {
        {alt, alt + "beide.jpg", neu + "beide.jpg", neu + "beide.jpg"},
        {alt, alt + "nuralt.jpg", alt + "nuralt.jpg", neu + "nuralt.jpg"},
        {alt, alt + "keins.jpg", neu + "keins.jpg", neu + "keins.jpg"},
        {alt, pfad("alt2/daneben.jpg"), pfad("alt2/daneben.jpg"), pfad("alt2/daneben.jpg")},
        {alt, pfad("alt"), pfad("alt"), pfad("alt")},
        {alt, pfad("anders/bild.jpg"), pfad("anders/bild.jpg"), pfad("anders/bild.jpg")},
        {"alt/", pfad("weg.jpg"), pfad("weg.jpg"), pfad("weg.jpg")},
        {alt, "beide.jpg", "beide.jpg", "beide.jpg"},
    };
    for (const bool kopie : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.pfad + (kopie ? " kopiert" : " verschoben"));
            album::tSeite seite;
            seite.Bilder.emplace_back().Bilddatei = f.pfad;
            const std::string& erwartet = kopie ? f.kopiert : f.verschoben;
            EXPECT_EQ(album::VerorteMedien(seite, {f.von, neu, kopie}, neu), erwartet != f.pfad);
            EXPECT_EQ(seite.Bilder[1].Bilddatei, erwartet);
        }
    }
}

// A shipped design picture stored from another program folder that is still there is read in
// today's when it has the same bytes there; one changed there, one in the album's own folder and
// one of today's program folder stay where they are.
TEST_F(Reisealbum, EinGestaltungsbildLiestDerHeutigeProgrammordnerWennErEsGleichMitliefert)
{
    const std::string papier = "Vorlagen/Botanik/Papier.jpg";
    const std::string heute = kern().Programmpfad;
    const std::string album = pfad("album/");
    for (const std::string& ordner : {heute, pfad("frueher/"), album}) {
        fs::create_directories(fs::path(ordner + papier).parent_path());
        fs::copy_file(platform::ShippedRessourcen() + papier, ordner + papier);
    }
    datei(pfad("geaendert/") + papier);
    const std::pair<std::string, std::string> faelle[] = {
        {pfad("frueher/") + papier, heute + papier},
        {pfad("geaendert/") + papier, pfad("geaendert/") + papier},
        {album + papier, album + papier},
        {heute + papier, heute + papier},
    };
    for (const auto& [ort, erwartet] : faelle) {
        album::tSeite seite;
        seite.Hintergrundbild = ort;
        EXPECT_EQ(album::VerorteMedien(seite, {}, album), erwartet != ort);
        EXPECT_EQ(seite.Hintergrundbild, erwartet);
    }
}

// Only the album's files moved, out of a folder whose sub-folder keeps its photos: a photo the new
// folder does not hold is read where it still is, never taken for missing, and the save places it
// into the album's folder, so that no page file names a file that is not there.
TEST_F(Reisealbum, NurDieAlbumdateienVerschobenLesenDieFotosWoSieNochSind)
{
    const std::string foto = pfad("alben/fotos/strand.jpg");
    datei(foto);
    speichere(foto, {}, {});
    fs::create_directories(pfad("alben/neu"));
    for (const std::string name : {"Reise.apr", "Seite1.apg", "Zwei.apg"})
        fs::rename(pfad("alben/" + name), pfad("alben/neu/" + name));

    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/neu/Reise.apr")));
    EXPECT_EQ(ersteSeite().Bilder[1].Bilddatei, foto);
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[2].Slot);  // page 2 closed
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kUmzugGespeichert);
    for (const char* seite : {"alben/neu/Seite1.apg", "alben/neu/Zwei.apg"}) {
        const auto gelesen = album::LeseSeitenDatei(pfad(seite));
        ASSERT_TRUE(gelesen) << seite;
        EXPECT_EQ(gelesen.wert->Bilder[1].Bilddatei, pfad("alben/neu/strand.jpg")) << seite;
    }
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/neu/strand.jpg")), testhilfe::LiesBytes(foto));
}

// Files looked for where they are now: a photo that lay elsewhere and whose name the album's
// folder holds; design pictures of a program folder that is another today (another user or
// machine), found in today's by their path below it, a frame's texture among them; the templates'
// too. The album's save stores
// the paths found.
TEST_F(Reisealbum, FehlendeDateienFindenSichImAlbumordnerUndImHeutigenProgrammordner)
{
    const std::string alt = pfad("alt/brisora/");
    datei(alt + "Vorlagen/Botanik/Papier.jpg");
    datei(alt + "ButtonVor.jpg");
    datei(pfad("draussen/urlaub.jpg"));
    kern().Programmpfad = alt;
    speichere(pfad("draussen/urlaub.jpg"), alt + "Vorlagen/Botanik/Papier.jpg", alt + "ButtonVor.jpg");
    kern().AlbumDaten.Seitenvorlage.Hintergrundbild = alt + "Vorlagen/Botanik/Papier.jpg";
    // The photo framed with the design's paper, as the wizard frames it.
    const std::string rahmen = "15,50,50,-1,";
    kern().SeitenDaten[static_cast<size_t>(slot())].Bilder[1].RahmenTag() = rahmen + alt + "Vorlagen/Botanik/Papier.jpg,1,";
    kern().SeitenDaten[static_cast<size_t>(slot())].Navigation.Rahmen() = rahmen + alt + "Vorlagen/Botanik/Papier.jpg,1,";
    kern().SeitenStatus[static_cast<size_t>(slot())].Geaendert = album::kWahr;
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kUmzugGespeichert);

    const std::string heute = pfad("heute/brisora/");
    fs::create_directories(heute);
    fs::rename(alt + "Vorlagen", heute + "Vorlagen");
    fs::rename(alt + "ButtonVor.jpg", heute + "ButtonVor.jpg");
    fs::rename(pfad("draussen/urlaub.jpg"), pfad("alben/urlaub.jpg"));
    kern().Programmpfad = heute;

    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Reise.apr")));
    const auto& seite = ersteSeite();
    EXPECT_EQ(seite.Bilder[1].Bilddatei, pfad("alben/urlaub.jpg"));
    EXPECT_EQ(seite.Hintergrundbild, heute + "Vorlagen/Botanik/Papier.jpg");
    EXPECT_EQ(seite.Navigation.BildVor, heute + "ButtonVor.jpg");
    EXPECT_EQ(seite.Bilder[1].RahmenTag(), rahmen + heute + "Vorlagen/Botanik/Papier.jpg,1,");
    EXPECT_EQ(seite.Navigation.Rahmen(), rahmen + heute + "Vorlagen/Botanik/Papier.jpg,1,");
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Hintergrundbild, heute + "Vorlagen/Botanik/Papier.jpg");

    // Saved, its files name where the files were found: a photo gone since keeps that path.
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kUmzugGespeichert);
    fs::remove(pfad("alben/urlaub.jpg"));
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Reise.apr")));
    EXPECT_EQ(ersteSeite().Bilder[1].Bilddatei, pfad("alben/urlaub.jpg"));
    EXPECT_EQ(ersteSeite().Hintergrundbild, heute + "Vorlagen/Botanik/Papier.jpg");
}

// The message of files not found or read (or not read now): one page's under its name; several pages' each file
// once with the pages that miss it; past twenty files, and past ten pages of one file, the rest
// counted. In German and English.
TEST_F(Reisealbum, DieMeldungNenntJedeDateiEinmal)
{
    datei(pfad("kaputt.jpg"));
    const std::string weg = pfad("weg.jpg");
    const std::string kaputt = pfad("kaputt.jpg");
    std::vector<std::string> viele;
    for (int i = 10; i < 32; ++i)
        viele.push_back(pfad("f" + std::to_string(i) + ".jpg"));
    // One design picture missing on 5000 pages: ten of their names, the rest counted.
    std::vector<album::Seitenbefund> tausende;
    std::string zehn;
    for (int i = 1; i <= 5000; ++i) {
        tausende.push_back({"S" + std::to_string(i), {weg}});
        if (i <= 10)
            zehn += (i > 1 ? ", S" : "S") + std::to_string(i);
    }
    struct Fall {
        std::vector<album::Seitenbefund> seiten;
        std::string deutsch, englisch;
    };
    const Fall faelle[] = {
        {{{"Eins", {weg, kaputt}}},
         "\r\r[Eins]\r" + weg + " (nicht gefunden)\r" + kaputt + " (nicht lesbar)",
         "\r\r[Eins]\r" + weg + " (not found)\r" + kaputt + " (cannot be read)"},
        {{{"Eins", {weg}}, {"Zwei", {}}, {"Drei", {kaputt, weg}}},
         "\r\r" + weg + " (nicht gefunden)\r[Eins, Drei]\r" + kaputt + " (nicht lesbar)\r[Drei]",
         "\r\r" + weg + " (not found)\r[Eins, Drei]\r" + kaputt + " (cannot be read)\r[Drei]"},
        // A file the machine kept from being read is named so: not read now.
        {{{"Eins", {weg, kaputt}, {kaputt}}},
         "\r\r[Eins]\r" + weg + " (nicht gefunden)\r" + kaputt + " (jetzt nicht gelesen)",
         "\r\r[Eins]\r" + weg + " (not found)\r" + kaputt + " (not read now)"},
        {{{"", viele}}, "", ""},
        {tausende, "\r\r" + weg + " (nicht gefunden)\r[" + zehn + ", … und 4990 weitere]",
         "\r\r" + weg + " (not found)\r[" + zehn + ", … and 4990 more]"},
    };
    for (const Fall& f : faelle) {
        for (const char* sprache : {"deutsch", "englisch"}) {
            kern().ProgrammOptionen.Sprache = sprache;
            const bool en = std::string(sprache) == "englisch";
            const album::Nachricht n = album::BefundNachricht(f.seiten);
            EXPECT_EQ(n.titel, en ? "Attention" : "Warnung");
            EXPECT_EQ(n.stil, album::Stil::Ok | album::Stil::Ausrufezeichen);
            const std::string einleitung = en ? "These files could not be found or read; their pages do not show them:"
                                              : "Diese Dateien konnten nicht gefunden oder nicht gelesen werden; ihre "
                                                "Seiten zeigen sie nicht:";
            if (!f.deutsch.empty()) {
                EXPECT_EQ(n.text, einleitung + (en ? f.englisch : f.deutsch));
                continue;
            }
            EXPECT_NE(n.text.find(viele[19]), std::string::npos);
            EXPECT_EQ(n.text.find(viele[20]), std::string::npos);
            EXPECT_TRUE(n.text.ends_with(en ? "\r… and 2 more" : "\r… und 2 weitere")) << n.text;
        }
    }
}

}  // namespace
