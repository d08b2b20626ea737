/*
 * Checks how the format bar's values reach a text element: parsing the size box, taking over the
 * whole bar at once, and keeping a moved text partly on the page.
 */
#include "pages/seitenfenster/Schriftwechsel.h"

#include <gtest/gtest.h>

#include "pages/seitenfenster/Formatleiste.h"

namespace {

// The whole text must be a plain decimal number, apart from spaces around it. Halves go to the
// even size, so 10.5 gives 10 and 11.5 gives 12. 99999999999 doesn't fit the 32-bit result and
// gives none.
TEST(Schriftwechsel, GroesseAusDemKasten)
{
    const struct {
        const char* text;
        std::optional<int32_t> groesse;
    } faelle[] = {
        {"12", 12}, {" 14 ", 14}, {"10.5", 10}, {"11.5", 12}, {"+8", 8}, {"", std::nullopt}, {"groß", std::nullopt},
        {"12pt", std::nullopt}, {"1e3", std::nullopt}, {"99999999999", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(seitenfenster::Schriftgroesse(f.text), f.groesse) << '"' << f.text << '"';
}

TEST(Schriftwechsel, GanzeLeisteAufEinmal)
{
    seitenfenster::Formatleiste leiste;
    leiste.Schriftname = [] { return std::string("DejaVu Serif"); };
    leiste.Groesse = [] { return std::string("Buchstaben"); };
    leiste.Fett = [] { return true; };
    leiste.Kursiv = [] { return false; };
    leiste.Unterstrichen = [] { return true; };
    leiste.Farbe = [] { return 0x00FF00; };
    album::tTextElement text;
    text.Schrift = {0, "Arial", 17, 0, -1, 0};
    // False reports the unusable size; the element keeps its 17 while the other settings are still
    // taken over.
    EXPECT_FALSE(seitenfenster::UebernimmFormatleiste(text, leiste));
    EXPECT_EQ(text.Schrift, (album::tSchrift{0x00FF00, "DejaVu Serif", 17, -1, 0, -1}));
    leiste.Groesse = [] { return std::string("9"); };
    EXPECT_TRUE(seitenfenster::UebernimmFormatleiste(text, leiste));
    EXPECT_EQ(text.Schrift.Groesse, 9);
}

// At least 5 pixels stay on the page at the left and top: with a width of 50, -100 becomes 5 - 50
// = -45.
TEST(Schriftwechsel, TextBleibtAufDerSeite)
{
    const struct {
        int16_t links, oben, breite, hoehe, neuLinks, neuOben;
    } faelle[] = {
        {-100, 10, 50, 20, -45, 10},
        {10, -30, 50, 20, 10, -15},
        {-45, -15, 50, 20, -45, -15},  // exactly 5 pixels on the page
        {-32768, -32768, 10, 10, -5, -5},
    };
    for (const auto& f : faelle) {
        album::tTextElement t;
        t.Links = f.links, t.Oben = f.oben, t.Breite = f.breite, t.Hoehe = f.hoehe;
        seitenfenster::HalteAufSeite(t);
        EXPECT_EQ(t.Links, f.neuLinks);
        EXPECT_EQ(t.Oben, f.neuOben);
    }
}

}  // namespace
