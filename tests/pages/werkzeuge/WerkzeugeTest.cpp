// The page tools: what each button sends to the active page, the grid switches, and the toolbar
// docked on each side or floating in its window.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "album/Haken.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "album/Seitenslots.h"
#include "pages/Seitenbau.h"
#include "pages/werkzeuge/Werkzeugbefehle.h"
#include "pages/werkzeuge/mdiTools.h"
#include "support/TestUmgebung.h"
#include "ui/QtAnwendung.h"

namespace {

using album::kern;
using album::kFalsch;
using album::kWahr;
using werkzeuge::mdiTools;

// A page window that writes down the tool commands it gets.
class Zielseite : public album::KopflosesSeitenFenster, public seiten::Werkzeugziel {
public:
    Zielseite(int16_t slot, std::vector<std::string>& protokoll) : KopflosesSeitenFenster(slot), mProtokoll(protokoll) {}
    void mnuTextGanzVorne_Click() override { mProtokoll.emplace_back("GanzVorne"); }
    void mnuTextNachVorne_Click() override { mProtokoll.emplace_back("NachVorne"); }
    void mnuTextGanzHinten_Click() override { mProtokoll.emplace_back("GanzHinten"); }
    void mnuTextNachHinten_Click() override { mProtokoll.emplace_back("NachHinten"); }
    void Ausrichten(const std::string& aktion) override { mProtokoll.push_back("Ausrichten " + aktion); }

private:
    std::vector<std::string>& mProtokoll;
};

class Werkzeuge : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        (void)testhilfe::Anwendung();
        album::haken().Zuruecksetzen();
        seiten::seitenbau().Zuruecksetzen();
        album::haken().SeitenFensterFabrik = [this](int16_t slot) { return std::make_shared<Zielseite>(slot, mProtokoll); };
        kern().AlbumDaten.Seitenliste.resize(1);
        mHaupt = std::make_unique<QWidget>();
        mPanel = new QWidget(mHaupt.get());
        mTools = new mdiTools(mHaupt.get(), mPanel, [this](int seite, int dicke) {
            mAusgerichtet.emplace_back(seite, dicke);
            mPanel->resize(seite <= 2 ? 800 : dicke, seite <= 2 ? dicke : 500);
        });
    }
    void TearDown() override
    {
        mHaupt.reset();
        album::SchliesseAlleSeiten();
        seiten::seitenbau().Zuruecksetzen();
        album::haken().Zuruecksetzen();
        AlbumTest::TearDown();
    }
    // Opens pages in slots 1 … n; slot `aktiv` is the active page window (0 none).
    void oeffneSeiten(int n, int16_t aktiv)
    {
        for (int i = 0; i < n; ++i)
            album::haken().NeueSeite("");
        seiten::seitenbau().AktiverSlot = [aktiv] { return aktiv; };
    }
    void klicke(int knopf)
    {
        mTools->tbrToolBar()->Knopf(knopf)->click();
    }
    [[nodiscard]] QRect toolbar() const { return mTools->tbrToolBar()->geometry(); }

    std::vector<std::string> mProtokoll;
    std::unique_ptr<QWidget> mHaupt;
    QWidget* mPanel = nullptr;
    mdiTools* mTools = nullptr;
    std::vector<std::pair<int, int>> mAusgerichtet;
};

TEST_F(Werkzeuge, JederKnopfTutSeinsAnDerAktivenSeite)
{
    oeffneSeiten(2, 2);
    // The order and alignment buttons wait for a selection on the page.
    klicke(7);
    EXPECT_TRUE(mProtokoll.empty());
    mTools->SetzeAuswahlknoepfe(3);
    struct Fall {
        int knopf;
        const char* gesendet;  // "" sends nothing to the page
        const char* werkzeug;  // the armed tool afterwards
    };
    const Fall faelle[] = {
        {2, "", "Bild"},
        {3, "", "Bilder"},
        {4, "", "Text"},
        {5, "", "Panorama"},
        {6, "", "Suchmaschine"},
        {1, "", ""},
        {7, "GanzVorne", ""},
        {8, "NachVorne", ""},
        {9, "NachHinten", ""},
        {10, "GanzHinten", ""},
        {13, "Ausrichten SetTop", ""},
        {14, "Ausrichten SetDown", ""},
        {15, "Ausrichten SetLeft", ""},
        {16, "Ausrichten SetRight", ""},
        {17, "Ausrichten setCenterHor", ""},
        {18, "Ausrichten setCenterVer", ""},
        {19, "Ausrichten setAuftHor", ""},
        {20, "Ausrichten setAuftVer", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        mProtokoll.clear();
        klicke(f.knopf);
        EXPECT_EQ(mProtokoll, f.gesendet[0] ? std::vector<std::string>{f.gesendet} : std::vector<std::string>{});
        EXPECT_EQ(seiten::seitenbau().Werkzeug, f.werkzeug);
    }
    // Keys are compared in lower case; the page gets the key as it stands.
    mProtokoll.clear();
    werkzeuge::WerkzeugknopfGeklickt("SETLEFT", false, werkzeuge::AktivesWerkzeugziel());
    werkzeuge::WerkzeugknopfGeklickt("unbekannt", false, werkzeuge::AktivesWerkzeugziel());
    EXPECT_EQ(mProtokoll, std::vector<std::string>{"Ausrichten SETLEFT"});
}

TEST_F(Werkzeuge, OhneAktiveSeiteGeschiehtNichts)
{
    oeffneSeiten(1, 0);
    for (int knopf : {7, 8, 9, 10, 13, 20})
        klicke(knopf);
    // A free slot that still names the window is no active page either.
    seiten::seitenbau().AktiverSlot = [] { return int16_t{1}; };
    kern().SeitenStatus[1].Frei = album::kWahr;
    klicke(7);
    EXPECT_TRUE(mProtokoll.empty());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    klicke(4);  // the insert tools need no page
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "Text");
}

TEST_F(Werkzeuge, RasterKnoepfe)
{
    oeffneSeiten(3, 1);
    kern().SeitenFenster[2]->Schliesse(true);
    const auto zeichnungen = [](int16_t slot) {
        return std::dynamic_pointer_cast<Zielseite>(kern().SeitenFenster[static_cast<size_t>(slot)])->NeuZeichnungen();
    };
    const int vorher1 = zeichnungen(1);
    const int vorher3 = zeichnungen(3);

    klicke(werkzeuge::kKnopfShowGrid);
    EXPECT_EQ(kern().ProgrammOptionen.RasterZeigen, kWahr);
    EXPECT_EQ(zeichnungen(1), vorher1 + 1);  // every open page shows the grid at once
    EXPECT_EQ(zeichnungen(3), vorher3 + 1);
    klicke(werkzeuge::kKnopfShowGrid);
    EXPECT_EQ(kern().ProgrammOptionen.RasterZeigen, kFalsch);
    EXPECT_EQ(zeichnungen(1), vorher1 + 2);

    klicke(werkzeuge::kKnopfUseGrid);
    EXPECT_EQ(kern().ProgrammOptionen.RasterBenutzen, kWahr);
    klicke(werkzeuge::kKnopfUseGrid);
    EXPECT_EQ(kern().ProgrammOptionen.RasterBenutzen, kFalsch);

    kern().ProgrammOptionen.RasterBenutzen = kWahr;
    mTools->SynchronisiereRaster();
    EXPECT_TRUE(mTools->tbrToolBar()->Knopf(werkzeuge::kKnopfUseGrid)->isChecked());
    EXPECT_FALSE(mTools->tbrToolBar()->Knopf(werkzeuge::kKnopfShowGrid)->isChecked());
}

TEST_F(Werkzeuge, PlatzierungJeSeite)
{
    using werkzeuge::Platzierung;
    EXPECT_EQ(werkzeuge::PlatzierungFuer(1, 24, 24, 0), (Platzierung{28, {40, 4, 480, 24}}));
    EXPECT_EQ(werkzeuge::PlatzierungFuer(2, 24, 24, 0), (Platzierung{28, {40, 2, 480, 24}}));
    EXPECT_EQ(werkzeuge::PlatzierungFuer(3, 24, 24, 300), (Platzierung{34, {5, 27, 24, 300}}));
    EXPECT_EQ(werkzeuge::PlatzierungFuer(4, 20, 22, 500), (Platzierung{30, {5, 27, 20, 500}}));
    EXPECT_EQ(werkzeuge::PlatzierungFuer(0, 24, 24, 500), Platzierung{});
}

TEST_F(Werkzeuge, AndockenUndSchweben)
{
    auto& o = kern().ProgrammOptionen;
    mHaupt->show();
    mTools->PlatziereToolbar(1);
    EXPECT_EQ(o.WerkzeugSeite, 1);
    EXPECT_EQ(o.WerkzeugSchwebend, kFalsch);
    EXPECT_EQ(mTools->tbrToolBar()->parentWidget(), mPanel);
    EXPECT_EQ(toolbar(), QRect(40, 4, 480, 24));  // twenty buttons in one row, 40 px from the left
    EXPECT_EQ(mAusgerichtet.back(), std::make_pair(1, 28));

    mTools->PlatziereToolbar(3);
    EXPECT_EQ(toolbar(), QRect(5, 27, 24, 500));  // one column as high as the panel
    mPanel->resize(34, 420);
    EXPECT_EQ(toolbar().height(), 420);

    // Floating at a drop point: the corner 17 and 13 pixels before it; 0 keeps a coordinate.
    mTools->PlatziereToolbar(0, 300, 200);
    EXPECT_EQ(o.WerkzeugSchwebend, kWahr);
    EXPECT_EQ(o.WerkzeugSeite, 3);  // the side stays
    EXPECT_EQ(mTools->tbrToolBar()->parentWidget(), mTools);
    EXPECT_EQ(mTools->pos(), QPoint(283, 187));
    EXPECT_TRUE(mTools->isVisible());
    EXPECT_FALSE(mPanel->isVisible());
    EXPECT_EQ(toolbar(), QRect(5, 20, 48, 240));  // two columns
    mTools->PlatziereToolbar(0, 0, 100);
    EXPECT_EQ(mTools->pos(), QPoint(283, 87));
    mTools->PlatziereToolbar(0, 50, 0);
    EXPECT_EQ(mTools->pos(), QPoint(33, 87));
    // Where the window goes, the options follow in twips.
    EXPECT_EQ(o.WerkzeugLinks, 33 * 15);
    EXPECT_EQ(o.WerkzeugOben, 87 * 15);

    mTools->ToolbarInFenster(2);
    EXPECT_FALSE(mTools->isVisible());
    EXPECT_EQ(o.WerkzeugSeite, 2);
    EXPECT_EQ(mTools->tbrToolBar()->parentWidget(), mPanel);
}

// Dropped or moved near a screen edge, the floating window comes back whole onto the screen.
TEST_F(Werkzeuge, SchwebendBleibtGanzAufDemSchirm)
{
    mHaupt->show();
    mTools->PlatziereToolbar(0, 300, 200);
    const QRect frei = mTools->screen()->availableGeometry();
    const QSize groesse = mTools->frameGeometry().size();
    ASSERT_LT(groesse.height(), frei.height());
    struct Fall {
        const char* wo;
        QPoint fallen;  // the drop point; the window's corner lies 17 and 13 pixels before it
    };
    for (const Fall f : {Fall{"bottom", {300, frei.bottom() - 20}}, Fall{"right", {frei.right() - 5, 200}},
                         Fall{"bottom right", {frei.right(), frei.bottom()}}}) {
        mTools->PlatziereToolbar(0, f.fallen.x(), f.fallen.y());
        EXPECT_TRUE(frei.contains(mTools->frameGeometry())) << f.wo << " " << mTools->frameGeometry().y();
        EXPECT_EQ(mTools->frameGeometry().size(), groesse) << f.wo;
    }
    // Moved by hand beyond the bottom edge, it comes back too, and the stored place with it.
    mTools->move(100, frei.bottom() - 10);
    EXPECT_TRUE(frei.contains(mTools->frameGeometry())) << mTools->frameGeometry().y();
    EXPECT_EQ(kern().ProgrammOptionen.WerkzeugOben, mTools->y() * 15);
}

TEST_F(Werkzeuge, FensterLadenSchliessenUndTitel)
{
    auto& o = kern().ProgrammOptionen;
    o.WerkzeugLinks = 150;
    o.WerkzeugOben = 300;
    o.WerkzeugOffen = kFalsch;
    mTools->PlatziereToolbar(0);
    EXPECT_TRUE(mTools->Geladen());
    EXPECT_EQ(o.WerkzeugOffen, kWahr);
    EXPECT_EQ(mTools->pos(), QPoint(10, 20));
    EXPECT_EQ(mTools->lblDocked()->geometry(), QRect(4, 4, mTools->width() - 7, 15));
    EXPECT_EQ(mTools->imgDockedXButton()->toolTip(), "Tools schließen");

    mTools->imgDockedXButton_Click();
    EXPECT_FALSE(mTools->isVisible());
    EXPECT_EQ(o.WerkzeugOffen, kFalsch);
    EXPECT_EQ(o.WerkzeugSeite, 0);
    mTools->HauptfensterGroesse();  // closed tools stay closed
    EXPECT_FALSE(mTools->isVisible());
    EXPECT_FALSE(mPanel->isVisible());

    // The title's double click docks tools without a side on the right.
    mTools->PlatziereToolbar(0);
    mTools->lblDocked_DblClick();
    EXPECT_EQ(o.WerkzeugSeite, 4);
    EXPECT_EQ(o.WerkzeugSchwebend, kFalsch);
    EXPECT_FALSE(mTools->isVisible());
    EXPECT_TRUE(mPanel->isVisibleTo(mHaupt.get()));
    EXPECT_EQ(mAusgerichtet.back(), std::make_pair(4, 34));

    // Open docked tools come back on their side whenever the main window changes size.
    mAusgerichtet.clear();
    mTools->HauptfensterGroesse();
    ASSERT_EQ(mAusgerichtet.size(), 1u);
    EXPECT_EQ(mAusgerichtet[0].first, 4);
}

TEST_F(Werkzeuge, KnoepfeTragenSchluesselUndTipps)
{
    const auto* leiste = mTools->tbrToolBar();
    EXPECT_EQ(leiste->Knopf(3)->toolTip(), "viele Bilder  einfügen");
    EXPECT_EQ(leiste->Knopf(20)->objectName(), "setAuftVer");
    EXPECT_EQ(leiste->Knopf(21), nullptr);
    // The pointer and the five insert tools show the armed one; the grid buttons their state.
    for (int i = 1; i <= werkzeuge::kKnopfAnzahl; ++i)
        EXPECT_EQ(leiste->Knopf(i)->isCheckable(), i <= 6 || i == 11 || i == 12) << i;
}

}  // namespace
