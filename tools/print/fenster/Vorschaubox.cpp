#include "tools/print/fenster/Vorschaubox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "imaging/DibQImage.h"
#include "tools/print/Druckblatt.h"

namespace druck {

namespace {

constexpr int kGriff = 9;  // handle side in pixels

QRectF inPixeln(const Rahmen& r, double k)
{
    return {r.links * k, r.oben * k, r.breite * k, r.hoehe * k};
}

}  // namespace

Vorschaubox::Vorschaubox(Druckblatt& blatt, QWidget* eltern) : QWidget(eltern), mBlatt(blatt)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Vorschaubox::Griff(QPointF punkt) const
{
    if (!mBlatt.FokusVisible)
        return -1;
    for (int i = 0; i < 9; ++i)
        if (QRectF(mBlatt.Fokus[i].x, mBlatt.Fokus[i].y, kGriff, kGriff).contains(punkt))
            return i;
    return -1;
}

int Vorschaubox::Bild(QPointF punkt) const
{
    for (int i = mBlatt.Anzahl(); i >= 1; --i)
        if (mBlatt.Image1Visible[i] && inPixeln(mBlatt.Image1[i], mBlatt.PixelJeCm()).contains(punkt))
            return i;
    return 0;
}

void Vorschaubox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    const double k = mBlatt.PixelJeCm();
    p.fillRect(inPixeln(mBlatt.shpSeitenrahmen, k), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= mBlatt.Anzahl(); ++i) {
        if (!mBlatt.Image1Visible[i] || !mBlatt.Vorschaubild[i])
            continue;
        p.drawImage(inPixeln(mBlatt.Image1[i], k), imaging::AlsQImage(*mBlatt.Vorschaubild[i]));
    }
    if (mBlatt.FokusVisible) {
        p.setPen(Qt::black);
        for (const Punkt& g : mBlatt.Fokus) {
            const QRectF q(g.x, g.y, kGriff - 1, kGriff - 1);
            p.fillRect(q, Qt::white);
            p.drawRect(q);
        }
    }
}

void Vorschaubox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    mGriff = Griff(e->position());
    if (mGriff >= 0) {
        const QPoint global = e->globalPosition().toPoint();
        mBlatt.Fokus_MouseDown(mGriff, global.x(), global.y());
    } else if (const int bild = Bild(e->position())) {
        mBlatt.Image1_Click(bild);
    }
    emit Geaendert();
    update();
}

void Vorschaubox::mouseMoveEvent(QMouseEvent* e)
{
    if (mGriff < 0)
        return;
    // The screen position, as the drag measures it: the box itself does not move meanwhile.
    const QPoint global = e->globalPosition().toPoint();
    mBlatt.Fokus_MouseMove(mGriff, global.x(), global.y());
    emit Geaendert();
    update();
}

void Vorschaubox::mouseReleaseEvent(QMouseEvent*)
{
    if (mGriff < 0)
        return;
    mBlatt.Fokus_MouseUp(mGriff);
    mGriff = -1;
    emit Geaendert();
    update();
}

}  // namespace druck
