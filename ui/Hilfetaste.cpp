#include "ui/Hilfetaste.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>

#include "ui/Aufklappfenster.h"

namespace ui {

namespace {

// The window a user sees in front around `w`: a window inside the main window's work area (an
// MDI child) is one of its own, and a pop-up (an open list or menu, which holds the keyboard)
// belongs to the window it opened from.
QWidget& fensterVon(QWidget& w)
{
    QWidget* v = &w;
    for (; !v->isWindow(); v = v->parentWidget())
        if (auto* kind = qobject_cast<QMdiSubWindow*>(v))
            return *kind;
    QWidget* von = Ausloeser(*v);
    return von && von->window() != v ? fensterVon(*von) : *v;
}

class Hilfetaste : public QObject {
public:
    explicit Hilfetaste(QObject& anwendung) : QObject(&anwendung) {}
    void SetzeSonst(std::function<void(QWidget&)> sonst) { mSonst = std::move(sonst); }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        auto* empfaenger = qobject_cast<QWidget*>(ziel);
        if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier || !empfaenger)
            return false;
        // The key goes to the window in front: the one that holds the keyboard focus.
        QWidget& fenster = fensterVon(*empfaenger);
        for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>(QString::fromLatin1(kHilfeknopf))) {
            if (&fensterVon(*knopf) == &fenster && knopf->isEnabled()) {
                knopf->click();
                return true;
            }
        }
        if (mSonst)
            mSonst(fenster);
        return true;
    }

private:
    std::function<void(QWidget&)> mSonst;
};

}  // namespace

void F1OeffnetHilfe(std::function<void(QWidget& fenster)> sonst)
{
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (!anwendung)
        return;
    static QPointer<Hilfetaste> taste;  // one filter for the application, whoever sets it up
    if (!taste || taste->parent() != anwendung) {
        taste = new Hilfetaste(*anwendung);
        anwendung->installEventFilter(taste);
    }
    taste->SetzeSonst(std::move(sonst));
}

}  // namespace ui
