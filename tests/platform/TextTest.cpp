#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Text, Utf8BleibtAnderesIstWindows1252)
{
    struct Fall {
        std::string bytes, erwartet;
    };
    for (const Fall& f : {
             Fall{"Grüße", "Grüße"},
             Fall{"Gr\xFC\xDF" "e", "Grüße"},
             Fall{"\x80 \x9F", "€ Ÿ"},
             Fall{"\xC0\xAF", "À¯"},           // overlong form is not UTF-8
             Fall{"a\xC3", "aÃ"},              // cut sequence
             Fall{"\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"},  // surrogate
             Fall{"\x81", "\xC2\x81"},         // undefined byte keeps its C1 control
         }) {
        EXPECT_EQ(AlsUtf8(f.bytes), f.erwartet);
    }
    EXPECT_TRUE(IstGueltigesUtf8("\xF0\x9F\x93\xB7"));
    EXPECT_FALSE(IstGueltigesUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
}

TEST(Text, NachWindows1252UndZurueck)
{
    // Every byte comes back as itself through the decoder and the encoder.
    std::string alle;
    for (int b = 1; b < 256; ++b)
        alle += static_cast<char>(b);
    EXPECT_EQ(NachWindows1252(AusWindows1252(alle)), alle);
    EXPECT_EQ(NachWindows1252("Größe €"), std::optional<std::string>("Gr\xF6\xDF" "e \x80"));
    EXPECT_EQ(NachWindows1252("Łódź"), std::nullopt);      // outside the code page
    EXPECT_EQ(NachWindows1252("a\xFC"), std::nullopt);    // not UTF-8
}

TEST(Text, KleinbuchstabenAllerSchriften)
{
    EXPECT_EQ(Kleinbuchstaben("Übersicht"), "übersicht");
    EXPECT_EQ(Kleinbuchstaben("ÄRGER ÖL Ŝ ΣΩ Я"), "ärger öl ŝ σω я");
    EXPECT_EQ(Kleinbuchstaben("straße 1 €"), "straße 1 €");
    // No UTF-8: the ASCII letters alone, the other bytes as they are.
    EXPECT_EQ(Kleinbuchstaben("A\xC4" "b"), "a\xC4" "b");
}

TEST(Text, KleinAsciiUndTrimme)
{
    EXPECT_EQ(KleinAscii("X.APG Ä"), "x.apg Ä");
    EXPECT_EQ(Trimme("  a b  "), "a b");
    EXPECT_EQ(Trimme(" \t a\r\n "), "\t a\r\n");  // only spaces are blanks
    EXPECT_EQ(Trimme("   "), "");
}
