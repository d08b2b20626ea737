// The main window's logic without widgets: captions, toolbar words, panel geometry, system
// figures, font sizes, the command line's file and the close question.

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <unistd.h>

#include "album/Kern.h"
#include "album/Tempdateien.h"
#include "app/Optionendatei.h"
#include "app/shell/Panelgeometrie.h"
#include "app/shell/Lebenszyklus.h"
#include "app/shell/LetzteDateien.h"
#include "app/shell/Sprache.h"
#include "app/shell/Systemstatus.h"
#include "app/shell/Werkzeugleiste.h"
#include "platform/Prozessdateien.h"
#include "platform/Wavdatei.h"
#include "support/TestUmgebung.h"

using namespace shell;
using album::kern;

namespace {

// Looks through the captions in order and returns the first one filed under the name. A name
// without a caption gives "<fehlt>" instead of a failure, so a test can compare against that word
// to show that an entry is absent, and a mistyped name turns up readably in the failed comparison.
std::string beschriftung(const Sprachstand& stand, const std::string& name)
{
    for (const auto& b : stand.menues)
        if (b.steuerelement == name)
            return b.text;
    return "<fehlt>";
}

}  // namespace

TEST(Sprache, BeschriftungenJeSprache)
{
    const auto de = SprachstandFuer("deutsch");
    const auto en = SprachstandFuer("englisch");
    // Both results are dereferenced from here on, so the test has to stop here if one of the words
    // yields nothing.
    ASSERT_TRUE(de && en);
    EXPECT_EQ(de->knoten, (Knotentexte{"Vorlagen", "Allgemein", "Seitenvorlage", "Umschlagvorlage"}));
    EXPECT_EQ(en->knoten, (Knotentexte{"Templates", "Options", "Page template", "Cover template"}));
    // Two rows expect the same text in both languages (the mail album and Info). They show that
    // such an entry is still listed in each language and is not left out for being equal.
    const struct { const char* name; const char* deutsch; const char* englisch; } faelle[] = {
        {"mnuFile", "&Datei", "&File"},
        {"mnuFNew", "&Neue Seite hinzufügen", "Add &new page"},
        {"mnuOeffneAlbum", "Albu&m öffnen", "Open Albu&m"},
        {"mnuFExit", "&Beenden", "&Close"},
        {"mnuHtmlAlbumForMail", "HTMLAlbum  &Mail", "HTMLAlbum  &Mail"},
        {"mnuVorlagen", "Vor&lagen...", "Pa&ttern..."},
        {"mnuInfo", "Inf&o ..", "Inf&o .."},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(beschriftung(*de, f.name), f.deutsch) << f.name;
        EXPECT_EQ(beschriftung(*en, f.name), f.englisch) << f.name;
    }
    // The language entry and the separator keep their captions.
    EXPECT_EQ(beschriftung(*en, "mnuLanguage"), "<fehlt>");
    EXPECT_EQ(beschriftung(*en, "mnuSeperator1"), "<fehlt>");
    // The table above samples seven entries. The total makes a caption added or dropped elsewhere
    // fail here too.
    EXPECT_EQ(de->menues.size(), 24u);
}

TEST(Sprache, AndereWorteSindKeineSprache)
{
    // The word has to match exactly: a capital letter, the English name of the language or a
    // trailing blank each yield no language at all, with no fallback to German.
    for (const char* wort : {"", "Deutsch", "English", "englisch "})
        EXPECT_FALSE(SprachstandFuer(wort)) << wort;
}

TEST(Werkzeugleiste, BeschreibungenUndAnfangszustand)
{
    const auto& knoepfe = Toolbar1Knoepfe();
    EXPECT_STREQ(knoepfe[0].beschreibung, "Neu Seite");
    // The kKnopf numbers count from 1 and the array from 0, hence the minus one at each access.
    EXPECT_EQ(knoepfe[kKnopfPlatzhalter - 1].art, Knopf::Art::Platzhalter);
    EXPECT_EQ(knoepfe[kKnopfBold - 1].art, Knopf::Art::Umschalter);
    EXPECT_STREQ(knoepfe[kKnopfStop - 1].beschreibung, "Stop");
    for (int i = 1; i <= kKnopfAnzahl; ++i) {
        // The buttons that start out disabled, by their number counted from 1. The loop covers
        // every number up to kKnopfAnzahl, so a button enabled by mistake fails as well as one
        // disabled by mistake.
        const bool aus = i == 6 || i == 7 || i == 8 || i == 9 || i == 11 || i == 12 || i == 22;
        EXPECT_EQ(AnfangsAktiv(i), !aus) << i;
    }
    using B = ToolbarBefehl;
    // Upper and lower case do not matter for finding a command, as "SAVE ALBUM" and "copy" show,
    // but blanks do: "Neu  Seite" with two of them is no command. Unknown and empty words give
    // Keiner.
    const std::pair<const char*, B> faelle[] = {
        {"Neu Seite", B::NeueSeite}, {"Open Album", B::AlbumOeffnen}, {"SAVE ALBUM", B::AlbumSpeichern},
        {"copy", B::Kopieren},       {"Underline", B::Schrift},       {"Stop", B::Anhalten},
        {"Wizzard", B::Assistent},   {"", B::Keiner},                 {"Neu  Seite", B::Keiner},
    };
    for (const auto& [wort, befehl] : faelle)
        EXPECT_EQ(BefehlFuerBeschreibung(wort), befehl) << wort;
}

TEST(Systemstatus, MeminfoUndAnzeige)
{
    const auto status = LeseMeminfo("MemTotal:  1048576 kB\nMemFree: 10 kB\nMemAvailable:   524288 kB\n"
                                    "SwapTotal: 0 kB\nSwapFree: 0 kB\n");
    ASSERT_TRUE(status);
    // The file's figures are in kB and the status holds bytes: 1048576 * 1024 is 2 to the power of
    // 30. The free memory is taken from MemAvailable, 524288 * 1024 or 2 to the power of 29, and
    // not from MemFree, whose 10 kB are there to tell the two apart.
    EXPECT_EQ(status->physischGesamt, int64_t{1} << 30);
    EXPECT_EQ(status->physischFrei, int64_t{1} << 29);
    const Systemanzeige a = BerechneSystemanzeige(*status, 91);
    EXPECT_EQ(a.ram.text, " 512 MB");
    // 91 is the full width of a bar. 512 of 1024 MB are free, so the bar gets half of it, 45.5.
    EXPECT_FLOAT_EQ(a.ram.breite, 45.5f);
    // No swap: an empty bar, no division by zero.
    EXPECT_EQ(a.ausl.breite, 0);
    EXPECT_EQ(a.ausl.text, " 0 MB");
    EXPECT_EQ(a.gdi.text, " 100 %");
    // Swap figures alone are not enough: without the memory lines there is no status, rather than
    // one filled with zeros.
    EXPECT_FALSE(LeseMeminfo("SwapTotal: 5 kB\n"));
}

TEST(Systemstatus, Schwellen)
{
    // Both free amounts start exactly on their limits, 8192 and 40960, where the bars are still
    // dark blue. Taking one off each below turns them red, so the limit itself belongs to the good
    // side.
    Speicherstatus s{1 << 20, 8192, 1 << 20, 40 * 1024};
    EXPECT_EQ(BerechneSystemanzeige(s, 91).ram.balken, Balkenfarbe::Dunkelblau);
    EXPECT_EQ(BerechneSystemanzeige(s, 91).ausl.balken, Balkenfarbe::Dunkelblau);
    s.physischFrei = 8191;
    s.auslagerungFrei = 40 * 1024 - 1;
    EXPECT_EQ(BerechneSystemanzeige(s, 91).ram.balken, Balkenfarbe::Rot);
    EXPECT_EQ(BerechneSystemanzeige(s, 91).ausl.balken, Balkenfarbe::Rot);
    // The limit for a resource line is 15 percent, again inclusive: 15 keeps the blue bar and
    // normal text, 14 turns the text red.
    EXPECT_EQ(RessourcenZeile(15, 100).balken, Balkenfarbe::Dunkelblau);
    EXPECT_FALSE(RessourcenZeile(15, 100).textRot);
    EXPECT_TRUE(RessourcenZeile(14, 100).textRot);
    EXPECT_EQ(RessourcenZeile(87, 100).text, " 87 %");
    // A negative number starts with its minus sign and gets no leading blank, unlike the positive
    // figures in the texts above.
    EXPECT_EQ(StrZahl(-3), "-3");
}

TEST(Systemstatus, PruefeRessourcenFragtBisGenug)
{
    struct Fall {
        std::vector<int> anteile;    // GDI share per refresh
        // One answer per question, used up in order. A row needs a share for the first refresh and
        // one more for each Wiederholen, because only that answer leads to another refresh.
        std::vector<album::Antwort> antworten;
        bool ergebnis;
        int fragen;
    };
    using enum album::Antwort;
    // With the shares 14, 14, 15 and two times Wiederholen, the first two refreshes each lead to a
    // question and the third passes without one: true after 2 questions. Ignorieren accepts the
    // low share at once, Abbruch gives false.
    const Fall faelle[] = {
        {{100}, {}, true, 0},
        {{14}, {Abbruch}, false, 1},
        {{14}, {Ignorieren}, true, 1},
        {{14, 14, 15}, {Wiederholen, Wiederholen}, true, 2},
        {{14, 14}, {Wiederholen, Abbruch}, false, 2},
    };
    for (const auto& f : faelle) {
        // Both counters move on with each call, so they pick the next value of the row and
        // afterwards tell how often the callback ran.
        size_t refresh = 0, frage = 0;
        const bool ergebnis = PruefeRessourcen(
            [&] {
                Systemanzeige a;
                a.FreiGDI = f.anteile[refresh++];
                return a;
            },
            [&] { return f.antworten[frage++]; });
        EXPECT_EQ(ergebnis, f.ergebnis);
        EXPECT_EQ(static_cast<int>(frage), f.fragen);
    }
}

TEST(Layout, StatusleisteUndSizer)
{
    // The text part has two widths, switched between 220 and 221: 180 above, 110 up to 220. The
    // field follows 2 to its right, at 182 or 112.
    EXPECT_EQ(LayoutStatus(221, 0, 13).text.Width, 180);
    EXPECT_EQ(LayoutStatus(221, 0, 13).feld.Left, 182);
    EXPECT_EQ(LayoutStatus(220, 0, 13).text.Width, 110);
    EXPECT_EQ(LayoutStatus(220, 0, 13).feld.Left, 112);
    // The progress bar takes the very rectangle of the field, so the two cover each other.
    EXPECT_EQ(LayoutStatus(220, 0, 13).fortschritt, LayoutStatus(220, 0, 13).feld);
    // Moving from 100 to 110 widens 2010 by 150, which is 15 for each unit. The next line would
    // come out far below zero and is held at 75, the same width as the closed state.
    EXPECT_EQ(SizerBreite(2010, 100, 110), 2160);
    EXPECT_EQ(SizerBreite(2010, 100, -500), 75);
    EXPECT_EQ(GeschlossenBreite(), 75);
    ExplorerLayout l;
    // A height of 0 gives no layout and the result is false, so a caller has to check it before
    // using the rectangles.
    EXPECT_FALSE(LayoutExplorer(200, 0, 46, 122, 14, l));
    ASSERT_TRUE(LayoutExplorer(200, 600, 46, 122, 14, l));
    // The lower panel is 122 high and ends at the bottom, so it begins at 600 - 122 = 478. The
    // tree starts at 46 and is 422 high, ending at 468, which leaves a gap of 10.
    EXPECT_EQ(l.baum, (platform::Pixelrechteck{0, 46, 195, 422}));
    EXPECT_EQ(l.sysinfo.Top, 478);
    EXPECT_EQ(l.sizer, (platform::Pixelrechteck{191, 35, 25, 590}));
}

TEST(Layout, Andockzonen)
{
    // The points lie on both sides of each border. The right zone begins beyond 9000 - 345 = 8655
    // and the lower one beyond 6000 - 345 = 5655, while the upper one reaches down to 845, which
    // is 500 more than the margin. In the corner at 10, 10 the left side wins over the top.
    const struct { double x, y; Seite zone; } faelle[] = {
        {344, 3000, Links}, {345, 3000, Schwebend}, {8656, 3000, Rechts}, {8655, 3000, Schwebend},
        {4500, 844, Oben},  {4500, 845, Schwebend}, {4500, 5656, Unten}, {4500, 5655, Schwebend},
        {10, 10, Links},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Andockzone(f.x, f.y, 9000, 6000, 345), f.zone) << f.x << "," << f.y;
    const DockLayout links = LayoutDock(Links, 40, 300, 12);
    EXPECT_EQ(links.titel.Left, 3);
    EXPECT_EQ(links.grau, (Linie{1, 1, 1, 300}));
    // Docked on the right, the lines are hidden. Docked at the bottom, the white line runs along
    // the last row, 40 - 1 = 39.
    EXPECT_FALSE(LayoutDock(Rechts, 40, 300, 12).linienSichtbar);
    EXPECT_EQ(LayoutDock(Unten, 300, 40, 12).weiss, (Linie{1, 39, 300, 39}));
    // A side of 0 is no docking side: the layout reports that nothing changed.
    EXPECT_FALSE(LayoutDock(0, 40, 300, 12).geaendert);
}

TEST(LetzteDateien, Kuerzen)
{
    // 40 characters are the longest path that stays whole.
    EXPECT_EQ(KuerzePfad(std::string(40, 'a')), std::string(40, 'a'));
    const std::string lang = "/home/anna/Bilder/Alben/Sommer/Urlaub am Meer.apr";
    // A longer path keeps its first 3 characters and its last 34, with three dots between them,
    // which makes 40 again. The end is favoured because the file name stands there.
    EXPECT_EQ(KuerzePfad(lang), "/ho..." + lang.substr(lang.size() - 34));
    const std::string sechzig = "/" + std::string(58, 'x') + "z";
    EXPECT_EQ(KuerzePfad(sechzig), "/xx..." + std::string(33, 'x') + "z");
    EXPECT_EQ(KuerzePfad(sechzig).size(), 40u);
    // Characters are counted, not bytes: 38 characters with three umlauts stay whole; a longer
    // path is cut between characters.
    const std::string umlaute = "/tmp/Überfahrt/Fähre/Möwen/abc1234.apr";
    // Each umlaut takes two bytes in UTF-8, so 38 characters make 41 bytes. This check makes sure
    // the sample really is over 40 when counted in bytes; otherwise the next line would prove
    // nothing.
    ASSERT_EQ(umlaute.size(), 41u);
    EXPECT_EQ(KuerzePfad(umlaute), umlaute);
    // The cut falls right behind an umlaut at the front, and another one lies in the part kept at
    // the end. The last 34 characters are 25 times x and the 9 of "ä/abc.apr".
    const std::string vorne = "/tÜ/" + std::string(40, 'x') + "ä/abc.apr";
    EXPECT_EQ(KuerzePfad(vorne), "/tÜ..." + std::string(25, 'x') + "ä/abc.apr");
}

// A list of up to ten values from a text: one letter per position, '.' for a free one; the
// values are "/a/<letter>.apr".
Dateiliste liste(const std::string& buchstaben)
{
    Dateiliste werte;
    // Places in the list count from 1, so position i goes to i + 1. "a.b" fills places 1 and 3 and
    // leaves 2 empty.
    for (size_t i = 0; i < buchstaben.size(); ++i)
        if (buchstaben[i] != '.')
            werte[i + 1] = "/a/" + std::string(1, buchstaben[i]) + ".apr";
    return werte;
}

TEST(LetzteDateien, Aufnehmen)
{
    struct Fall {
        const char* name;
        std::string vorher;
        std::string pfad;
        std::string verschwunden;  // letters of values whose files are gone
        Dateiliste nachher;
    };
    // Puts a value at place i that liste() cannot build, such as a path with blanks around it. The
    // list is taken by value, so the one passed in stays as it was.
    auto mit = [](Dateiliste w, int i, const std::string& wert) {
        w[static_cast<size_t>(i)] = wert;
        return w;
    };
    // The new path goes to the front, an older entry for the same album drops out, and the rest
    // keep their order. For comparing, blanks at the ends do not count, but the path is stored as
    // given. Paths ending in ".vor", in either case, leave the list alone.
    const Fall faelle[] = {
        {"neu vorne", "abc", "/a/n.apr", "", liste("nabc")},
        {"von Platz 4 nach vorne", "abcdefghij", "/a/d.apr", "", liste("dabcefghij")},
        {"zehn voll: die aelteste faellt", "abcdefghij", "/a/n.apr", "", liste("nabcdefghi")},
        {"Randleerzeichen: dasselbe Album in neuer Form", "abc", " /a/b.apr ", "", mit(liste(".ac"), 1, " /a/b.apr ")},
        {"Gross und klein sind zwei Dateien", "abc", "/a/B.apr", "", liste("Babc")},
        {"Vorlage", "abc", "/p/Album.vor", "", liste("abc")},
        {"Vorlage in Grossbuchstaben", "abc", "/p/ALBUM.VOR", "", liste("abc")},
        {"eigene Vorlage", "abc", "/p/MeinAlbum.vor", "", liste("abc")},
        {"verschwundene gehen", "abcd", "/a/n.apr", "ac", liste("nbd")},
        {"verschwundene vorne", "abcd", "/a/n.apr", "ab", liste("ncd")},
        {"Luecken schliessen sich", "a.b..c", "/a/n.apr", "", liste("nabc")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dateiliste werte = liste(f.vorher);
        const std::string weg = f.verschwunden;
        // Stands in for the check whether a file exists. In "/a/d.apr" the letter is at index 3
        // and the length is 8; a path of another length counts as existing.
        SpeicherLetzteDatei(werte, f.pfad, [&](const std::string& p) {
            return weg.find(p[3]) == std::string::npos || p.size() != 8;
        });
        EXPECT_EQ(werte, f.nachher);
    }
}

TEST(LetzteDateien, FolgtDemUmbenanntenAlbum)
{
    // The renamed album keeps its own place. If the new name is already listed, before or after
    // it, that other entry goes and the gap closes, so the name does not appear twice. An old name
    // that is not listed changes nothing, and the new one is not added.
    const struct {
        const char* name;
        std::string vorher;
        std::string alt, neu;
        std::string nachher;
    } faelle[] = {
        {"an seiner Stelle", "abc", "/a/b.apr", "/a/n.apr", "anc"},
        {"der neue Name stand schon in der Liste", "abnc", "/a/b.apr", "/a/n.apr", "anc"},
        {"der neue Name stand davor", "nabc", "/a/b.apr", "/a/n.apr", "anc"},
        {"nicht in der Liste", "abc", "/a/x.apr", "/a/n.apr", "abc"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Dateiliste werte = liste(f.vorher);
        BenenneLetzteDateiUm(werte, f.alt, f.neu);
        EXPECT_EQ(werte, liste(f.nachher));
    }
}

TEST(LetzteDateien, VerschwundeneOhneNeuen)
{
    Dateiliste werte = liste("abcde");
    // The callback returns true for files that still exist. Here a and d are gone, and the others
    // move up in their order.
    EntferneVerschwundene(werte, [](const std::string& p) { return p != "/a/a.apr" && p != "/a/d.apr"; });
    EXPECT_EQ(werte, liste("bce"));
}

class LebenszyklusTest : public testhilfe::AlbumTest {};

TEST_F(LebenszyklusTest, SchriftgroessenUndKommando)
{
    EXPECT_EQ(Schriftgroessen(), (std::vector<int>{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
    for (const char* name : {"Urlaub.APR", "Seite.apg", "notiz.txt"})
        std::ofstream(pfad(name)) << "x";
    // A folder with an album's ending: the name alone must not make it count as an album file.
    std::filesystem::create_directories(pfad("ordner.apr"));
    std::filesystem::create_directories(pfad("unter"));
    // The log text shared by all cases that end in a new album, whether the name was missing, was
    // a folder or was not given.
    const std::string neu = "MDILoad Command=\" -> Album Neu";
    // Relative names count from the folder the program was started in.
    const struct {
        std::vector<std::string> argumente;
        Kommandofall fall;
        std::string name;
        std::string protokoll;
        bool meldung;
    } faelle[] = {
        {{pfad("Urlaub.APR")}, Kommandofall::Album, pfad("Urlaub.APR"), "MDILoad case apr Command=" + pfad("Urlaub.APR"), false},
        {{"Urlaub.APR"}, Kommandofall::Album, pfad("Urlaub.APR"), "MDILoad case apr Command=" + pfad("Urlaub.APR"), false},
        {{"unter/../Seite.apg"}, Kommandofall::Seite, pfad("Seite.apg"), "MDILoad case apg Command=" + pfad("Seite.apg"), false},
        {{"notiz.txt"}, Kommandofall::Sonst, pfad("notiz.txt"), "MDILoad case else", false},
        {{"Ferien.apr"}, Kommandofall::Neu, pfad("Ferien.apr"), neu, true},
        {{"\"" + pfad("Urlaub.APR") + "\""}, Kommandofall::Neu, pfad("\"" + pfad("Urlaub.APR") + "\""), neu, true},
        {{pfad("ordner.apr")}, Kommandofall::Neu, pfad("ordner.apr"), neu, true},
        {{"/r"}, Kommandofall::Neu, "/r", neu, false},  // a start mode without its picture, started normally
        {{}, Kommandofall::Neu, "", neu, false},
    };
    // Quotation marks are not stripped: the quoted path does not start with a slash, so it counts
    // as relative and is put behind the folder, where no such file exists.
    for (const auto& f : faelle) {
        // The start folder is given with a detour on purpose. The expected names are without it,
        // so the path has to be normalised before it reaches the name, the log and the message.
        const Kommando k = WerteKommandoAus(f.argumente, pfad("unter/.."));
        SCOPED_TRACE(f.name);
        EXPECT_EQ(k.fall, f.fall);
        EXPECT_EQ(k.name, f.name);
        EXPECT_EQ(k.protokoll, f.protokoll);
        // An empty text means there is nothing to show. Where there is a message, it has to
        // contain the full path and not just the word typed.
        EXPECT_EQ(k.meldung.empty(), !f.meldung) << k.meldung;
        if (f.meldung) {
            EXPECT_NE(k.meldung.find(f.name), std::string::npos) << k.meldung;
        }
    }
    // The message follows the language option at the time of the call. It is set after the table's
    // loop, so those cases run with the fixture's own setting.
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(WerteKommandoAus({"Ferien.apr"}, mOrdner).meldung,
              "The file " + pfad("Ferien.apr") + " was not found.\rBrisora starts a new album.");
}

TEST_F(LebenszyklusTest, Schliessfrage)
{
    using E = album::Speicherergebnis;
    using A = album::Antwort;
    struct Fall {
        album::Flag geaendert;
        A antwort;
        // What the save callback hands on; it has no effect in rows where nothing is saved.
        E ergebnis;
        bool bleibtOffen;
        int speichern;
        size_t meldungen;
    };
    // The album stays open after Abbrechen and after any save that did not end in Gespeichert.
    // Only a cancelled save adds a message of its own.
    const Fall faelle[] = {
        {0, A::Ja, E::Gespeichert, false, 0, 0},  // not modified: nothing is asked
        {-1, A::Abbrechen, E::Gespeichert, true, 0, 0},
        {-1, A::Nein, E::Gespeichert, false, 0, 0},
        {-1, A::Ja, E::Gespeichert, false, 1, 0},
        {-1, A::Ja, E::Abgebrochen, true, 1, 1},
        {-1, A::Ja, E::Fehlgeschlagen, true, 1, 0},  // reported by the writer; no "cancelled" after it
    };
    for (const auto& f : faelle) {
        kern().AlbumDaten.Geaendert = f.geaendert;
        int gefragt = 0, gespeichert = 0;
        // The recorder is shared by all rows, so messages of the row before must not count.
        mMeldungen->gezeigt.clear();
        // Stays empty if the final callback is not called at all, which then fails the comparison
        // below instead of passing as false.
        std::optional<bool> offen;
        Schliessfrage({[&] { ++gefragt; return f.antwort; },
                       [&](bool unter, const std::function<void(E)>& danach) {
                           EXPECT_FALSE(unter);
                           ++gespeichert;
                           // The outcome of the save comes back through this continuation, not as
                           // a return value. It is called at once here, so the decision has been
                           // made by the time Schliessfrage returns.
                           danach(f.ergebnis);
                       }},
                      [&](bool bleibt) { offen = bleibt; });
        EXPECT_EQ(offen, f.bleibtOffen);
        EXPECT_EQ(gefragt, f.geaendert ? 1 : 0);
        EXPECT_EQ(gespeichert, f.speichern);
        // Has to stop the test on a mismatch, because the first message is read next.
        ASSERT_EQ(mMeldungen->gezeigt.size(), f.meldungen);
        if (f.meldungen) {
            EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Abbruch");
        }
    }
}

TEST_F(LebenszyklusTest, EntladenSchreibtOptionenUndLoeschtSchnappschuesse)
{
    const std::string programm = kern().Programmpfad;
    // The folder has to exist before the files are written. A stream opened in a missing folder
    // creates nothing, and the checks for deleted files would then pass without any deletion.
    LegeTempAn(programm);
    // Our own snapshots and sounds made for playing, and those of ended programs go; another
    // running program's stay (the parent process stands for it).
    std::ofstream(pfad("lied.mid")) << "MThd";
    // Builds the name of a sound file for a given process. The number 2147483646 is above the
    // highest process number Linux hands out, so it stands for a program that has ended.
    const auto klang = [&](long prozess) { return platform::Zwischenwav(pfad("lied.mid"), "Temp/", "midi", prozess); };
    const std::string andererProzess = std::to_string(::getppid());
    const std::vector<std::string> weg = {"Temp/a.tmp",
                                          "Temp/b.tmp",
                                          "Temp/" + album::Tempdateiname(13, "1-1-1.tmp"),
                                          "Temp/bris13-2147483646-1-1-1.tmp",
                                          klang(platform::EigenerProzess()),
                                          klang(2147483646)};
    // The text file shows that the cleaning goes by the form of the name and does not empty the
    // whole folder.
    const std::vector<std::string> bleibt = {"Temp/bleibt.txt", "Temp/bris13-" + andererProzess + "-1-1-1.tmp",
                                             klang(::getppid())};
    // Inside these loops liste is the loop's own vector and hides the function of that name.
    for (const auto& liste : {weg, bleibt})
        for (const std::string& name : liste)
            std::ofstream(programm + name) << "x";
    // A scan's working folder, with the scan in it: one of a killed program goes, another running
    // program's stays; a link of that form goes nowhere it leads.
    const std::vector<std::string> scanWeg = {"Temp/" + platform::Prozessdateiname("scan", "Ab3xYz"),
                                              "Temp/" + platform::Prozessdateiname("scan", "Ab3xYz", 2147483646)};
    const std::string scanBleibt = "Temp/" + platform::Prozessdateiname("scan", "Ab3xYz", ::getppid());
    for (const std::string& name : {scanWeg[0], scanWeg[1], scanBleibt}) {
        // Each folder gets a file inside, so removing it takes a recursive delete; one that
        // handles empty folders alone would leave it behind.
        std::filesystem::create_directories(programm + name);
        std::ofstream(programm + name + "/Brisoratest.bmp") << "BM";
    }
    std::filesystem::create_directories(pfad("fremd"));
    std::ofstream(pfad("fremd/bild.bmp")) << "BM";
    // The link bears the name of an ended program's folder, so the cleaning does reach it.
    // Following it would delete the picture in "fremd", which is checked below.
    std::filesystem::create_directory_symlink(pfad("fremd"), programm + "Temp/" + platform::Prozessdateiname("scan", "L1nk00", 2147483646));
    kern().ProgrammOptionen.Sprache = "englisch";
    // Set in memory only; reading both values back from disk at the end shows that unloading wrote
    // them.
    kern().ProgrammOptionen.ScrollEinheitH = 321;
    EntladeHauptfenster(programm);
    for (const std::string& name : weg)
        EXPECT_FALSE(std::filesystem::exists(programm + name)) << name;
    for (const std::string& name : bleibt)
        EXPECT_TRUE(std::filesystem::exists(programm + name)) << name;
    for (const std::string& name : scanWeg)
        EXPECT_FALSE(std::filesystem::exists(programm + name)) << name;
    // Looks for the file inside and not just the folder, so a folder that was kept but emptied
    // would fail too.
    EXPECT_TRUE(std::filesystem::exists(programm + scanBleibt + "/Brisoratest.bmp"));
    EXPECT_TRUE(std::filesystem::exists(pfad("fremd/bild.bmp")));
    album::tOptionen gelesen;
    // The result holds something when reading failed, so false means success here.
    ASSERT_FALSE(start::LeseOptionen(programm, gelesen));
    EXPECT_EQ(gelesen.Sprache, "englisch");
    EXPECT_EQ(gelesen.ScrollEinheitH, 321);
}
