#include "app/Optionendatei.h"

#include "album/Codec.h"
#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using namespace start;
using testhilfe::AlbumTest;

namespace {

tOptionen ersterStart(const std::string& programm)
{
    auto o = LeseOptionen(programm);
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

TEST_F(AlbumTest, OptionenKommenZurueckBisAufDieFestenWerte)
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
    EXPECT_EQ(gelesen.WerkzeugSeite, 4);
    EXPECT_EQ(gelesen.WerkzeugOffen, kWahr);
    EXPECT_EQ(gelesen.WerkzeugSchwebend, kFalsch);
    EXPECT_EQ(gelesen.Hinweis.Werte[0], kFalsch);  // flag 0 is cleared at every start
    EXPECT_EQ(gelesen.Hinweis.Werte[20], kWahr);
    gelesen.WerkzeugSeite = 2;
    gelesen.WerkzeugOffen = kFalsch;
    gelesen.WerkzeugSchwebend = kWahr;
    gelesen.Hinweis.Werte[0] = kWahr;
    EXPECT_EQ(gelesen, o);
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
