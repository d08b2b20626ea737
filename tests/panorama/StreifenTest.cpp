// The source strip's logic: layout and scroll range, the click rules, the drag's insertion index
// and scrolling, and the reorder that carries the records along and opens their seams.

#include <gtest/gtest.h>

#include "tools/panorama/Panoramamacher.h"
#include "tools/panorama/Streifen.h"

namespace {

using panowerk::Streifen;

// The cell width has to be set before StreifenEinrichten, which lays the strip out from it.
Streifen Mit(int32_t anzahl, int32_t innen = 1000, int32_t zelle = 266)
{
    Streifen s;
    s.ZellenBreite = zelle;
    panowerk::StreifenEinrichten(s, innen, anzahl);
    return s;
}

std::vector<int> Gewaehlt(const Streifen& s)
{
    std::vector<int> v;
    for (size_t i = 0; i < s.Auswahl.size(); ++i)
        if (s.Auswahl[i])
            v.push_back(static_cast<int>(i));
    return v;
}

void Fuelle(panowerk::Panoramamacher& m, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        m.ListBilder.push_back(std::to_string(i));
        panowerk::tPanoQuelle q;
        q.Quelldatei = std::to_string(i);
        // Distinct seams other than 0 let a test tell a cleared seam from a kept one.
        q.NahtX = 100 + i;
        q.VersatzY = i;
        m.Quelle.push_back(q);
    }
}

std::vector<std::string> Namen(const panowerk::Panoramamacher& m)
{
    return m.ListBilder;
}

TEST(Streifen, Einrichten)
{
    const Streifen s = Mit(10);
    // 1000 / 266 is about 3.8: the cut-off fourth cell counts as visible, yet the range runs to 7,
    // where pictures 7 to 9 fit whole.
    EXPECT_EQ(s.AnzahlSichtbar, 4);
    EXPECT_EQ(s.HScroll1.Max, 7);
    EXPECT_EQ(s.ScrollSchritt, 246);
    EXPECT_EQ(s.VorschauHoehe, 160);
    EXPECT_EQ(Mit(2).HScroll1.Max, 0);
    Streifen leer;
    panowerk::StreifenEinrichten(leer, 1000, 5);
    EXPECT_EQ(leer.AnzahlSichtbar, 0);
}

TEST(Streifen, Klickregeln)
{
    Streifen s = Mit(10);
    s.HScroll1.Value = 2;
    // x is 537, which falls in visible cell 2; with scroll value 2 that is picture 4.
    panowerk::Picture4_MouseDown(s, 0, 2 * 266 + 5);  // the third visible cell
    EXPECT_EQ(Gewaehlt(s), (std::vector<int>{4}));
    s.HScroll1.Value = 0;
    panowerk::Picture4_MouseDown(s, 0, 266 * 20);  // right of the last picture
    EXPECT_TRUE(Gewaehlt(s).empty());
    struct Fall {
        std::vector<int> vorher;
        int shift;
        int k;
        std::vector<int> nachher;
    };
    // With shift 1 the selection becomes the run between the first selected picture and the
    // clicked one: 2 and 7 with a click on 5 give 2 to 5, and 7 is dropped. With nothing selected
    // it stays empty. With 2 the picture is added, and one already selected stays so. Values 3 and
    // 4, and a click past the last picture, change nothing.
    for (const Fall& f : {Fall{{2, 7}, 1, 5, {2, 3, 4, 5}}, Fall{{6}, 1, 2, {2, 3, 4, 5, 6}}, Fall{{}, 1, 4, {}},
                          Fall{{3}, 2, 3, {3}}, Fall{{3}, 2, 5, {3, 5}}, Fall{{3}, 4, 5, {3}}, Fall{{3}, 3, 5, {3}},
                          Fall{{3}, 2, 12, {3}}}) {
        s.Auswahl.assign(10, false);
        for (const int i : f.vorher)
            s.Auswahl[static_cast<size_t>(i)] = true;
        panowerk::Picture4_MouseDown(s, f.shift, f.k * 266.0f + 3);
        EXPECT_EQ(Gewaehlt(s), f.nachher) << "shift " << f.shift << " k " << f.k;
        // The pressed cell is recorded even where the selection stays as it was, also for cell 12
        // of ten.
        EXPECT_EQ(s.StreifenStartIndex, f.k);
    }
}

TEST(Streifen, UmordnenNimmtDieSaetzeMitUndOeffnetDieNaehte)
{
    struct Fall {
        int loslassen;
        std::vector<std::string> reihe;
    };
    // Picture 1 is dragged: to the right it lands behind the picture it is released on, to the
    // left in front of it.
    for (const Fall& f : {Fall{3, {"0", "2", "3", "1", "4"}}, Fall{0, {"1", "0", "2", "3", "4"}},
                          Fall{1, {"0", "1", "2", "3", "4"}}}) {
        panowerk::Panoramamacher m("/tmp/");
        Fuelle(m, 5);
        Streifen s = Mit(5);
        panowerk::Picture4_MouseDown(s, 0, 266 + 3);
        panowerk::Picture4_MouseMove(s, f.loslassen * 266.0f + 3, 1020, 5);
        const bool geaendert = panowerk::Picture4_MouseUp(s, m);
        EXPECT_EQ(Namen(m), f.reihe) << f.loslassen;
        EXPECT_EQ(geaendert, f.loslassen != 1);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(m.Quelle[i].Quelldatei, m.ListBilder[i]);
            EXPECT_EQ(s.Auswahl[i], m.ListBilder[i] == "1");
            // A changed order clears all five seams, also those of pictures that kept their place,
            // such as 0 and 4 in the first case.
            EXPECT_EQ(m.Quelle[i].NahtX, geaendert ? 0 : 100 + static_cast<int32_t>(i));
        }
    }
    // Entries 2 and 5 of eight, released at 7: 0, 1, 3, 4, 6, 2, 5, 7.
    panowerk::Panoramamacher m("/tmp/");
    Fuelle(m, 8);
    Streifen s = Mit(8, 3000);
    s.Auswahl = {false, false, true, false, false, true, false, false};
    // The drag state is set by hand in place of a press and a move. The two separate pictures
    // close up, in their old order, in front of entry 7.
    s.StreifenMausUnten = true;
    s.StreifenStartIndex = 2;
    s.StreifenIndex = 7;
    ASSERT_TRUE(panowerk::Picture4_MouseUp(s, m));
    EXPECT_EQ(Namen(m), (std::vector<std::string>{"0", "1", "3", "4", "6", "2", "5", "7"}));
    EXPECT_EQ(Gewaehlt(s), (std::vector<int>{5, 6}));
}

TEST(Streifen, ZiehenAmRandRollt)
{
    Streifen s = Mit(10);
    panowerk::Picture4_MouseDown(s, 0, 10);
    int schritte = 0;
    // Moves at the right edge roll one cell each until the value reaches its maximum 7, so the
    // last five roll nothing. The start index drops with each step: -7 plus scroll value 7 is
    // still picture 0.
    for (int i = 0; i < 12; ++i) {
        const auto zug = panowerk::Picture4_MouseMove(s, 1015, 1020, 10);
        schritte += zug.scroll;
        EXPECT_EQ(zug.cursorSchritt, zug.scroll ? -27 : 0);
    }
    EXPECT_EQ(schritte, 7);
    EXPECT_EQ(s.HScroll1.Value, 7);
    EXPECT_EQ(s.StreifenStartIndex, -7);
    // Far left at value 0: insertion index 0.
    Streifen t = Mit(5);
    panowerk::Picture4_MouseDown(t, 0, 3 * 266 + 3);
    const auto zug = panowerk::Picture4_MouseMove(t, -500, 1020, 5);
    EXPECT_EQ(zug.scroll, 0);
    EXPECT_EQ(t.StreifenIndex, 0);
    EXPECT_TRUE(zug.balken);
    EXPECT_EQ(zug.balkenX, -2);
    // Without a held button a move does nothing.
    Streifen u = Mit(5);
    EXPECT_FALSE(panowerk::Picture4_MouseMove(u, 100, 1020, 5).balken);
}

}  // namespace
