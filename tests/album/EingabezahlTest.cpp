// Numbers the user types, under every system locale and in both of the program's languages: the
// point and the language's decimal mark are read as the decimal mark, a field takes what its rule
// takes (whole numbers or fractions within its bounds) and refuses anything else with the message
// that says what was wrong, numbers are shown in the language's form, and a stored number text is
// held in a box's bounds with the message that says so.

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
        for (const Getippt& g : kGetippt)
            EXPECT_EQ(album::GetippteZahl(g.text), englisch ? g.englisch : g.deutsch) << g.text;
    });
}

// What a field of each kind the program has makes of a typed text: the number it takes, or why it
// refuses the text.
enum class Grund { Genommen, KeineZahl, Bruch, ZuGross, ZuKlein };
struct Urteil {
    Grund grund = Grund::Genommen;
    double wert = 0;
};
Urteil Wert(double wert) { return {Grund::Genommen, wert}; }
constexpr Urteil kKeineZahl{Grund::KeineZahl}, kBruch{Grund::Bruch}, kZuGross{Grund::ZuGross}, kZuKlein{Grund::ZuKlein};

// The kinds of field: an effect's or a quality's box, a box beside a slider, the picture's angle,
// the film's frame rate, a printed picture's size and its place on the sheet.
constexpr album::Zahlregel kEffekt = album::GanzeZahlen(1, 100), kRegler = album::GanzeZahlen(-200, 200),
                           kWinkel{}, kBildrate = album::Bruchzahlen(1, 30),
                           kDruckgroesse = album::Bruchzahlen(0.01, 10000), kDruckort = album::Bruchzahlen(-10000, 10000);

struct Feldfall {
    const char* text;
    album::Zahlregel regel;
    Urteil deutsch, englisch;
};

const Feldfall kFeldfaelle[] = {
    // A decimal mark: the language's or the point in a field of fractions; in a field of whole
    // numbers a fraction is refused, never joined to the whole part ("12,5" once became 125).
    {"12,5", kBildrate, Wert(12.5), kKeineZahl},
    {"12.5", kBildrate, Wert(12.5), Wert(12.5)},
    {"12,5", kRegler, kBruch, kKeineZahl},
    {"12.5", kRegler, kBruch, kBruch},
    {"1.5", kRegler, kBruch, kBruch},
    {",5", kRegler, kBruch, kKeineZahl},
    {"7,3", kWinkel, kBruch, kKeineZahl},
    {"12,", kRegler, Wert(12), kKeineZahl},
    {"1.000", kEffekt, Wert(1), Wert(1)},  // no thousands
    {"1,2,3", kDruckort, kKeineZahl, kKeineZahl},
    // Signs: a negative value where the field has room for it, refused below its smallest.
    {"-30", kRegler, Wert(-30), Wert(-30)},
    {"-3,5", kDruckort, Wert(-3.5), kKeineZahl},
    {"-3,5", kDruckgroesse, kZuKlein, kKeineZahl},
    {"-3.5", kBildrate, kZuKlein, kZuKlein},
    {"-0", kRegler, Wert(0), Wert(0)},
    {"+7", kEffekt, Wert(7), Wert(7)},
    {"-", kRegler, kKeineZahl, kKeineZahl},
    {"--5", kWinkel, kKeineZahl, kKeineZahl},
    // Bounds.
    {"100", kEffekt, Wert(100), Wert(100)},
    {"101", kEffekt, kZuGross, kZuGross},
    {"0", kEffekt, kZuKlein, kZuKlein},
    {"0", kBildrate, kZuKlein, kZuKlein},
    {"100", kBildrate, kZuGross, kZuGross},
    {"30", kBildrate, Wert(30), Wert(30)},
    {"0,01", kDruckgroesse, Wert(0.01), kKeineZahl},
    {"0", kDruckgroesse, kZuKlein, kZuKlein},
    {"2147483648", kWinkel, kZuGross, kZuGross},
    {"-2147483648", kWinkel, Wert(-2147483648.0), Wert(-2147483648.0)},
    // Exponents are numbers; letters anywhere are not, and nothing is swallowed.
    {"1e2", kWinkel, Wert(100), Wert(100)},
    {"1e2", kBildrate, kZuGross, kZuGross},
    {"1e-2", kDruckgroesse, Wert(0.01), Wert(0.01)},
    {"-1a2", kWinkel, kKeineZahl, kKeineZahl},
    {"12a", kEffekt, kKeineZahl, kKeineZahl},
    {"4x2", kEffekt, kKeineZahl, kKeineZahl},
    {"abc", kRegler, kKeineZahl, kKeineZahl},
    {"7 fps", kBildrate, kKeineZahl, kKeineZahl},
    {"45°", kWinkel, kKeineZahl, kKeineZahl},
    {"", kEffekt, kKeineZahl, kKeineZahl},
    {"inf", kDruckort, kKeineZahl, kKeineZahl},
    // Blanks around a number and leading zeros are no part of it.
    {" 42 ", kEffekt, Wert(42), Wert(42)},
    {"007", kEffekt, Wert(7), Wert(7)},
};

TEST_F(EingabezahlTest, EveryKindOfFieldTakesWhatItsRuleTakesAndSaysWhyItRefusesTheRest)
{
    ueberall([](bool englisch) {
        for (const Feldfall& f : kFeldfaelle) {
            SCOPED_TRACE(std::string("\"") + f.text + "\" in " + album::Zahlanzeige(f.regel.min) + " .. " +
                         album::Zahlanzeige(f.regel.max) + (f.regel.art == Zahlart::Ganz ? " whole" : ""));
            const Urteil& u = englisch ? f.englisch : f.deutsch;
            std::optional<album::Nachricht> erwartet;
            switch (u.grund) {
            case Grund::Genommen: break;
            case Grund::KeineZahl: erwartet = album::KeineZahl(f.text, f.regel.art); break;
            case Grund::Bruch: erwartet = album::NurGanzeZahlen(); break;
            case Grund::ZuGross: erwartet = album::ZuGross(f.regel.max); break;
            case Grund::ZuKlein: erwartet = album::ZuKlein(f.regel.min); break;
            }
            EXPECT_EQ(album::Ablehnung(f.text, f.regel), erwartet);
            EXPECT_EQ(album::FeldZahl(f.text, f.regel),
                      u.grund == Grund::Genommen ? std::optional<double>(u.wert) : std::nullopt);
            if (u.grund == Grund::Genommen && f.regel.art == Zahlart::Ganz) {
                EXPECT_EQ(album::FeldGanzzahl(f.text, f.regel), static_cast<int32_t>(u.wert));
            }
        }
    });
}

TEST_F(EingabezahlTest, RefusalsSpeakTheProgramsLanguage)
{
    EXPECT_EQ(album::KeineZahl(" 12,5x ").text, "„12,5x“ ist keine Zahl. Bitte eine Zahl wie 12,5 eingeben.");
    EXPECT_EQ(album::KeineZahl("x", Zahlart::Ganz).text, "„x“ ist keine Zahl. Bitte eine Zahl wie 12 eingeben.");
    EXPECT_EQ(album::KeineZahl(" ", Zahlart::Ganz).text, "Das Feld ist leer. Bitte eine Zahl wie 12 eingeben.");
    EXPECT_EQ(album::KeineZahl("").titel, "Eingabe");
    EXPECT_EQ(album::NurGanzeZahlen().text, "Hier sind nur ganze Zahlen möglich.");
    EXPECT_EQ(album::ZuGross(1000).text, "Maximale Eingabe bis 1000 möglich");
    EXPECT_EQ(album::ZuKlein(0.01).text, "Minimale Eingabe ab 0,01 möglich");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(album::KeineZahl("12,5").text, "\"12,5\" is not a number. Please enter a number such as 12.5.");
    EXPECT_EQ(album::KeineZahl("x", Zahlart::Ganz).text, "\"x\" is not a number. Please enter a number such as 12.");
    EXPECT_EQ(album::KeineZahl("", Zahlart::Ganz).text, "The field is empty. Please enter a number such as 12.");
    EXPECT_EQ(album::KeineZahl("12,5").titel, "Input");
    EXPECT_EQ(album::NurGanzeZahlen().text, "Only whole numbers can be entered here.");
    EXPECT_EQ(album::ZuGross(1000).text, "Max Input until 1000 ");
    EXPECT_EQ(album::ZuKlein(0.01).text, "Min Input from 0.01 ");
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

// A stored number text put into a box of whole numbers: a decimal mark ends the number with the
// message, so "12,5" or "12.5" keep 12 and never become 125.
TEST_F(EingabezahlTest, StoredNumbersPutIntoABoxKeepTheirWholePartAndSaySo)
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
