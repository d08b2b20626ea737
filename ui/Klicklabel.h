#pragma once
// A label that acts on a press of the left button: the program's clickable captions (which toggle
// the box beside them) and clickable picture boxes.

#include <functional>
#include <utility>

#include <QLabel>
#include <QMouseEvent>

namespace ui {

class Klicklabel : public QLabel {
public:
    explicit Klicklabel(QWidget* eltern = nullptr, std::function<void()> klick = {})
        : QLabel(eltern), Click(std::move(klick))
    {
    }
    Klicklabel(const QString& text, std::function<void()> klick, QWidget* eltern)
        : QLabel(text, eltern), Click(std::move(klick))
    {
    }

    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* ereignis) override
    {
        QLabel::mousePressEvent(ereignis);
        if (ereignis->button() == Qt::LeftButton && Click)
            Click();
    }
};

}  // namespace ui
