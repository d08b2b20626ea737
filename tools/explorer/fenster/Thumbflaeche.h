#pragma once
// `Picture2`: the thumbnail view's drawing surface. It keeps what is drawn on it (a picture of its
// own size) and repaints from that; pointer events go to the explorer window's handlers, and a
// drag that starts on it carries the selected files.

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "platform/Farbwert.h"
#include "tools/explorer/Thumbcache.h"

namespace explorer {

class FrmBildviewer;

class Thumbflaeche : public QWidget {
    Q_OBJECT
public:
    Thumbflaeche(FrmBildviewer* fenster, QWidget* eltern);

    // The surface's drawing, sized to the widget; `Leeren` fills it with the background colour.
    QImage& Bild() { return mBild; }
    [[nodiscard]] const QImage& Bild() const { return mBild; }
    void Leeren();
    [[nodiscard]] static QColor Hintergrund() { return platform::AlsQColor(kThumbFlaeche); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    FrmBildviewer* mFenster;
    QImage mBild;
    QPoint mDruckpunkt;
    bool mZiehbar = false;
};

}  // namespace explorer
