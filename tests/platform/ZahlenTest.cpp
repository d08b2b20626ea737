/*
 * Pins down the number helpers: rounding and saturation to narrow integers, the lenient reader
 * Val, and the strict pair LiesZahl and ZahlText. The last two tests switch the process-wide C
 * locale, read numbers under it and then put the former one back, since later tests share it.
 */
#include "platform/Zahlen.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace platform;

TEST(Zahlen, RundetHalbGeradeUndIntIstFloor)
{
    struct Fall {
        double wert, gerundet, int_;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. Int goes down, not toward
    // zero: -0.2 gives -1.
    for (const Fall& f : {Fall{0.5, 0, 0}, Fall{1.5, 2, 1}, Fall{2.5, 2, 2}, Fall{-0.5, 0, -1},
                          Fall{-1.5, -2, -2}, Fall{-2.5, -2, -3}, Fall{2.4999, 2, 2}, Fall{-0.2, 0, -1}}) {
        EXPECT_EQ(RundeHalbGerade(f.wert), f.gerundet) << f.wert;
        EXPECT_EQ(Int(f.wert), f.int_) << f.wert;
    }
}

TEST(Zahlen, ZweiByteFelderSaettigen)
{
    EXPECT_EQ(Runde16(32766.5), 32766);
    // The tie would round to 32768, which does not fit in 16 bits and is held at the maximum.
    EXPECT_EQ(Runde16(32767.5), 32767);
    EXPECT_EQ(Runde16(1e9), 32767);
    EXPECT_EQ(Runde16(-1e9), -32768);
    EXPECT_EQ(Runde16(std::nan("")), 0);
    EXPECT_EQ(Saettige16(40000), 32767);
    EXPECT_EQ(Saettige16(-40000), -32768);
    EXPECT_EQ(Runde32(3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Saettige32(-3'000'000'000LL), std::numeric_limits<int32_t>::min());
}

TEST(Zahlen, ValLiestDieZahlAmAnfang)
{
    struct Fall {
        const char* text;
        double wert;
    };
    // Blanks inside a number are skipped. Hex of four digits is read as signed 16 bits, so &HFFFF
    // is -1, while &H10000 no longer fits and stays 65536.
    for (const Fall& f : {Fall{"  12abc", 12}, Fall{"1 2", 12}, Fall{"-3.5e2", -350}, Fall{"&H1F", 31}, Fall{"&HFFFF", -1}, Fall{"&H8000", -32768}, Fall{"&H10000", 65536},
                          Fall{"&HFFFFFFFF", -1},
                          Fall{"&o17", 15}, Fall{"abc", 0}, Fall{"", 0}, Fall{"1e", 1}, Fall{".5", 0.5},
                          Fall{"1.2.3", 1.2}, Fall{"-", 0}, Fall{"+7", 7}, Fall{"2D3", 2000}}) {
        EXPECT_DOUBLE_EQ(Val(f.text), f.wert) << f.text;
    }
}

TEST(Zahlen, ValLiestDenPunktAuchUnterDeutschemGebietsschema)
{
    // The program runs under the user's locale (Qt sets it from the environment).
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    const char* deutsch = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"})
        if (std::setlocale(LC_NUMERIC, name)) {
            deutsch = name;
            break;
        }
    if (!deutsch)
        GTEST_SKIP() << "no German locale installed";
    // A conversion bound to the German locale would stop at the point and give 1 for "1.5".
    const double komma = Val("1,5");
    const double punkt = Val("1.5");
    std::setlocale(LC_NUMERIC, vorher.c_str());
    EXPECT_DOUBLE_EQ(punkt, 1.5);
    EXPECT_DOUBLE_EQ(komma, 1);
}

TEST(Zahlen, GetippteZahlenUndIhreAnzeigeFolgenDemGegebenenZeichenNichtDemGebietsschema)
{
    // Copied, because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " is not installed (scripts/deps.sh --tests)";
        SCOPED_TRACE(name);
        EXPECT_EQ(LiesZahl("12,5", ','), 12.5);
        EXPECT_EQ(LiesZahl("12.5", ','), 12.5);
        EXPECT_EQ(LiesZahl("12,5", '.'), std::nullopt);
        EXPECT_EQ(LiesZahl(" -1.5e2 ", '.'), -150);
        EXPECT_EQ(ZahlText(12.5, ','), "12,5");
        EXPECT_EQ(ZahlText(12.5, '.'), "12.5");
        // 0.1f widened to double is about 0.10000000149; seven significant digits hide that error.
        EXPECT_EQ(ZahlText(0.1f, '.', 7), "0.1");
        EXPECT_EQ(ZahlText(2.5e-7, ','), "2,5E-07");
    }
    std::setlocale(LC_ALL, vorher.c_str());
}
