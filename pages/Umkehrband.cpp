#include "pages/Umkehrband.h"

#include <algorithm>

#include <QPainter>

namespace seiten {

Umkehrband::Umkehrband(QWidget* flaeche) : QWidget(flaeche)
{
    setObjectName(QStringLiteral("Gummiband"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void Umkehrband::Zeige(const QRect& rechteck)
{
    setGeometry(rechteck.x(), rechteck.y(), std::max(rechteck.width(), 1), std::max(rechteck.height(), 1));
    raise();
    show();
}

void Umkehrband::paintEvent(QPaintEvent*)
{
    // White under "difference" turns each pixel into its inverse. The four edges are filled
    // without overlap: a pixel inverted twice would show as it was.
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    const int w = width(), h = height();
    p.fillRect(0, 0, w, 1, Qt::white);
    if (h > 1)
        p.fillRect(0, h - 1, w, 1, Qt::white);
    if (h > 2) {
        p.fillRect(0, 1, 1, h - 2, Qt::white);
        if (w > 1)
            p.fillRect(w - 1, 1, 1, h - 2, Qt::white);
    }
}

}  // namespace seiten
