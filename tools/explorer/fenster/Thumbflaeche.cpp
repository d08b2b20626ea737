/*
 * Shows the thumbnails from an off-screen image and passes mouse and wheel input on to the window,
 * which holds the files and the scroll value. Painting only copies that image, so whatever is
 * drawn must go into it first and then be followed by an update. A left press arms a drag, a move
 * far enough from the press point starts it with the window's files, and a release disarms it.
 */
#include "tools/explorer/fenster/Thumbflaeche.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include "tools/explorer/Raster.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace explorer {

namespace {

int knopf(Qt::MouseButton b)
{
    // Every button other than left and right is passed on as 4.
    return b == Qt::LeftButton ? kLinks : b == Qt::RightButton ? kRechts : 4;
}

int shift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? kShift : 0) | (m & Qt::ControlModifier ? kStrg : 0) |
           (m & Qt::AltModifier ? kAlt : 0);
}

}  // namespace

Thumbflaeche::Thumbflaeche(FrmBildviewer* fenster, QWidget* eltern) : QWidget(eltern), mFenster(fenster)
{
    setObjectName(QStringLiteral("Picture2"));
    setFocusPolicy(Qt::StrongFocus);
    Leeren();
}

void Thumbflaeche::Leeren()
{
    // At least one pixel each way: an image of width or height 0 is null and cannot be painted on.
    mBild = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    mBild.fill(Hintergrund());
}

void Thumbflaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Hintergrund());
    p.drawImage(0, 0, mBild);
}

void Thumbflaeche::resizeEvent(QResizeEvent*)
{
    // The drawing keeps its content; the next drawing run fills the new size.
    QImage neu(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    neu.fill(Hintergrund());
    // The temporary painter ends with this statement, so it no longer holds the image when that is
    // handed over.
    QPainter(&neu).drawImage(0, 0, mBild);
    mBild = neu;
}

void Thumbflaeche::mousePressEvent(QMouseEvent* e)
{
    mDruckpunkt = e->position().toPoint();
    mZiehbar = e->button() == Qt::LeftButton;
    mFenster->Picture2_MouseDown(knopf(e->button()), shift(e->modifiers()), mDruckpunkt.x(), mDruckpunkt.y());
}

void Thumbflaeche::mouseMoveEvent(QMouseEvent* e)
{
    if (!mZiehbar || !(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - mDruckpunkt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Disarmed before exec, which runs its own event loop and may swallow the release: one press
    // starts at most one drag.
    mZiehbar = false;
    QList<QUrl> urls;
    for (const std::string& pfad : mFenster->Ziehdateien())
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(pfad)));
    if (urls.isEmpty())
        return;
    auto* daten = new QMimeData;
    daten->setUrls(urls);
    auto* ziehen = new QDrag(this);
    // The drag takes ownership of the data, and Qt deletes the drag itself afterwards.
    ziehen->setMimeData(daten);
    ziehen->exec(Qt::CopyAction);
}

void Thumbflaeche::mouseReleaseEvent(QMouseEvent* e)
{
    mZiehbar = false;
    const QPoint p = e->position().toPoint();
    mFenster->Picture2_MouseUp(knopf(e->button()), shift(e->modifiers()), p.x(), p.y());
}

void Thumbflaeche::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        mFenster->Picture2_DblClick();
}

void Thumbflaeche::wheelEvent(QWheelEvent* e)
{
    // One wheel notch is 120: a turn of 240 away from the user gives 2 and lowers the scroll value
    // by 2.
    const int schritte = e->angleDelta().y() / 120;
    if (schritte != 0)
        mFenster->SetzeVScrollWert(mFenster->VScrollWert() - schritte);
}

}  // namespace explorer

#include "moc_Thumbflaeche.cpp"
