/*
 * Turns mouse positions on the strip into list indices, keeps one selection flag per picture and
 * rebuilds the picture list in its new order on release. A press sets the start index and the
 * insertion index to the same entry, moves change the insertion index and scroll at the edges, and
 * the release reorders only if the two then differ. All of this passes through the shared Streifen
 * struct, so press, move and release have to arrive in that order.
 */
#include "tools/panorama/Streifen.h"

#include <cmath>

#include "platform/Zahlen.h"
#include "tools/panorama/Panoramamacher.h"

namespace panowerk {

void StreifenEinrichten(Streifen& s, int32_t innenBreite, int32_t anzahl)
{
    if (s.ZellenBreite == 0)
        return;
    s.VorschauRandY = 15;
    s.VorschauRandX = 10;
    s.VorschauHoehe = s.ArbeitsHoehe - 40;
    s.ScrollSchritt = s.ZellenBreite - 20;
    // An inner width of 650 with cells of 200 gives floor(3.25) + 1 = 4 cells, the fourth cut off.
    s.AnzahlSichtbar = static_cast<int32_t>(std::floor(double(innenBreite) / s.ZellenBreite)) + 1;
    s.StreifenLetzteZeile = 1;
    s.HScroll1 = {0, 0, 0, 1, 1};
    // Ten pictures with 4 cells in the row give 10 - 4 + 1 = 7: scrolled there, pictures 7, 8 and
    // 9 stand whole and the cut-off cell is empty. A list shorter than the row would go negative
    // and is held at 0.
    s.HScroll1.Max = std::max<int32_t>(0, platform::Saettige16(int64_t{anzahl} - s.AnzahlSichtbar + 1));
    s.Auswahl.resize(static_cast<size_t>(anzahl), false);
}

int32_t IndexBei(const Streifen& s, float X)
{
    if (s.ZellenBreite <= 0)
        return s.HScroll1.Value;
    // floor also rounds down left of the box: with cells of 200 and a scroll value of 3, X = -5
    // gives -1 + 3 = 2, where a plain cast would give 3.
    return static_cast<int32_t>(std::floor(double(X) / s.ZellenBreite)) + s.HScroll1.Value;
}

void Picture4_MouseDown(Streifen& s, int32_t Shift, float X)
{
    s.StreifenMausUnten = true;
    s.StreifenIndex = IndexBei(s, X);
    const int32_t k = s.StreifenIndex;
    const int32_t n = static_cast<int32_t>(s.Auswahl.size());
    auto& a = s.Auswahl;
    // A press with keys on a cell without a picture changes nothing.
    const bool aufBild = k >= 0 && k < n;
    if (Shift == 0) {
        // A k outside the list matches no entry, so a plain press on an empty cell clears the
        // whole selection.
        for (int32_t i = 0; i < n; ++i)
            a[static_cast<size_t>(i)] = i == k;
    } else if (Shift == 1 && aufBild) {
        int32_t j = 0;
        while (j < k && !a[static_cast<size_t>(j)])
            ++j;
        if (j < k) {
            // The first mark before k is the anchor. With entry 1 marked and k = 4, entries 2 to 4
            // are marked and everything after 4 is cleared.
            for (int32_t i = j + 1; i < n; ++i)
                a[static_cast<size_t>(i)] = i <= k;
        } else {
            // Without a mark before k, the last mark after it is the anchor and k to m are marked.
            // If m comes down to k there is none, and the flags stay as they are.
            int32_t m = n - 1;
            while (m > k && !a[static_cast<size_t>(m)])
                --m;
            if (m > k)
                for (int32_t i = k; i <= m; ++i)
                    a[static_cast<size_t>(i)] = true;
        }
    } else if (Shift == 2 && aufBild) {
        a[static_cast<size_t>(k)] = true;
    }
    s.StreifenStartIndex = s.StreifenIndex;
}

Zug Picture4_MouseMove(Streifen& s, float X, int32_t aussenBreite, int32_t anzahl)
{
    Zug zug;
    if (!s.StreifenMausUnten || s.ZellenBreite <= 0)
        return zug;
    const int32_t v = s.HScroll1.Value;
    s.StreifenIndex = IndexBei(s, X);
    // The insertion index names the gap before an entry. Right of the start, the pointer on cell 4
    // means the gap behind it, which is 5.
    if (s.StreifenIndex > s.StreifenStartIndex)
        ++s.StreifenIndex;
    const int32_t xm = s.ZellenBreite * (s.StreifenIndex - v) - 2;
    const int32_t cursor = platform::Runde32(s.ZellenBreite / 10.0);
    if ((X > aussenBreite - 20 || xm > aussenBreite) && v < s.HScroll1.Max) {
        ++s.HScroll1.Value;
        --s.StreifenStartIndex;
        zug.scroll = 1;
        zug.cursorSchritt = -cursor;
    } else if ((X < 0 || xm < 0) && v > 0) {
        --s.HScroll1.Value;
        ++s.StreifenStartIndex;
        zug.scroll = -1;
        zug.cursorSchritt = cursor;
    }
    s.StreifenIndex = std::clamp(s.StreifenIndex, 0, anzahl);
    s.StreifenAltIndex = s.StreifenIndex;
    if (s.StreifenIndex != s.StreifenStartIndex) {
        zug.balken = true;
        zug.balkenX = s.ZellenBreite * (s.StreifenIndex - s.HScroll1.Value) - 2;
    }
    return zug;
}

bool Picture4_MouseUp(Streifen& s, Panoramamacher& m)
{
    s.StreifenMausUnten = false;
    if (s.StreifenIndex == s.StreifenStartIndex)
        return false;
    const int32_t n = static_cast<int32_t>(m.ListBilder.size());
    const int32_t k = std::clamp(s.StreifenIndex, 0, n);
    s.Auswahl.resize(static_cast<size_t>(n), false);
    const bool mitSaetzen = m.Quelle.size() == m.ListBilder.size();
    std::vector<int32_t> reihe;
    // The new order is built as old indices: unmarked before the gap, then the marked ones, then
    // the other unmarked. With A B C D E, B and D marked and k = 2, this gives A B D C E.
    for (int32_t i = 0; i < k; ++i)
        if (!s.Auswahl[static_cast<size_t>(i)])
            reihe.push_back(i);
    for (int32_t i = 0; i < n; ++i)
        if (s.Auswahl[static_cast<size_t>(i)])
            reihe.push_back(i);
    for (int32_t i = k; i < n; ++i)
        if (!s.Auswahl[static_cast<size_t>(i)])
            reihe.push_back(i);
    std::vector<std::string> liste;
    std::vector<tPanoQuelle> quelle;
    std::vector<bool> auswahl;
    bool geaendert = false;
    for (size_t neu = 0; neu < reihe.size(); ++neu) {
        const auto alt = static_cast<size_t>(reihe[neu]);
        // Dropping the marked entries where they already stood leaves every index equal, and the
        // records keep their seams.
        geaendert = geaendert || alt != neu;
        liste.push_back(m.ListBilder[alt]);
        auswahl.push_back(s.Auswahl[alt]);
        if (mitSaetzen)
            quelle.push_back(m.Quelle[alt]);
    }
    m.ListBilder = liste;
    s.Auswahl = auswahl;
    if (mitSaetzen && geaendert) {
        for (tPanoQuelle& q : quelle)
            q.NahtX = 0, q.VersatzY = 0;
        m.Quelle = quelle;
    }
    return true;
}

}  // namespace panowerk
