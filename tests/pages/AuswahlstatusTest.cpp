// The selection's size and place in the main window's status line: shown when a selection is
// anchored and at every step of a drag, emptied with the selection.
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "Seitenfixture.h"
#include "album/Kern.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "pages/Seitenbau.h"

using album::Elementart;

namespace {

void sendeAnGriff(QWidget* w, QEvent::Type art, QPointF lokal)
{
    QMouseEvent e(art, lokal, w->mapToGlobal(lokal), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Auswahlstatus : public testhilfe::SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        seiten::seitenbau().ZeigeStatus = [this](const QString& text) { mStatus.push_back(text.toStdString()); };
    }
    std::vector<std::string> mStatus;
};

TEST_F(Auswahlstatus, RechteckUndJederSchrittDesZiehens)
{
    for (const album::Flag live : {album::kWahr, album::kFalsch}) {
        SCOPED_TRACE(live);
        album::kern().ProgrammOptionen.LiveMove = live;
        seite().Suchmaschinen.assign(1, {});
        seite().Suchmaschinen.push_back(testhilfe::SuchElement(10, 10, 100, 40));
        seite().Suchmaschinen.push_back(testhilfe::SuchElement(200, 100, 50, 20));
        mFlaeche->NeuZeichnen();
        mStatus.clear();
        mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
        mFlaeche->SetzAnker(Elementart::Suchmaschine, 2, 1);
        EXPECT_EQ(mStatus, (std::vector<std::string>{"B:100 H:40   L:10 T:10", "B:240 H:110   L:10 T:10"}));

        // The middle handle dragged by (-4, 6) in two steps: each step shows where the box is.
        mStatus.clear();
        QWidget* griff = mFlaeche->Griffe().Griff(8);
        const QPoint start = griff->pos();
        const auto lokal = [&](double x, double y) { return QPointF(4, 4) + QPointF(x, y) - QPointF(griff->pos() - start); };
        sendeAnGriff(griff, QEvent::MouseButtonPress, lokal(0, 0));
        sendeAnGriff(griff, QEvent::MouseMove, lokal(-2, 3));
        sendeAnGriff(griff, QEvent::MouseMove, lokal(-4, 6));
        sendeAnGriff(griff, QEvent::MouseButtonRelease, lokal(-4, 6));
        ASSERT_EQ(mStatus.size(), 3u);
        EXPECT_EQ(mStatus[0], "B:240 H:110   L:8 T:13");
        EXPECT_EQ(mStatus[1], "B:240 H:110   L:6 T:16");
        EXPECT_EQ(mStatus[2], "B:240 H:110   L:6 T:16");  // anchored again after the release
        EXPECT_EQ(seite().Suchmaschinen[2].Links, 196);
    }
}

TEST_F(Auswahlstatus, EinBildAllein)
{
    // A picture alone is anchored on its corners, with the readout of its box; a click on the
    // workspace empties the line.
    seite().Bilder.push_back(testhilfe::BildElement(bilddatei("a.png", 8, 6), 20, 30, 80, 60));
    mFlaeche->NeuZeichnen();
    mStatus.clear();
    mFlaeche->SetzAnker(Elementart::Bild, 1, 0);
    EXPECT_EQ(mStatus, std::vector<std::string>{"B:80 H:60   L:20 T:30"});
    mFlaeche->PicWorkspace_Click();
    EXPECT_EQ(mStatus.back(), "");
}

}  // namespace
