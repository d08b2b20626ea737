#pragma once
// The label that shows a text element on the page surface: it sizes itself to its caption and
// font whenever `Passe` runs, and otherwise keeps the size it was given (a wrapped tip of the day
// takes the element's width). It keeps the platform pointer number it was given (0 default,
// 1 arrow, 2 cross, 99 the link hand).

#include <cstdint>

#include <QLabel>

namespace seiten {

class Textfeld : public QLabel {
    Q_OBJECT
public:
    explicit Textfeld(QWidget* eltern = nullptr);

    // The caption; CR LF and lone CR are line breaks.
    void SetzeCaption(const QString& text);
    [[nodiscard]] QString Caption() const { return mCaption; }
    // Takes the size the caption needs in the current font; a wrapped label keeps its width.
    void Passe();

    [[nodiscard]] int16_t MousePointer() const { return mMousePointer; }
    void SetzeMousePointer(int16_t zeiger);

signals:
    // Button and shift numbers as controls pass them; positions in the label's pixels.
    void MouseDown(qint16 button, qint16 shift, float x, float y);
    void MouseUp(qint16 button, qint16 shift, float x, float y);
    void DblClick();

protected:
    // Shown by Qt, the label has its container repaint it (`steuerung::ZeichneNeu`).
    bool event(QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    // The size of the caption on one line per line break, margins included.
    [[nodiscard]] QSize ungebrocheneGroesse();

    QString mCaption;
    int16_t mMousePointer = 0;
};

}  // namespace seiten
