#pragma once
// Watching for markup shown as formatted text: names from outside (files, folders, pages, a
// printer) that look like markup must show as they are.

#include <set>
#include <string>

#include <QApplication>
#include <QLabel>

namespace testhilfe {

// A name that Qt would show bold and underlined, were it taken as markup.
inline const QString kMarkup = QStringLiteral("<b><u>X");

// Watches the labels of every window while it lives: those that show `kMarkup`, and those that
// show it as markup, both when they paint and when looked at (`Sieh`, hidden ones too).
class Markupwache : public QObject {
public:
    Markupwache() { QCoreApplication::instance()->installEventFilter(this); }
    ~Markupwache() override { QCoreApplication::instance()->removeEventFilter(this); }
    Markupwache(const Markupwache&) = delete;
    Markupwache& operator=(const Markupwache&) = delete;

    void Sieh()
    {
        for (QWidget* w : QApplication::allWidgets())
            pruefe(*w);
    }

    // "window/label" by their object names (a window's class where it has none) of each label
    // that showed the mark.
    std::set<std::string> gesehen;
    // … of each that showed it as markup, with its text.
    std::set<std::string> markup;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && objekt->isWidgetType())
            pruefe(*static_cast<QWidget*>(objekt));
        return false;
    }

private:
    void pruefe(QWidget& w)
    {
        const auto* label = qobject_cast<QLabel*>(&w);
        if (!label || !label->text().contains(kMarkup))
            return;
        const QWidget& fenster = *w.window();
        const QString fenstername =
            fenster.objectName().isEmpty() ? QString::fromLatin1(fenster.metaObject()->className()) : fenster.objectName();
        const std::string name = fenstername.toStdString() + "/" + w.objectName().toStdString();
        gesehen.insert(name);
        if (label->textFormat() != Qt::PlainText)
            markup.insert(name + ": " + label->text().toStdString());
    }
};

}  // namespace testhilfe
