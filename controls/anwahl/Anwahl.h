#pragma once
// One selection handle: a small focusable square that reports the mouse and the keys with its
// index, in the codes the page's handlers take (button 1 left, 2 right, 4 middle; modifier mask 1
// Shift, 2 Ctrl, 4 Alt; key codes 13 Enter, 37..40 arrows, letters and digits as their capitals).
// A double click reports press, release, DblClick and release, never a second press, so it cannot
// start a second drag.

#include <QWidget>

namespace anwahl {

class Anwahl : public QWidget {
    Q_OBJECT
public:
    explicit Anwahl(int index, QWidget* parent = nullptr);

    [[nodiscard]] int Index() const { return mIndex; }

signals:
    void MouseDown(int index, qint16 button, qint16 shift, float x, float y);
    void MouseMove(int index, qint16 button, qint16 shift, float x, float y);
    void MouseUp(int index, qint16 button, qint16 shift, float x, float y);
    void DblClick(int index);
    void KeyDown(int index, qint16 keyCode, qint16 shift);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int mIndex = 0;
};

// The key code of a key event in the page's codes; 0 for a key without one.
[[nodiscard]] qint16 Tastencode(int qtTaste);

}  // namespace anwahl
