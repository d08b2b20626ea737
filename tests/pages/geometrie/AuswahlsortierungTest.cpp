/*
 * Checks QuickSort, which orders the rows between two inclusive indexes by their first column and
 * moves the second column along with it.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "pages/geometrie/Auswahlsortierung.h"

using namespace geometrie;

TEST(Auswahlsortierung, WertReistMitSeinemSchluessel)
{
    std::vector<Sortierzeile> t{{99, 99}, {5, 1}, {2, 2}, {9, 3}};
    QuickSort(t, 1, 3);
    EXPECT_EQ(t, (std::vector<Sortierzeile>{{99, 99}, {2, 2}, {5, 1}, {9, 3}}));  // row 0 untouched
}

TEST(Auswahlsortierung, LeereUndEinzeiligeBereicheUndRaender)
{
    const std::vector<Sortierzeile> vorher{{3, 0}, {2, 1}, {1, 2}};
    // An empty range, a single row, an end one past the last index 2 and a start below 0 must all
    // leave the table alone. The keys descend, so any sorting would show.
    for (auto [von, bis] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{0, 3}, std::pair{-1, 1}}) {
        std::vector<Sortierzeile> t = vorher;
        QuickSort(t, von, bis);
        EXPECT_EQ(t, vorher) << von << ".." << bis;
    }
}

TEST(Auswahlsortierung, ZufaelligeTabellenMitGleichenSchluesseln)
{
    // The fixed seed makes each run repeat the same tables, and five possible keys force many
    // ties.
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 50; ++runde) {
        std::vector<Sortierzeile> t(static_cast<size_t>(1 + runde));
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = {static_cast<int32_t>(zufall() % 5) - 2, static_cast<int32_t>(i)};
        auto erwartet = t;
        std::stable_sort(erwartet.begin(), erwartet.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
        QuickSort(t, 0, static_cast<int32_t>(t.size()) - 1);
        for (size_t i = 0; i < t.size(); ++i)
            ASSERT_EQ(t[i][0], erwartet[i][0]) << runde;
        // Rows with equal keys may come out in any order, so both tables are fully sorted before
        // whole rows are compared.
        std::sort(t.begin(), t.end());
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(t, erwartet);  // every row kept, values with their keys
    }
}
