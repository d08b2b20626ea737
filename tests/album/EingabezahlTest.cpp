// Numbers the user types, under every system locale and in both of the program's languages: the
// point and the language's decimal mark are read as the decimal mark, a text that is no number is
// refused with a message, numbers are shown in the language's form, and a box of whole numbers
// refuses a fraction with a message instead of joining its digits to the number.

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/Gebietsschema.h"
#include "support/TestUmgebung.h"
#include "album/Eingabe.h"
#include "album/Kern.h"

namespace {

using album::Zahlart;
using std::nullopt;

// A typed text and what it is in the German and in the English program.
struct Getippt {
    const char* text;
    std::optional<double> deutsch, englisch;
};

const Getippt kGetippt[] = {
    {"12,5", 12.5, nullopt},   {"12.5", 12.5, 12.5},      {" 7,3 ", 7.3, nullopt},   {"20,05", 20.05, nullopt},
    {"12,45", 12.45, nullopt}, {"-0,25", -0.25, nullopt}, {"-0.25", -0.25, -0.25},   {"7", 7, 7},
    {",5", 0.5, nullopt},      {".5", 0.5, 0.5},          {"7,", 7, nullopt},        {"1.000", 1, 1},
    {"1e3", 1000, 1000},       {"1,2,3", nullopt, nullopt}, {"1.5,2", nullopt, nullopt}, {"12a", nullopt, nullopt},
    {"12 5", nullopt, nullopt}, {"", nullopt, nullopt},   {"-", nullopt, nullopt},   {",", nullopt, nullopt},
    {"inf", nullopt, nullopt},
};

class EingabezahlTest : public testhilfe::AlbumTest {
protected:
    // Runs `pruefe(englisch)` under each system locale in each language.
    template <class F>
    static void ueberall(F pruefe)
    {
        testhilfe::InJedemGebietsschemaUndJederSprache([&](const char*, bool englisch) { pruefe(englisch); });
    }
};

TEST_F(EingabezahlTest, TypedNumbersAreReadByTheProgramsLanguageUnderEveryLocale)
{
    ueberall([](bool englisch) {
        EXPECT_EQ(album::Dezimalzeichen(), englisch ? '.' : ',');
        for (const Getippt& g : kGetippt) {
            const std::optional<double> erwartet = englisch ? g.englisch : g.deutsch;
            EXPECT_EQ(album::GetippteZahl(g.text), erwartet) << g.text;
            // A field refuses exactly what it cannot read, with the message that names the text.
            const auto ablehnung = album::Ablehnung(g.text, Zahlart::MitBruch);
            EXPECT_EQ(ablehnung.has_value(), !erwartet.has_value()) << g.text;
            if (ablehnung) {
                EXPECT_EQ(*ablehnung, album::KeineZahl(g.text)) << g.text;
            }
            // A whole-number field takes only whole numbers, and says so for a fraction.
            const auto ganz = album::Ablehnung(g.text, Zahlart::Ganz);
            if (erwartet && *erwartet != std::floor(*erwartet))
                EXPECT_EQ(ganz, album::NurGanzeZahlen()) << g.text;
            else
                EXPECT_EQ(ganz, ablehnung) << g.text;
        }
    });
}

TEST_F(EingabezahlTest, RefusalsSpeakTheProgramsLanguage)
{
    EXPECT_EQ(album::KeineZahl(" 12,5x ").text, "„12,5x“ ist keine Zahl. Bitte eine Zahl wie 12,5 eingeben.");
    EXPECT_EQ(album::KeineZahl("").titel, "Eingabe");
    EXPECT_EQ(album::NurGanzeZahlen().text, "Hier sind nur ganze Zahlen möglich.");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(album::KeineZahl("12,5").text, "\"12,5\" is not a number. Please enter a number such as 12.5.");
    EXPECT_EQ(album::KeineZahl("12,5").titel, "Input");
    EXPECT_EQ(album::NurGanzeZahlen().text, "Only whole numbers can be entered here.");
}

TEST_F(EingabezahlTest, NumbersAreShownInTheProgramsLanguageUnderEveryLocale)
{
    ueberall([](bool englisch) {
        const auto zeige = [englisch](const char* deutsch, const char* english) { return englisch ? english : deutsch; };
        EXPECT_EQ(album::Zahlanzeige(7.1), zeige("7,1", "7.1"));
        EXPECT_EQ(album::Zahlanzeige(13.5), zeige("13,5", "13.5"));
        EXPECT_EQ(album::Zahlanzeige(-0.25), zeige("-0,25", "-0.25"));
        EXPECT_EQ(album::Zahlanzeige(93.75), zeige("93,75", "93.75"));
        EXPECT_EQ(album::Zahlanzeige(12), "12");
        EXPECT_EQ(album::Zahlanzeige(-0.0), "0");
        EXPECT_EQ(album::Zahlanzeige(18.82f, 7), zeige("18,82", "18.82"));
        EXPECT_EQ(album::Zahlanzeige(1e8, 7), "1E+08");
        EXPECT_EQ(album::Zahlanzeige(1234567.8, 7), "1234568");
        // What is shown reads back as the same number.
        for (const double wert : {7.1, 13.5, 0.31, 9.38, -3.75})
            EXPECT_EQ(album::GetippteZahl(album::Zahlanzeige(wert)), wert);
    });
}

// A box of whole numbers checks every keystroke: a decimal mark typed there ends the number with
// the message, so "12,5" or "12.5" keep 12 and never become 125.
TEST_F(EingabezahlTest, WholeNumberBoxesRefuseAFractionInsteadOfJoiningItsDigits)
{
    struct Fall {
        const char* text;
        const char* erwartet;
        bool bruch;
    };
    ueberall([](bool) {
        for (const Fall& f : {Fall{"12,5", "12", true}, Fall{"12.5", "12", true}, Fall{"12,", "12", true},
                              Fall{"7,3", "7", true}, Fall{"20,05", "20", true}, Fall{"1.000", "1", true},
                              Fall{",5", "1", true}, Fall{"125", "125", false}, Fall{"12a5", "125", false}}) {
            const auto geprueft = album::PruefeZahlEingabe(f.text, 1, 1000, false);
            EXPECT_EQ(geprueft.wert, f.erwartet) << f.text;
            EXPECT_EQ(geprueft.nachrichten,
                      f.bruch ? album::Nachrichten{album::NurGanzeZahlen()} : album::Nachrichten{})
                << f.text;
        }
        // Bounds are told only where asked; the fraction always.
        EXPECT_EQ(album::PruefeZahlEingabe("5000,5", 1, 1000, false).nachrichten.size(), 1u);
        EXPECT_EQ(album::PruefeZahlEingabe("5000,5", 1, 1000, true).nachrichten.size(), 2u);
        EXPECT_EQ(album::PruefeZahlEingabe("5000,5", 1, 1000, true).wert, "1000");
    });
}

}  // namespace
