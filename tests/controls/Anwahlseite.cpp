// A look at the selection handles (not a test of its own): a page with a grid, two elements
// selected together with their handles around them, and a turned picture with its handles on its
// corners. build/tests/controls/anwahl_testseite [BILD.png] saves the page instead of showing it.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "controls/anwahl/Anwahlgruppe.h"
#include "pages/geometrie/Bildpunkte.h"
#include "pages/geometrie/Fangraster.h"

namespace {

// Computes the places once in the constructor and paints the elements from the same numbers, so a
// handle that is off shows against its element. The handle groups are children of the page and
// paint themselves over it.
class Seite : public QWidget {
public:
    Seite()
    {
        resize(520, 360);
        album::tBildElement b;
        b.Links = 300;
        b.Oben = 150;
        b.Breite = 140;
        b.Hoehe = 90;
        b.Drehwinkel() = 30;
        mBild = b;
        // calcAutoSizeImage takes the corner points of the first call. They are computed again
        // after it, so that the handles and the painted polygon belong to the record as it then
        // stands.
        geometrie::calcEckPointsImage(mBild, {140, 90}, mPunkte);
        geometrie::calcAutoSizeImage(mBild, mPunkte);
        geometrie::calcEckPointsImage(mBild, {140, 90}, mPunkte);

        mRechteck = new anwahl::Anwahlgruppe(this);
        // The rectangle around both elements painted below: from 40 to 140 + 100 = 240 across and
        // from 60 to 110 + 80 = 190 down, so 200 × 130.
        mRechteck->Platziere(anwahl::UmRechteck(40, 60, 200, 130), false);
        mRechteck->Zeige(true);
        std::array<anwahl::Griffplatz, 8> punkte{};
        for (size_t k = 0; k < 8; ++k)
            punkte[k] = {static_cast<double>(mPunkte[k].X), static_cast<double>(mPunkte[k].Y)};
        mGedreht = new anwahl::Anwahlgruppe(this);
        mGedreht->Platziere(anwahl::AufPunkten(punkte, mBild.Links + mBild.Breite / 2.0, mBild.Oben + mBild.Hoehe / 2.0), true);
        mGedreht->Zeige(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(250, 248, 240));
        const geometrie::tRaster raster{true, 20, 20};
        p.setPen(QColor(170, 170, 170));
        for (int y = 0; y < height(); y += raster.GridHoehe)
            for (int x = 0; x < width(); x += raster.GridBreite)
                p.drawPoint(x, y);
        p.fillRect(40, 60, 120, 70, QColor(120, 160, 210));
        p.fillRect(140, 110, 100, 80, QColor(210, 150, 110));
        p.setPen(Qt::NoPen);
        QPolygon turned;
        // The even points are the corners and the odd ones lie between them on the edges.
        for (int k : {0, 2, 4, 6})
            turned << QPoint(mPunkte[static_cast<size_t>(k)].X, mPunkte[static_cast<size_t>(k)].Y);
        p.setBrush(QColor(120, 190, 120));
        p.drawPolygon(turned);
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(mBild.Links, mBild.Oben, mBild.Breite, mBild.Hoehe);
    }

private:
    album::tBildElement mBild;
    geometrie::EckPunkteFeld mPunkte{};
    anwahl::Anwahlgruppe* mRechteck = nullptr;
    anwahl::Anwahlgruppe* mGedreht = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Seite seite;
    seite.show();
    if (argc > 1) {
        // The events that showing the page has queued are worked off before it is grabbed. The
        // exit code is 1 when the picture could not be saved.
        QApplication::processEvents();
        return seite.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    }
    return QApplication::exec();
}
