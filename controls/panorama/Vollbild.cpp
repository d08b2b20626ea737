/*
 * Keeps one image and stretches it over the window's inner area on every repaint; until `Zeige`
 * has supplied an image, nothing is drawn.
 */
#include "controls/panorama/Vollbild.h"

#include <QPainter>

namespace panorama {

Vollbild::Vollbild()
{
    setObjectName(QStringLiteral("Frm_Vollbild"));
    setWindowTitle(QStringLiteral("Vollbild"));
    // Closing only hides the window, so the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Vollbild::Zeige(const QImage& bild)
{
    mBild = bild;
    showMaximized();
    raise();
    update();
}

void Vollbild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (!mBild.isNull())
        maler.drawImage(rect(), mBild);
}

}  // namespace panorama

#include "moc_Vollbild.cpp"
