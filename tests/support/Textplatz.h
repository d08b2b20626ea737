#pragma once
// Whether a window shows its texts whole: every caption of a label, check box, option button,
// push button (also one whose caption is drawn on its face) and group box fits its widget and
// lies inside its parent (the window itself may fold parts away; a stack lays out its own
// panels), every entry of a tree fits without being cut short, and no caption shown now lies
// under a control drawn over it. Widgets hidden on purpose are passed over; panels of a stack that is
// not in front are measured all the same.

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

namespace testhilfe {

namespace textplatz {

inline QString beschriftung(const QWidget& w)
{
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    if (const auto* k = qobject_cast<const QPushButton*>(&w))
        return k->text().isEmpty() ? k->accessibleName() : k->text();
    if (const auto* k = qobject_cast<const QAbstractButton*>(&w))
        return k->text();
    return {};
}

// The room the caption needs, in the widget's own pixels.
inline QSize bedarf(const QWidget& w, const QString& text)
{
    const QFontMetrics fm = w.fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->wordWrap())
            return {0, l->heightForWidth(l->contentsRect().width())};
        return l->sizeHint();
    }
    if (qobject_cast<const QGroupBox*>(&w))
        return {fm.horizontalAdvance(text) + 16, 0};
    if (qobject_cast<const QPushButton*>(&w))
        return {fm.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 4, fm.height()};
    return w.sizeHint();  // check box, option button: box and caption
}

inline std::string name(const QWidget& w, const QString& text)
{
    return (w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName()).toStdString()
           + " \"" + text.toStdString() + "\"";
}

// Whether control `a` is drawn over widget `w`: of the two children of their closest common
// ancestor that hold them, `a`'s comes later in the stacking order.
inline bool liegtUeber(const QWidget* a, const QWidget* w)
{
    std::vector<const QWidget*> wegA;
    for (const QWidget* x = a; x; x = x->parentWidget())
        wegA.push_back(x);
    const QWidget* kindW = w;
    for (const QWidget* x = w->parentWidget(); x; kindW = x, x = x->parentWidget()) {
        const auto stelle = std::find(wegA.begin(), wegA.end(), x);
        if (stelle == wegA.end() || stelle == wegA.begin())
            continue;
        const QWidget* kindA = *(stelle - 1);
        const QObjectList& kinder = x->children();
        return kinder.indexOf(const_cast<QWidget*>(kindA)) > kinder.indexOf(const_cast<QWidget*>(kindW));
    }
    return false;
}

}  // namespace textplatz

// The captions that do not show whole, each as "name "caption": why".
inline std::vector<std::string> AbgeschnitteneTexte(const QWidget& fenster)
{
    std::vector<std::string> fehler;
    std::vector<const QWidget*> gezeigt;  // captions visible now, in the window's pixels
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        if (const auto* baum = qobject_cast<const QTreeWidget*>(w)) {
            const int platz = baum->width() - 2 * baum->frameWidth()
                              - baum->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(baum)); *it; ++it) {
                int tiefe = 1;
                for (const QTreeWidgetItem* k = (*it)->parent(); k; k = k->parent())
                    ++tiefe;
                const int soll = baum->fontMetrics().horizontalAdvance((*it)->text(0)) + tiefe * baum->indentation() + 4;
                if (soll > platz)
                    fehler.push_back(textplatz::name(*w, (*it)->text(0)) + ": entry needs " + std::to_string(soll)
                                     + ", has " + std::to_string(platz));
            }
        }
        const QString text = textplatz::beschriftung(*w);
        if (w->isHidden() || text.trimmed().isEmpty())
            continue;
        const QSize soll = textplatz::bedarf(*w, text);
        if (soll.width() > w->width() || soll.height() > w->height())
            fehler.push_back(textplatz::name(*w, text) + ": needs " + std::to_string(soll.width()) + "x"
                             + std::to_string(soll.height()) + ", has " + std::to_string(w->width()) + "x"
                             + std::to_string(w->height()));
        if (const QWidget* eltern = w->parentWidget(); eltern && eltern != &fenster
                                                       && !qobject_cast<const QStackedWidget*>(eltern)
                                                       && !eltern->rect().contains(w->geometry()))
            fehler.push_back(textplatz::name(*w, text) + ": outside its parent");
        if (w->isVisibleTo(&fenster) && !qobject_cast<const QGroupBox*>(w))
            gezeigt.push_back(w);
    }
    // A caption under a control: the caption's own area (where its alignment puts it) against
    // every other control drawn over it.
    for (const QWidget* w : gezeigt) {
        const QString beschriftung = textplatz::beschriftung(*w);
        QSize soll = textplatz::bedarf(*w, beschriftung);
        soll = {soll.width() > 0 ? std::min(soll.width(), w->width()) : w->width(),
                soll.height() > 0 ? std::min(soll.height(), w->height()) : w->height()};
        Qt::Alignment ausrichtung = Qt::AlignCenter;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            ausrichtung = l->alignment();
        else if (!qobject_cast<const QPushButton*>(w))
            ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
        const QRect text = QStyle::alignedRect(w->layoutDirection(), ausrichtung, soll,
                                               QRect(w->mapTo(&fenster, QPoint(0, 0)), w->size()));
        for (const QWidget* a : fenster.findChildren<QWidget*>()) {
            const bool bedienung = qobject_cast<const QAbstractButton*>(a) || qobject_cast<const QLineEdit*>(a);
            if (a == w || !bedienung || !a->isVisibleTo(&fenster) || a->isAncestorOf(w) || w->isAncestorOf(a)
                || !textplatz::liegtUeber(a, w))
                continue;
            if (text.intersects(QRect(a->mapTo(&fenster, QPoint(0, 0)), a->size())))
                fehler.push_back(textplatz::name(*w, textplatz::beschriftung(*w)) + ": under " +
                                 textplatz::name(*a, textplatz::beschriftung(*a)));
        }
    }
    return fehler;
}

}  // namespace testhilfe
