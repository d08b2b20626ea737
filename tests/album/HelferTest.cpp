#include <filesystem>
#include <fstream>
#include <utility>

#include "album/Albumladeumgebung.h"
#include "album/Bildgrenze.h"
#include "album/Codec.h"
#include "album/Eingabe.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Protokoll.h"
#include "album/Seitenmedien.h"
#include "platform/Textteile.h"
#include "support/TestUmgebung.h"

using namespace album;
using platform::PfadTeile;
using platform::TeilePfad;
using testhilfe::AlbumTest;
using Liste = std::vector<std::string>;

namespace {

void leereDatei(const std::string& pfad)
{
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream{pfad};
}

}  // namespace

TEST(Elementtags, LeseregelUndDieZweiTests)
{
    EXPECT_EQ(LiesEffekttag(""), (Effektangabe{"None", {"None", "None", "None", "None", "None"}}));
    EXPECT_EQ(LiesEffekttag("Lake, 200, 50,0,0,0,"), (Effektangabe{"Lake", {"200", "50", "0", "0", "0"}, Effektart::Lake}));
    EXPECT_EQ(LiesRahmentag("", kRahmenStandardSpielmodus), (Rahmenangabe{"0", "0", "0", "0", "0", "0"}));
    // A tag without its closing comma runs into the appended default.
    EXPECT_EQ(LiesRahmentag("5,50").Licht, "50None");
    struct Fall {
        std::string tag;
        bool rahmen, animation;
    };
    for (const Fall& f : {Fall{"", false, false}, Fall{"5,50,50,255,None,1,", true, true},
                          Fall{"5,50,50,255,None,0,", false, true}, Fall{"AnyGif,", false, true},
                          Fall{"none,", false, true}, Fall{"None,", false, false},
                          Fall{"5,50,50,255,/a(b)/c.jpg,1,", true, true},
                          Fall{"5,50,50,255,/Urlaub, 2004/c.jpg,1,", true, true},
                          Fall{"5,50,50,255,/Urlaub, 2004/c.jpg,0,", false, true}}) {
        EXPECT_EQ(HatRahmen(f.tag), f.rahmen) << f.tag;
        EXPECT_EQ(LiesEffekttag(f.tag).Animiert(), f.animation) << f.tag;
    }
}

// Every stored effect word leads back to its effect, and the tag reader gives the same; any other
// word, another case included, is no effect, while the reader keeps it as read.
TEST(Effektart, WoerterFuehrenZurArtZurueck)
{
    for (const auto& w : kEffektarten) {
        EXPECT_EQ(EffektartAusWort(w.Wort), w.Art) << w.Wort;
        EXPECT_STREQ(Effektwort(w.Art), w.Wort);
        EXPECT_EQ(LiesEffekttag(std::string(w.Wort) + ", 40, 50,").Art, w.Art) << w.Wort;
    }
    EXPECT_EQ(LiesEffekttag("AnyGif,").Art, Effektart::AnimatedGif);
    EXPECT_EQ(LiesEffekttag(" Pano , 25, 3,").Art, Effektart::Pano);  // blanks around a field are dropped
    for (const char* wort : {"", "None", "none", "lake", "LAKE", "Pano.", "Water", "Gif", "Fog"}) {
        EXPECT_EQ(EffektartAusWort(wort), Effektart::Keine) << wort;
        const Effektangabe e = LiesEffekttag(std::string(wort) + ",1,2,");
        EXPECT_EQ(e.Art, Effektart::Keine) << wort;
    }
    EXPECT_EQ(LiesEffekttag("Pano.,1,2,").Wort, "Pano.");
    EXPECT_STREQ(Effektwort(Effektart::Keine), "");
}

// A frame background path with separators in it keeps every field in its place, and a switch
// written empty leaves the background picture as it is and the frame off: no piece of one field
// runs into the other.
TEST(Elementtags, RahmenpfadMitTrennzeichen)
{
    const struct {
        const char* tag;
        Rahmenangabe felder;
    } faelle[] = {
        {"8, 60, 40, 255,/b/Program Files (x86)/a,b.jpg, 1,", {"8", "60", "40", "255", "/b/Program Files (x86)/a,b.jpg", "1"}},
        {"8,60,40,255,None,0,", {"8", "60", "40", "255", "None", "0"}},
        {"8,60,40,255,/a/tex.jpg,1,,,", {"8", "60", "40", "255", "/a/tex.jpg", "1"}},
        {"5,0,0,255,/a/tex.jpg,,", {"5", "0", "0", "255", "/a/tex.jpg", ""}},
        {"5,0,0,255,/a/tex.jpg,,,,", {"5", "0", "0", "255", "/a/tex.jpg", ""}},
        {"5,0,0,255,,,", {"5", "0", "0", "255", "", ""}},
        {"5,0,0,255,,1,", {"5", "0", "0", "255", "", "1"}},
        // Not the written shape: the plain rule, the default filling the missing fields.
        {"8,60,", {"8", "60", "None", "None", "None", "None"}},
        {"", {"None", "None", "None", "None", "None", "None"}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(LiesRahmentag(f.tag), f.felder) << f.tag;
        EXPECT_EQ(HatRahmen(f.tag), f.felder.An()) << f.tag;
    }
    // A frame without a background picture names no file to carry with the page.
    tSeite seite;
    seite.Bilder.resize(2);
    seite.Bilder[1].Bilddatei = "/a/foto.jpg";
    std::vector<std::string> medien;
    for (const char* tag : {"5,0,0,255,,,", "5,0,0,255,/a/tex.jpg,,"}) {
        seite.Bilder[1].RahmenTag() = tag;
        FuerJedesMedium(std::as_const(seite), [&](const std::string& datei) {
            if (!datei.empty())
                medien.push_back(datei);
        });
    }
    EXPECT_EQ(medien, (Liste{"/a/foto.jpg", "/a/foto.jpg", "/a/tex.jpg"}));
}

// A picture record holds its tags' fields as read from its texts: they follow every change of a
// text, and a record whose fields were asked for is stored byte for byte as it was read, also
// where the reading normalises (blanks, empty fields after the flag, fields the default fills).
TEST(Elementtags, FelderImBildelementFolgenDemTextUndAendernKeinByte)
{
    struct Fall {
        const char* rahmen;
        const char* effekt;
    };
    const std::vector<Fall> faelle{
        {"8, 60, 40, 255,/b/Program Files (x86)/a,b.jpg, 1,,,", " Lake , 80, 50"},
        {"", ""},
        {"5,50", "Snow,40,11,0,0,0,"},
        {"6,1,1,0,None,0,", "lake,1,2,"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rahmen);
        tBildElement b;
        b.RahmenTag() = f.rahmen;
        b.EffektTag() = f.effekt;
        const auto vorher = Kodiere(b);
        EXPECT_EQ(b.Rahmenangaben(), LiesRahmentag(f.rahmen));
        EXPECT_EQ(b.Effektangaben(), LiesEffekttag(f.effekt));
        EXPECT_EQ(Kodiere(b), vorher);
        Leser leser(vorher);
        const tBildElement gelesen = Dekodiere<tBildElement>(leser);
        EXPECT_EQ(gelesen.Rahmenangaben(), LiesRahmentag(f.rahmen));
        EXPECT_EQ(Kodiere(gelesen), vorher);
    }
    // A copy carries the fields; a changed text is read anew.
    tBildElement b;
    b.RahmenTag() = "6,1,1,0,None,1,";
    ASSERT_TRUE(b.Rahmenangaben().An());
    tBildElement kopie = b;
    kopie.RahmenTag() = "6,1,1,0,None,0,";
    kopie.EffektTag() = "Rain,1,2,";
    EXPECT_FALSE(kopie.Rahmenangaben().An());
    EXPECT_EQ(kopie.Effektangaben().Art, Effektart::Rain);
    EXPECT_TRUE(b.Rahmenangaben().An());
    EXPECT_EQ(b.Effektangaben().Art, Effektart::Keine);
}

TEST_F(AlbumTest, TeilePfadUndExistiert)
{
    leereDatei(pfad("ordner/datei.jpg"));
    EXPECT_EQ(TeilePfad(pfad("ordner")), (PfadTeile{pfad("ordner/"), ""}));
    EXPECT_EQ(TeilePfad(pfad("ordner/")), (PfadTeile{pfad("ordner/"), ""}));
    EXPECT_EQ(TeilePfad(pfad("ordner/datei.jpg")), (PfadTeile{pfad("ordner/"), "datei.jpg"}));
    EXPECT_EQ(TeilePfad("/fehlt/x.apg"), (PfadTeile{"/fehlt/", "x.apg"}));
    EXPECT_EQ(TeilePfad("name.apg"), (PfadTeile{"", "name.apg"}));
    EXPECT_EQ(TeilePfad(""), PfadTeile{});

    struct Fall {
        std::string pfad;
        bool nurDateien, erwartet;
    };
    for (const Fall& f : {Fall{pfad("ordner/datei.jpg"), false, true}, Fall{pfad("ordner/datei.jpg"), true, true},
                          Fall{pfad("ordner"), false, true}, Fall{pfad("ordner/"), false, true},
                          Fall{pfad("ordner"), true, false}, Fall{"/", false, true}, Fall{pfad("fehlt"), false, false},
                          Fall{"", false, false}}) {
        EXPECT_EQ(Existiert(f.pfad, f.nurDateien), f.erwartet) << f.pfad << " " << f.nurDateien;
    }
    EXPECT_TRUE(Existfolder(pfad("ordner")));
    EXPECT_FALSE(Existfolder(pfad("ordner/datei.jpg")));
    EXPECT_FALSE(Existfolder("  "));
    // A name that ends in a blank is asked as it is, not as the trimmed name.
    std::filesystem::create_directories(pfad("leer "));
    EXPECT_TRUE(Existfolder(pfad("leer ")));
    EXPECT_FALSE(Existfolder(pfad("ordner ")));
}

TEST_F(AlbumTest, SucheDateiFindetVerschobeneDateien)
{
    const std::string programm = kern().Programmpfad;
    leereDatei(programm + "Bilder/a.jpg");
    leereDatei(programm + "Vorlagen/Botanik/Papier.jpg");
    leereDatei(programm + "Standard-Papier.jpg");
    leereDatei(pfad("DSD_0001.jpg"));
    leereDatei(pfad("IMF_7.jpg"));
    leereDatei(pfad("alben/foto.jpg"));
    std::filesystem::create_directories(pfad("DSD_ordner"));
    kern().AlbumDaten.Albumpfad = pfad("alben/");

    struct Fall {
        std::string pfad, gefunden;
        bool erwartet;
    };
    // Another program folder: a path below one of the shipped top entries is found below today's.
    const std::string anderer = "/home/jemand/.local/share/brisora/";
    for (const Fall& f : {Fall{programm + "Bilder/a.jpg", programm + "Bilder/a.jpg", true},
                          Fall{anderer + "Vorlagen/Botanik/Papier.jpg", programm + "Vorlagen/Botanik/Papier.jpg", true},
                          Fall{"c:/Programme/Brisora/Standard-Papier.jpg", programm + "Standard-Papier.jpg", true},
                          Fall{anderer + "Bilder/a.jpg", anderer + "Bilder/a.jpg", false},  // not shipped
                          Fall{anderer + "Vorlagen/../Bilder/a.jpg", anderer + "Vorlagen/../Bilder/a.jpg", false},
                          Fall{"/weg/foto.jpg", pfad("alben/foto.jpg"), true},  // its name in the album's folder
                          Fall{pfad("DSC_0001.jpg"), pfad("DSD_0001.jpg"), true},
                          Fall{pfad("IMG_7.jpg"), pfad("IMF_7.jpg"), true},
                          Fall{pfad("DSC_ordner"), pfad("DSC_ordner"), false},  // a folder is no file
                          Fall{pfad("fehlt.jpg"), pfad("fehlt.jpg"), false}, Fall{"", "", false}}) {
        std::string p = f.pfad;
        EXPECT_EQ(SucheDatei(p), f.erwartet) << f.pfad;
        EXPECT_EQ(p, f.gefunden) << f.pfad;
    }
}

// The picture readers' environment searches the album's folder it was made with, even once the
// album has another: the page's pictures are read on workers with an environment made on the
// window's thread, and a worker never reads the album's record while that thread changes it.
TEST_F(AlbumTest, DieLadeumgebungSuchtImAlbumordnerIhresAuftrags)
{
    leereDatei(pfad("alben/foto.jpg"));
    kern().AlbumDaten.Albumpfad = pfad("alben/");
    const platform::Ladeumgebung umgebung = Ladeumgebung();
    kern().AlbumDaten.Albumpfad = pfad("anderswo/");
    std::string p = "/weg/foto.jpg";
    EXPECT_TRUE(umgebung.sucheDatei(p));
    EXPECT_EQ(p, pfad("alben/foto.jpg"));
}

TEST_F(AlbumTest, KorrigierePfadRepariertAlteNamen)
{
    const std::string programm = kern().Programmpfad;
    leereDatei(programm + "Vorlagen/Gruen.jpeg");
    leereDatei(pfad("Menue.jpg"));
    struct Fall {
        std::string pfad, ergebnis;
        bool erwartet;
    };
    for (const Fall& f : {Fall{"/weg/Gruen.jpg", programm + "Vorlagen/Gruen.jpeg", true},
                          Fall{pfad("Menü.jpg"), pfad("Menue.jpg"), true},
                          Fall{pfad("Menue.jpeg"), pfad("Menue.jpg"), true},
                          Fall{"/weg/nichts.jpg", "/weg/nichts.jpg", false}}) {
        std::string p = f.pfad;
        EXPECT_EQ(korrigierePfad(p), f.erwartet) << f.pfad;
        EXPECT_EQ(p, f.ergebnis);
    }
}

// A picture beyond the pixel limit is named too large with its size and the limit, the numbers as
// each language writes them.
TEST_F(AlbumTest, EinZuGrossesBildWirdMitDerGrenzeGenannt)
{
    const platform::Bildgroesse groesse{20000, 15000};
    EXPECT_EQ(album::ZuGrossesBild(groesse), "Das Bild ist zu groß: 20000 × 15000 Bildpunkte (höchstens 268.435.456 "
                                             "Bildpunkte, keine Seite über 65.535).");
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(album::ZuGrossesBild(groesse), "The picture is too large: 20000 × 15000 pixels (at most 268,435,456 pixels, "
                                             "no side over 65,535).");
    EXPECT_EQ(album::ZuGrosseBilder() + album::GroesseInKlammern(groesse),
              "These pictures are too large and were not inserted (at most 268,435,456 pixels, no side over 65,535): "
              "(20000 × 15000)");
}

TEST_F(AlbumTest, PruefeZahlEingabeBereinigtUndMeldet)
{
    struct Fall {
        std::string text;
        int32_t min, max;
        std::string erwartet;
        bool gemeldet;  // held in the range, with a message
    };
    const int32_t kleinste = std::numeric_limits<int32_t>::min();
    for (const Fall& f : {Fall{" 007", 0, 100, "7", false}, Fall{"a07", 0, 100, "07", false},
                          Fall{"-05", -10, 10, "-05", false}, Fall{"1-2", 0, 100, "12", false},
                          Fall{"", 3, 10, "3", true}, Fall{"", kleinste, 10, "0", false}, Fall{"0", 1, 10, "1", true},
                          Fall{"500", 0, 255, "255", true}, Fall{"-5", 0, 255, "0", true},
                          Fall{"12x3", 0, 1000, "123", false}, Fall{"--4", -9, 9, "-4", false}}) {
        const auto geprueft = PruefeZahlEingabe(f.text, f.min, f.max, true);
        EXPECT_EQ(geprueft.wert, f.erwartet) << f.text;
        EXPECT_EQ(!geprueft.nachrichten.empty(), f.gemeldet) << f.text;
    }

    const auto zuGross = PruefeZahlEingabe("500", 0, 255, true);
    EXPECT_EQ(zuGross.wert, "255");
    EXPECT_EQ(zuGross.nachrichten, (Nachrichten{{"Maximale Eingabe bis 255 möglich", album::Stil::Information, "Eingabe"}}));
    kern().ProgrammOptionen.Sprache = "englisch";
    const auto zuKlein = PruefeZahlEingabe("-5", 1, 255, true);
    EXPECT_EQ(zuKlein.wert, "1");
    EXPECT_EQ(zuKlein.nachrichten, (Nachrichten{{"Min Input from 1 ", album::Stil::Information, "Input"}}));

    // The two bound tests run one after the other on the text as it stands.
    const auto verkehrt = PruefeZahlEingabe("50", 20, 10, true);
    EXPECT_EQ(verkehrt.wert, "20");
    EXPECT_EQ(verkehrt.nachrichten, (Nachrichten{{"Max Input until 10 ", album::Stil::Information, "Input"}, {"Min Input from 20 ", album::Stil::Information, "Input"}}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller shows them
}

TEST(BerechneBildGroesse, ModiGrenzeUndRundung)
{
    struct Fall {
        int32_t bw, bh, pw, ph;
        int modus;
        bool begrenzen;
        Einpassung m;
    };
    for (const Fall& f : {
             Fall{200, 100, 50, 50, -1, false, {{200, 100}, 0, 0}},
             Fall{200, 100, 400, 200, 0, false, {{200, 100}, 0, 0}},
             Fall{200, 100, 100, 200, 0, false, {{50, 100}, 75, 0}},   // tall: height limits
             Fall{100, 300, 100, 200, 0, false, {{100, 200}, 0, 50}},  // tall: width limits
             Fall{300, 100, 400, 100, 0, false, {{300, 75}, 0, 12}},   // wide: width limits; 12.5 -> 12
             Fall{200, 100, 0, 0, 0, false, {{100, 100}, 50, 0}},      // no size: square
             Fall{200, 100, 3, 2, 1, false, {{200, 133}, 0, -16}},     // 133.33; -16.5 -> -16
             Fall{200, 100, 3, 2, 2, false, {{150, 100}, 25, 0}},
             Fall{200, 100, 3, 1, 3, false, {{300, 100}, -50, 0}},     // wider picture: full height
             Fall{200, 100, 1, 1, 3, false, {{200, 200}, 0, -50}},     // narrower: full width
             Fall{200, 100, 40, 40, 0, true, {{40, 40}, 80, 30}},      // not past the own size
             Fall{5, 3, 2, 1, 2, false, {{6, 3}, -0, 0}},              // 6; (5-6)/2 = -0.5 -> -0
             Fall{300, 300, 8, 8192, 0, false, {{1, 300}, 150, 0}},    // 0.29 wide: one pixel; 149.5 -> 150
             Fall{300, 300, 8192, 8, 0, false, {{300, 1}, 0, 150}},
             Fall{0, 0, 40, 30, -1, false, {{1, 1}, -0, -0}},          // a box of nothing
         }) {
        EXPECT_EQ(BerechneBildGroesse(f.bw, f.bh, f.pw, f.ph, f.modus, f.begrenzen), f.m)
            << f.bw << "x" << f.bh << " " << f.pw << "x" << f.ph << " mode " << f.modus;
    }
}

TEST_F(AlbumTest, SchreibeLogHaengtZeilenAn)
{
    SchreibeLog("Module 2 Album Neu Start");
    SchreibeLog("Ende");
    const auto inhalt = testhilfe::LiesBytes(kern().Programmpfad + "Brist.txt");
    EXPECT_EQ(std::string(inhalt.begin(), inhalt.end()), "Module 2 Album Neu Start\r\nEnde\r\n");
    kern().Programmpfad = pfad("fehlt/");
    SchreibeLog("geht ins Leere");  // no folder: silently nothing
}
