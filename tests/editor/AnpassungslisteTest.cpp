// The adjustment list: splitting entries, the entry texts of the add buttons, inserting before the
// selection, removing, and the list file (bytes, round trip, damaged and refused files).

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/editor/Anpassungsliste.h"

namespace {

using editor::Anpassungsliste;
namespace eintrag = editor::eintrag;
using Zeilen = std::vector<std::string>;

// TeileEintrag leaves a trace of the closing bracket in p. After a filled last parameter comes one
// extra empty element, so "Kontrast(20)" gives "20" and "". An empty last parameter comes out as
// ")" itself with nothing after it, so "Kontrast()" gives just ")". An entry without brackets has
// an empty p. The size of p is therefore not the number of parameters.
TEST(Anpassungsliste, EintraegeTeilen)
{
    struct Fall {
        const char* zeile;
        const char* name;
        Zeilen p;
    };
    const Fall faelle[] = {
        {"Kontrast(20)", "Kontrast", {"20", ""}},
        {"SW-Photo", "SW-Photo", {}},
        {"Color(20, 1)", "Color", {"20", "1", ""}},  // the sign position's blank is trimmed
        {"Drehen(-90)", "Drehen", {"-90", ""}},
        {"Rahmen(50,50,15,0,)", "Rahmen", {"50", "50", "15", "0", ")"}},  // an empty last parameter
        {"Rahmen(50,50,15,0,/bilder/holz.jpg)", "Rahmen", {"50", "50", "15", "0", "/bilder/holz.jpg", ""}},
        {"Kontrast()", "Kontrast", {")"}},
        {"3D Effekt(5)", "3D Effekt", {"5", ""}},
        {"", "", {}},  // the terminator
    };
    for (const Fall& f : faelle) {
        // The whole of p is compared, trailing element included. Rahmen has five elements without
        // a texture and six with one, and the fifth is ")" or the path.
        const editor::Eintrag e = editor::TeileEintrag(f.zeile);
        EXPECT_EQ(e.name, f.name) << f.zeile;
        EXPECT_EQ(e.p, f.p) << f.zeile;
    }
}

// The blank before some numbers stands where a minus sign would go: Wave gives " 10" but "-3".
// Kachel writes its number without that blank, and Drehen writes an explicit plus. The flags of
// Color add up to one number: the last alone gives 1, all three together 7.
TEST(Anpassungsliste, EintragstexteDerKnoepfe)
{
    struct Fall {
        std::string text, erwartet;
    };
    // The starred Rahmen rows dereference an optional, so they may only use paths that Rahmen
    // accepts. Refused paths belong in the loop at the end.
    const Fall faelle[] = {
        {eintrag::Mit("Kontrast", {"5"}), "Kontrast(5)"},
        {eintrag::Mit("Kontrast", {""}), "Kontrast()"},  // an empty box gives an empty parameter
        {eintrag::Mit("SW-Photo", {}), "SW-Photo"},
        {eintrag::Mit("Button", {"5", "10", "15"}), "Button(5,10,15)"},
        {eintrag::Color("20", false, false, true), "Color(20, 1)"},
        {eintrag::Color("20", true, true, true), "Color(20, 7)"},
        {eintrag::RedNoise("5", "2", "20", 0), "RedNoise(5,2,20, 0)"},
        {eintrag::Helligkeit("0", true), "Helligkeit(0, 1)"},
        {eintrag::Groesse("100", "100", "100", "100", true), "Größe(100,100,100,100,True)"},
        {eintrag::Groesse("640", "480", "100", "100", false), "Größe(640,480,100,100,False)"},
        {eintrag::Spiegeln(true), "Spiegeln( 1)"},
        {eintrag::Spiegeln(false), "Spiegeln( 0)"},
        {eintrag::Drehen(false), "Drehen(+90)"},
        {eintrag::Drehen(true), "Drehen(-90)"},
        {eintrag::Wave(10, false), "Wave( 10, 0)"},
        {eintrag::Wave(-3, true), "Wave(-3, 1)"},
        {eintrag::Kachel(0, false), "Kachel(0,0)"},
        {eintrag::Kachel(-1, true), "Kachel(-1,1)"},
        {*eintrag::Rahmen("50", "50", "15", 0, ""), "Rahmen(50,50,15,0,)"},
        {*eintrag::Rahmen("50", "50", "15", 255, "/b/holz.jpg"), "Rahmen(50,50,15,255,/b/holz.jpg)"},
        {eintrag::Allgemein("Einfärben", "0", "0", 16744576), "Einfärben(0,0, 16744576)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.text, f.erwartet);
    // A texture path that splitting would cut apart is not made into an entry.
    for (const char* pfad : {"/b/a,b.jpg", "/b/foto (1).jpg"})
        EXPECT_EQ(eintrag::Rahmen("50", "50", "15", 0, pfad), std::nullopt) << pfad;
}

// A list holds its empty terminator line from the start, and that line is selected. FuegeEin puts
// the new entry before the selected line and moves the index along by one, so the same line stays
// selected and repeated insertions keep their order.
TEST(Anpassungsliste, EinfuegenVorDerAuswahl)
{
    Anpassungsliste liste;
    EXPECT_EQ(liste.Zeilen(), Zeilen{""});
    EXPECT_FALSE(liste.FertigAn());
    liste.FuegeEin("Kontrast(5)");
    liste.FuegeEin("Kontrast(5)");
    // Equal entries are both kept. The index went from 0 to 2 with the terminator.
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"Kontrast(5)", "Kontrast(5)", ""}));
    EXPECT_EQ(liste.ListIndex(), 2);
    EXPECT_TRUE(liste.FertigAn());

    liste.Waehle(0);
    liste.FuegeEin("SW-Photo");
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"SW-Photo", "Kontrast(5)", "Kontrast(5)", ""}));
    EXPECT_EQ(liste.ListIndex(), 1);  // still on the formerly first entry
}

// One list runs through all the steps, so each block starts from the selection and the button
// state the previous one left.
TEST(Anpassungsliste, Entfernen)
{
    Anpassungsliste liste;
    liste.cmdLoeschen_Click();  // only the terminator: nothing removed, the batch button off
    EXPECT_EQ(liste.Zeilen(), Zeilen{""});
    EXPECT_FALSE(liste.FertigAn());

    liste.FuegeEin("A");
    liste.FuegeEin("B");
    liste.cmdLoeschen_Click();  // the terminator selected: nothing changes
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"A", "B", ""}));

    // After the two insertions the terminator at index 2 is selected, and removing does nothing
    // there, so an entry has to be chosen first.
    liste.Waehle(0);
    liste.cmdLoeschen_Click();  // removes A, selects B, which took its place
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"B", ""}));
    EXPECT_EQ(liste.ListIndex(), 0);
    EXPECT_TRUE(liste.FertigAn());

    liste.List1_KeyDown(45);  // another key does nothing
    EXPECT_EQ(liste.Zeilen().size(), 2u);
    liste.List1_KeyDown(46);  // the Delete key removes but leaves the batch button alone
    EXPECT_EQ(liste.Zeilen(), Zeilen{""});
    EXPECT_TRUE(liste.FertigAn());

    // The Delete key left the button on over an empty list. A new entry is needed to see the click
    // remove something and switch the button off.
    liste.FuegeEin("C");
    liste.Waehle(0);
    liste.cmdLoeschen_Click();  // the button disables it when only the terminator is left
    EXPECT_EQ(liste.Zeilen(), Zeilen{""});
    EXPECT_EQ(liste.ListIndex(), 0);
    EXPECT_FALSE(liste.FertigAn());
}

class AnpassungslisteDatei : public testhilfe::AlbumTest {
protected:
    // Takes each char over as one byte, so escapes such as \xE4 in the expected texts stand for
    // raw file bytes and no encoding is applied.
    static std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }
};

TEST_F(AnpassungslisteDatei, BytesCrLfUndWindows1252)
{
    Anpassungsliste liste;
    ASSERT_TRUE(liste.Speichere(pfad("leer.apb")));
    // Every line is written with its own CR LF, the terminator too, so an empty list is a file of
    // two bytes and a filled one ends in two line ends.
    EXPECT_EQ(testhilfe::LiesBytes(pfad("leer.apb")), bytes("\r\n"));

    liste.FuegeEin("Kontrast(5)");
    liste.FuegeEin("SW-Photo");
    liste.FuegeEin("Größe(100,100,50,50,True)");
    ASSERT_TRUE(liste.Speichere(pfad("l.apb")));
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "Größe" would be read as one.
    EXPECT_EQ(testhilfe::LiesBytes(pfad("l.apb")),
              bytes("Kontrast(5)\r\nSW-Photo\r\nGr\xF6\xDF" "e(100,100,50,50,True)\r\n\r\n"));

    Anpassungsliste geladen;
    ASSERT_TRUE(geladen.Lade(pfad("l.apb")));
    EXPECT_EQ(geladen.Zeilen(), liste.Zeilen());
    EXPECT_EQ(geladen.ListIndex(), 3);  // the terminator
    EXPECT_TRUE(geladen.FertigAn());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Ł and ź do not exist in Windows-1252, though ó does. Only the round trip is checked, not the
// bytes in the file.
TEST_F(AnpassungslisteDatei, ZeichenAusserhalbDerCodeseiteGehenNichtVerloren)
{
    Anpassungsliste liste;
    liste.FuegeEin("Rahmen(50,50,15,0,/bilder/Łódź.jpg)");
    ASSERT_TRUE(liste.Speichere(pfad("l.apb")));
    Anpassungsliste geladen;
    ASSERT_TRUE(geladen.Lade(pfad("l.apb")));
    EXPECT_EQ(geladen.Zeilen(), liste.Zeilen());
}

// CR LF, LF and CR alone each end a line, and the end of the last line opens no further one:
// "A\nB\rC\r\n\n" is A, B, C and an empty line. Lade does not add a terminator after a last line
// that is an entry, and it selects the last line, whatever it holds.
TEST_F(AnpassungslisteDatei, HandgemachteDateien)
{
    struct Fall {
        const char* name;
        std::string inhalt;
        Zeilen zeilen;
        int32_t auswahl;
        // Whether the batch button is on after loading. One empty line is enough for that; a file
        // of zero bytes shows the same single empty line but leaves the button off.
        bool fertig;
    };
    const Fall faelle[] = {
        {"letzte Zeile ein Eintrag", "Kontrast(5)\r\nSW-Photo", {"Kontrast(5)", "SW-Photo"}, 1, true},
        {"nur eine leere Zeile", "\r\n", {""}, 0, true},
        {"LF und CR allein", "A\nB\rC\r\n\n", {"A", "B", "C", ""}, 3, true},
        {"gar keine Zeile", "", {""}, 0, false},
        {"Windows-1252", "Sch\xE4rfen(10)\r\n", {"Schärfen(10)"}, 0, true},
    };
    for (const Fall& f : faelle) {
        testhilfe::SchreibeBytes(pfad("h.apb"), bytes(f.inhalt));
        Anpassungsliste liste;
        ASSERT_TRUE(liste.Lade(pfad("h.apb"))) << f.name;
        EXPECT_EQ(liste.Zeilen(), f.zeilen) << f.name;
        EXPECT_EQ(liste.ListIndex(), f.auswahl) << f.name;
        EXPECT_EQ(liste.FertigAn(), f.fertig) << f.name;
    }
    // A hand-made file whose last line is an entry: the next entry goes in before it.
    testhilfe::SchreibeBytes(pfad("h.apb"), bytes("A\r\nB"));
    Anpassungsliste liste;
    ASSERT_TRUE(liste.Lade(pfad("h.apb")));
    liste.FuegeEin("C");
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"A", "C", "B"}));
    // B is selected and goes first, which moves the selection back to C. The second click removes
    // C and selects A, so D lands before A and two lines remain.
    liste.cmdLoeschen_Click();  // removing that last entry keeps a line selected
    liste.cmdLoeschen_Click();
    liste.FuegeEin("D");
    EXPECT_EQ(liste.Zeilen().back(), "A");
    EXPECT_EQ(liste.Zeilen().size(), 2u);
}

TEST_F(AnpassungslisteDatei, FehlerMeldenUndNichtsAendern)
{
    // The messages depend on the program language, and the texts below are the English ones.
    album::kern().ProgrammOptionen.Sprache = "englisch";
    Anpassungsliste liste;
    liste.FuegeEin("Kontrast(5)");
    const Zeilen vorher = liste.Zeilen();

    // The zero byte is appended separately because a literal turned into a std::string ends at its
    // first zero. The rest would load as a normal list, so this byte alone causes the refusal.
    std::string binaer("Kontrast(5)\r\n");
    binaer += '\0';
    testhilfe::SchreibeBytes(pfad("kaputt.apb"), bytes(binaer));
    const album::Erfolg kaputt = liste.Lade(pfad("kaputt.apb"));
    // 1,048,577 bytes, one more than 1 MiB. Plain letters load from a short file, so it is the
    // size that is refused.
    testhilfe::SchreibeBytes(pfad("gross.apb"), std::vector<uint8_t>((1u << 20) + 1, 'A'));
    const album::Erfolg gross = liste.Lade(pfad("gross.apb"));
    const album::Erfolg fehlt = liste.Lade(pfad("fehlt.apb"));
    EXPECT_EQ(liste.Zeilen(), vorher);
    // An ASSERT, so that the reasons are read only when all three loads have failed.
    ASSERT_FALSE(kaputt || gross || fehlt);
    EXPECT_EQ(*kaputt.grund(), album::Fehlernachricht("The file is no list of image adjustments: " + pfad("kaputt.apb")));
    EXPECT_EQ(*gross.grund(), album::Fehlernachricht("The file is no list of image adjustments: " + pfad("gross.apb")));
    // rfind with position 0 finds the text only at the very start, so this checks the beginning
    // and leaves open what follows the path.
    EXPECT_EQ(fehlt.grund()->text.rfind("The list of image adjustments could not be read: " + pfad("fehlt.apb"), 0),
              0u);
    EXPECT_EQ(fehlt.grund()->stil, album::Stil::Stopp);
    EXPECT_EQ(fehlt.grund()->titel, "Error");

    // A list file the user may not write stays as it was.
    testhilfe::SchreibeBytes(pfad("fest.apb"), bytes("SW-Photo\r\n\r\n"));
    ::chmod(pfad("fest.apb").c_str(), 0444);
    const album::Erfolg fest = liste.Speichere(pfad("fest.apb"));
    // Checked before the ASSERT, so a changed file is noticed even if Speichere reports success.
    // The list holds a different entry, so overwriting would show.
    EXPECT_EQ(testhilfe::LiesBytes(pfad("fest.apb")), bytes("SW-Photo\r\n\r\n"));
    ASSERT_FALSE(fest);
    EXPECT_EQ(fest.grund()->text.rfind("The list of image adjustments could not be saved: ", 0), 0u);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the window shows them
}

}  // namespace
