#include "app/Optionendatei.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "album/Codec.h"
#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using namespace start;
using testhilfe::AlbumTest;

namespace {

tOptionen ersterStart(const std::string& programm)
{
    tOptionen o;
    EXPECT_FALSE(LeseOptionen(programm, o));
    PruefeHinweise(o);
    SetzeScrollStandards(o);
    return o;
}

}  // namespace

TEST_F(AlbumTest, OptionenErsterStartUndIhreBytes)
{
    const std::string programm = kern().Programmpfad;
    auto o = ersterStart(programm);
    EXPECT_TRUE(testhilfe::LiesBytes(programm + "optionen").empty());  // created, empty
    EXPECT_EQ(o.WerkzeugSeite, 4);
    EXPECT_EQ(o.WerkzeugOffen, kWahr);
    EXPECT_EQ(o.WerkzeugSchwebend, kFalsch);
    EXPECT_EQ(o.ScrollEinheitH, 200);
    EXPECT_EQ(o.ScrollEinheitV, 600);
    EXPECT_EQ(o.Sprache, "deutsch");
    EXPECT_EQ(o.Hinweis, VbFeld<Flag>::Eindimensional(0, 21));

    o.Sprache.clear();  // so the bytes are those of a record with every string empty
    ASSERT_TRUE(SchreibeOptionen(programm, o));
    const auto b = testhilfe::LiesBytes(programm + "optionen");
    const std::vector<uint8_t> kopf{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0, 0, 0, 0x58, 2, 0, 0};
    ASSERT_GE(b.size(), 40u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 20), kopf);
    // Notice flags start after the two empty strings and eight 2-byte fields: one dimension,
    // 21 elements, lower bound 0, then 21 zero flags.
    const size_t hinweis = 20 + 2 + 2 + 8 * 2;
    const std::vector<uint8_t> dimension{1, 0, 21, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + hinweis, b.begin() + hinweis + 10), dimension);
    EXPECT_EQ(b.size(), 114u + 21 * 2 + 8);  // the empty record and the 21 flags with their bounds
}

TEST_F(AlbumTest, OptionenKommenZurueckDieWerkzeugeAngedocktRechts)
{
    const std::string programm = kern().Programmpfad;
    auto o = ersterStart(programm);
    o.WerkzeugSeite = 2;
    o.WerkzeugOffen = kFalsch;
    o.WerkzeugSchwebend = kWahr;
    o.AlbumOrdner = "/alben/";
    o.Sprache = "englisch";
    o.RasterBreite = 12;
    o.Frei36.Schriftart = "Arial";
    for (auto& f : o.Hinweis.Werte)
        f = kWahr;
    ASSERT_TRUE(SchreibeOptionen(programm, o));

    auto gelesen = ersterStart(programm);
    // The tool window starts docked right and open, whatever the last run left.
    EXPECT_EQ(gelesen.WerkzeugSeite, 4);
    EXPECT_EQ(gelesen.WerkzeugOffen, kWahr);
    EXPECT_EQ(gelesen.WerkzeugSchwebend, kFalsch);
    EXPECT_EQ(gelesen.Hinweis.Werte[0], kFalsch);  // flag 0 is cleared at every start
    EXPECT_EQ(gelesen.Hinweis.Werte[20], kWahr);
    gelesen.Hinweis.Werte[0] = kWahr;
    gelesen.WerkzeugSeite = 2, gelesen.WerkzeugOffen = kFalsch, gelesen.WerkzeugSchwebend = kWahr;
    EXPECT_EQ(gelesen, o);

    // Tools closed by their close picture open again.
    o.WerkzeugSeite = 0;
    o.WerkzeugOffen = kFalsch;
    o.WerkzeugSchwebend = kWahr;
    ASSERT_TRUE(SchreibeOptionen(programm, o));
    gelesen = ersterStart(programm);
    EXPECT_EQ(gelesen.WerkzeugSeite, 4);
    EXPECT_EQ(gelesen.WerkzeugOffen, kWahr);
    EXPECT_EQ(gelesen.WerkzeugSchwebend, kFalsch);
}

TEST_F(AlbumTest, OptionenAusKaputtenDateien)
{
    const std::string programm = kern().Programmpfad;
    auto o = ersterStart(programm);
    o.Hinweis = VbFeld<Flag>::Eindimensional(1, 20, kWahr);  // numbered 1 to 20: replaced
    o.Startdatei = "/bilder/a.jpg";
    ASSERT_TRUE(SchreibeOptionen(programm, o));
    EXPECT_EQ(ersterStart(programm).Hinweis, VbFeld<Flag>::Eindimensional(0, 21));

    // A count that claims far more elements than the file holds: fields before it survive, the
    // array is not allocated, and the start goes on with clear flags.
    auto bytes = Kodiere(o);
    const size_t hinweis = 20 + 2 + 2 + o.Startdatei.size() + 8 * 2;
    bytes[hinweis + 2] = 0xFF;
    bytes[hinweis + 3] = 0xFF;
    bytes[hinweis + 4] = 0xFF;
    bytes[hinweis + 5] = 0x7F;
    testhilfe::SchreibeBytes(programm + "optionen", bytes);
    const auto kaputt = ersterStart(programm);
    EXPECT_EQ(kaputt.Startdatei, "/bilder/a.jpg");
    EXPECT_EQ(kaputt.Hinweis, VbFeld<Flag>::Eindimensional(0, 21));

    // A short file: the rest keeps its empty values.
    bytes.resize(30);
    testhilfe::SchreibeBytes(programm + "optionen", bytes);
    const auto kurz = ersterStart(programm);
    EXPECT_EQ(kurz.ScrollEinheitH, 200);
    EXPECT_TRUE(kurz.Startdatei.empty());
}

TEST_F(AlbumTest, UnlesbareOptionendateiBleibtUndWirdNieUeberschrieben)
{
    const std::string programm = kern().Programmpfad;
    const std::string datei = programm + "optionen";
    tOptionen gespeichert;
    gespeichert.Sprache = "englisch";
    gespeichert.AlbumOrdner = "/alben/";
    struct Fall {
        const char* name;
        std::function<void()> richteEin;  // makes the options file unreadable
        std::function<void()> raeumeAuf;
    };
    const Fall faelle[] = {
        {"benannte Pipe", [&] { ASSERT_EQ(::mkfifo(datei.c_str(), 0600), 0); }, [&] { std::filesystem::remove(datei); }},
        {"über 256 MiB",
         [&] {
             ASSERT_TRUE(SchreibeOptionen(programm, gespeichert));
             std::filesystem::resize_file(datei, (uint64_t{256} << 20) + 1);  // sparse: no disk used
         },
         [&] { std::filesystem::remove(datei); }},
        {"ein Ordner", [&] { std::filesystem::create_directory(datei); }, [&] { std::filesystem::remove(datei); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kern().OptionendateiGesperrt = false;
        f.richteEin();
        const auto vorher = std::filesystem::status(datei);
        const auto groesse = std::filesystem::is_regular_file(vorher) ? std::filesystem::file_size(datei) : 0;

        tOptionen o;
        o.ScrollEinheitH = 55;  // what was there before stays
        const auto fehler = LeseOptionen(programm, o);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(o.ScrollEinheitH, 55);
        EXPECT_EQ(o.WerkzeugSeite, 4);
        EXPECT_TRUE(kern().OptionendateiGesperrt);
        const std::string text = OptionenLesefehlerText(programm, *fehler);
        EXPECT_EQ(text.rfind("Die Optionsdatei " + datei + " konnte nicht gelesen werden:", 0), 0u) << text;

        // The end of the run does not write its options over the file.
        EXPECT_FALSE(SchreibeOptionen(programm, o));
        EXPECT_EQ(std::filesystem::status(datei).type(), vorher.type());
        if (groesse) {
            EXPECT_EQ(std::filesystem::file_size(datei), groesse);
        }
        f.raeumeAuf();
    }
    kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(OptionenLesefehlerText(programm, platform::DateiFehler{"", EFBIG}),
              "The options file " + datei + " could not be read:\rThe file is too large.\r"
              "The program starts with the standard options and does not save options in this session.");
}
