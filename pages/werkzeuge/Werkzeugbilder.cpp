/*
 * Draws the 16 × 16 tool icons in code instead of loading images. `Werkzeugbild` prepares a
 * transparent pixmap and a painter, then `male` picks the drawing by key and composes it from
 * helpers for frames, arrows, landscapes and alignment bars. The helpers leave the painter's pen
 * or brush changed, so a step drawn after one must set what it needs.
 */
#include "pages/werkzeuge/Werkzeugbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "pages/seitenfenster/Einfuegen.h"

namespace werkzeuge {

namespace {

const QColor kTinte(0, 0, 0);
const QColor kBlau(0, 0, 128);
const QColor kGrau(128, 128, 128);

// An element frame: filled grey, or blue for the one the command acts on.
void element(QPainter& m, const QRect& r, bool betont)
{
    // The outline adds a pixel to the width and the height: a rectangle of 7 × 7 covers 8 × 8
    // pixels.
    m.setPen(kTinte);
    m.setBrush(betont ? kBlau : QColor(192, 192, 192));
    m.drawRect(r);
}

void pfeil(QPainter& m, QPointF von, QPointF nach)
{
    m.setPen(QPen(kTinte, 1.5));
    m.drawLine(von, nach);
    // The head is built from the shaft's vector `d`, so it grows with the arrow. From (5, 13) to
    // (1, 13), `d` is (-4, 0) and the two head lines end at (2.4, 11.6) and (2.4, 14.4).
    const QPointF d = nach - von;
    const QPointF quer(-d.y() * 0.35, d.x() * 0.35);
    const QPointF zurueck = nach - d * 0.35;
    m.drawLine(nach, zurueck + quer);
    m.drawLine(nach, zurueck - quer);
}

void landschaft(QPainter& m, const QRect& r)
{
    m.setPen(kTinte);
    m.setBrush(QColor(160, 200, 255));
    m.drawRect(r);
    QPainterPath berg;
    // Starting one pixel in keeps the left frame line visible. `right()` and `bottom()` lie one
    // pixel inside the outline drawn above, so the hill leaves those frame lines uncovered as
    // well.
    berg.moveTo(r.left() + 1, r.bottom());
    berg.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.35);
    berg.lineTo(r.left() + r.width() * 0.7, r.bottom() - 2);
    berg.lineTo(r.right(), r.top() + r.height() * 0.5);
    berg.lineTo(r.right(), r.bottom());
    m.fillPath(berg, QColor(40, 120, 40));
}

// Lines of elements against an edge or a centre: `senkrecht` for a vertical edge.
void ausrichtung(QPainter& m, bool senkrecht, int kante, bool mitte)
{
    m.setPen(QPen(kBlau, 1));
    if (senkrecht)
        m.drawLine(kante, 1, kante, 14);
    else
        m.drawLine(1, kante, 14, kante);
    const int laengen[] = {10, 6};
    for (int i = 0; i < 2; ++i) {
        // A bar starts at a near edge, ends at a far one or straddles the centre. For `kante` 14
        // the bars start at 4 and 8 and both end at 14; for the centre at 8 they run from 3 to 13
        // and from 5 to 11.
        const int l = laengen[i];
        const int quer = 3 + i * 6;
        int start = kante;
        if (mitte)
            start = kante - l / 2;
        else if (kante > 8)
            start = kante - l;
        element(m, senkrecht ? QRect(start, quer, l, 4) : QRect(quer, start, 4, l), false);
    }
}

void aufteilung(QPainter& m, bool waagerecht)
{
    // A step of 5 with frames 4 pixels wide, outline included, leaves a gap of one pixel between
    // the elements.
    for (int i = 0; i < 3; ++i)
        element(m, waagerecht ? QRect(1 + i * 5, 5, 3, 6) : QRect(5, 1 + i * 5, 6, 3), false);
    pfeil(m, waagerecht ? QPointF(8, 14) : QPointF(14, 8), waagerecht ? QPointF(15, 14) : QPointF(14, 15));
}

void male(QPainter& m, const QString& s)
{
    // Keys are compared with their case, unlike in `WerkzeugknopfGeklickt`. An unknown key draws
    // nothing and the icon stays transparent.
    if (s == "Zeiger") {
        QPainterPath p;
        p.moveTo(4, 1);
        p.lineTo(4, 14);
        p.lineTo(7, 11);
        p.lineTo(10, 15);
        p.lineTo(12, 14);
        p.lineTo(9, 10);
        p.lineTo(13, 10);
        p.closeSubpath();
        m.setPen(kTinte);
        m.setBrush(Qt::white);
        m.drawPath(p);
    } else if (s == seitenfenster::kBild) {
        landschaft(m, QRect(1, 3, 14, 10));
    } else if (s == seitenfenster::kBilder) {
        // The rear picture comes first so that the front one overlaps it.
        landschaft(m, QRect(4, 1, 11, 8));
        landschaft(m, QRect(1, 6, 11, 8));
    } else if (s == seitenfenster::kText) {
        QFont f = m.font();
        f.setPixelSize(14);
        f.setBold(true);
        m.setFont(f);
        m.setPen(kTinte);
        m.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    } else if (s == seitenfenster::kPanorama) {
        landschaft(m, QRect(0, 5, 15, 6));
        pfeil(m, QPointF(5, 13), QPointF(1, 13));
        pfeil(m, QPointF(10, 13), QPointF(14, 13));
    } else if (s == seitenfenster::kSuchmaschine) {
        m.setPen(QPen(kTinte, 2));
        m.setBrush(Qt::white);
        m.drawEllipse(QRectF(2, 2, 8, 8));
        m.drawLine(QPointF(9, 9), QPointF(14, 14));
    } else if (s == "Vordergrund" || s == "VordergrundEins" || s == "Hintergrund" || s == "HintergrundEins") {
        // The two tests split four keys into direction and extent: "HintergrundEins" gives `vorne`
        // false and `ganz` false. What is drawn later covers what came before, so the blue element
        // comes last for the front and first for the back; `ganz` adds a third element.
        const bool vorne = s.startsWith("Vordergrund");
        const bool ganz = !s.endsWith("Eins");
        // The acted-on element in front or behind the others.
        if (vorne) {
            element(m, QRect(5, 5, 7, 7), false);
            if (ganz)
                element(m, QRect(8, 8, 6, 6), false);
            element(m, QRect(1, 1, 7, 7), true);
        } else {
            element(m, QRect(1, 1, 7, 7), true);
            if (ganz)
                element(m, QRect(8, 8, 6, 6), false);
            element(m, QRect(5, 5, 7, 7), false);
        }
    } else if (s == "ShowGrid" || s == "UseGrid") {
        // The dots sit at 1, 5, 9 and 13 in both directions, so the UseGrid element, with edges at
        // 5 and 13, has its corners on dots.
        m.setPen(kGrau);
        for (int x = 1; x < 16; x += 4)
            for (int y = 1; y < 16; y += 4)
                m.drawPoint(x, y);
        if (s == "UseGrid")
            element(m, QRect(5, 5, 8, 8), true);
    } else if (s == "SetTop") {
        ausrichtung(m, false, 1, false);
    } else if (s == "SetDown") {
        ausrichtung(m, false, 14, false);
    } else if (s == "SetLeft") {
        ausrichtung(m, true, 1, false);
    } else if (s == "SetRight") {
        ausrichtung(m, true, 14, false);
    } else if (s == "setCenterHor") {
        // Centring horizontally lines the elements up on a vertical axis, hence `senkrecht` is
        // true here and false for "setCenterVer".
        ausrichtung(m, true, 8, true);
    } else if (s == "setCenterVer") {
        ausrichtung(m, false, 8, true);
    } else if (s == "setAuftHor") {
        aufteilung(m, true);
    } else if (s == "setAuftVer") {
        aufteilung(m, false);
    } else if (s == "X") {
        m.setPen(QPen(Qt::white, 2));
        m.drawLine(4, 4, 11, 11);
        m.drawLine(11, 4, 4, 11);
    }
}

}  // namespace

QIcon Werkzeugbild(const QString& schluessel)
{
    QPixmap bild(16, 16);
    // A new pixmap's content is undefined, so it must be cleared before the drawing.
    bild.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends the painting before the pixmap is
        // handed to the icon.
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing, false);
        male(maler, schluessel);
    }
    return QIcon(bild);
}

}  // namespace werkzeuge
