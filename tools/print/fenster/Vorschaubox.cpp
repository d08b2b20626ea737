/*
 * Draws the sheet's pictures in a box and turns mouse events on it into calls of the sheet's
 * handlers. Painting and hit testing both take their rectangles from InPixeln, so a click meets
 * what is seen. After a handler has changed the sheet, Geaendert tells the window, whose refresh
 * calls Aktualisiere to move the handles and repaint. A drag runs from griffGedrueckt through
 * mouseMoveEvent to mouseReleaseEvent, and mGriff is 0 or above for just that time.
 */
#include "tools/print/fenster/Vorschaubox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "controls/anwahl/Anwahlgruppe.h"
#include "imaging/DibQImage.h"
#include "tools/print/Druckblatt.h"

namespace druck {

namespace {

QRectF alsQRectF(const Pixelrahmen& r)
{
    return {r.Left, r.Top, r.Width, r.Height};
}

}  // namespace

Vorschaubox::Vorschaubox(Druckblatt& blatt, QWidget* eltern)
    : QWidget(eltern), mBlatt(blatt), mFokus(new anwahl::Anwahlgruppe(this))
{
    // Qt no longer clears the background first, so paintEvent has to fill the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(mFokus, &anwahl::Anwahlgruppe::MouseDown, this,
            [this](int index, qint16 taste, qint16, float x, float y) {
                if (taste == 1)
                    griffGedrueckt(index, x, y);
            });
}

int Vorschaubox::Bild(QPointF punkt) const
{
    // Counts down because paintEvent draws upwards: where pictures 1 and 2 overlap, 2 lies on top
    // and must be found first.
    for (int i = mBlatt.Anzahl(); i >= 1; --i)
        if (mBlatt.Image1Visible[i] && alsQRectF(mBlatt.InPixeln(mBlatt.Image1[i])).contains(punkt))
            return i;
    return 0;
}

void Vorschaubox::Aktualisiere()
{
    anwahl::Griffplaetze plaetze;
    for (size_t i = 0; i < plaetze.size(); ++i)
        plaetze[i] = {mBlatt.Fokus[i].x, mBlatt.Fokus[i].y};
    // The fields keep the keyboard while the handles follow what is typed there.
    mFokus->Platziere(plaetze, false);
    mFokus->Zeige(mBlatt.FokusVisible);
    update();
}

void Vorschaubox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    p.fillRect(alsQRectF(mBlatt.InPixeln(mBlatt.shpSeitenrahmen)), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= mBlatt.Anzahl(); ++i) {
        if (!mBlatt.Image1Visible[i] || !mBlatt.Vorschaubild[i])
            continue;
        p.drawImage(alsQRectF(mBlatt.InPixeln(mBlatt.Image1[i])), imaging::AlsQImage(*mBlatt.Vorschaubild[i]));
    }
}

void Vorschaubox::griffGedrueckt(int index, float x, float y)
{
    // The press comes in the handle's own coordinates but the moves are passed on in screen
    // coordinates, so it is converted to start the drag from the same system.
    const QPoint global = mFokus->Griff(index)->mapToGlobal(QPointF(x, y)).toPoint();
    mBlatt.Fokus_MouseDown(index, global.x(), global.y());
    if (!mBlatt.ZiehenAktiv)
        return;
    mGriff = index;
    grabMouse();
    emit Geaendert();
}

void Vorschaubox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || mGriff >= 0)
        return;
    if (const int bild = Bild(e->position())) {
        mBlatt.Image1_Click(bild);
        emit Geaendert();
    }
}

void Vorschaubox::mouseMoveEvent(QMouseEvent* e)
{
    if (mGriff < 0)
        return;
    // The screen position, as the drag measures it: the box itself does not move meanwhile.
    const QPoint global = e->globalPosition().toPoint();
    mBlatt.Fokus_MouseMove(mGriff, global.x(), global.y());
    emit Geaendert();
}

void Vorschaubox::mouseReleaseEvent(QMouseEvent* e)
{
    // Letting go of another button leaves the drag running.
    if (mGriff < 0 || e->button() != Qt::LeftButton)
        return;
    releaseMouse();
    mBlatt.Fokus_MouseUp(mGriff);
    mGriff = -1;
    emit Geaendert();
}

}  // namespace druck

#include "moc_Vorschaubox.cpp"
