/*
 * Draws one selection handle and turns Qt's mouse and key events into signals that carry the
 * handle's index. Positions are in the handle's own pixels, not the parent's. No event leaves
 * state behind here, so following a drag is up to the receiver.
 */
#include "controls/anwahl/Anwahl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/anwahl/AnwahlLage.h"
#include "controls/host/Maustasten.h"

namespace anwahl {

qint16 Tastencode(int k)
{
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Qt's values for these keys equal their ASCII codes, so A gives 65 and 0 gives 48.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<qint16>(k);
    return 0;
}

Anwahl::Anwahl(int index, QWidget* parent)
    : QWidget(parent), mIndex(index)
{
    setFixedSize(kGriffgroesse, kGriffgroesse);
    setFocusPolicy(Qt::StrongFocus);
    // Index 8 is tested first because 8 % 4 is 0 too. Opposite handles share a cursor: 0 and 4, 2
    // and 6, 1 and 5, 3 and 7.
    setCursor(index == 8 ? Qt::SizeAllCursor
              : index % 4 == 0 ? Qt::SizeFDiagCursor
              : index % 4 == 2 ? Qt::SizeBDiagCursor
              : index % 4 == 1 ? Qt::SizeVerCursor
                               : Qt::SizeHorCursor);
}

void Anwahl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(2, 2, -2, -2), hasFocus() ? Qt::white : Qt::darkGray);
}

void Anwahl::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(mIndex, steuerung::Maustasten(e->button()), steuerung::Umschalttasten(e->modifiers()), static_cast<float>(e->position().x()),
                   static_cast<float>(e->position().y()));
}

void Anwahl::mouseMoveEvent(QMouseEvent* e)
{
    // A move event has no single causing button, so the set of held ones, `buttons()`, is passed.
    emit MouseMove(mIndex, steuerung::Maustasten(e->buttons()), steuerung::Umschalttasten(e->modifiers()), static_cast<float>(e->position().x()),
                   static_cast<float>(e->position().y()));
}

void Anwahl::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(mIndex, steuerung::Maustasten(e->button()), steuerung::Umschalttasten(e->modifiers()), static_cast<float>(e->position().x()),
                 static_cast<float>(e->position().y()));
}

// QWidget's own handler would call `mousePressEvent` and so emit a second MouseDown.
void Anwahl::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick(mIndex);
}

void Anwahl::keyPressEvent(QKeyEvent* e)
{
    const qint16 code = Tastencode(e->key());
    if (code == 0) {
        // The base class ignores the key, which lets it travel on to the parent.
        QWidget::keyPressEvent(e);
        return;
    }
    emit KeyDown(mIndex, code, steuerung::Umschalttasten(e->modifiers()));
}

}  // namespace anwahl

#include "moc_Anwahl.cpp"
