#include "ui/Eingabesperre.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

#include "ui/Aufklappfenster.h"

namespace ui {

namespace {

bool istEingabe(QEvent::Type art)
{
    switch (art) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The window a run's window blocks when its caller names none: a modal window asking already, else
// the window the user works in, else a main window on the screen.
QWidget* vorderfenster(const QWidget& fenster)
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w != &fenster && w->isVisible() && w->windowType() != Qt::Popup)
            return w->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &fenster && w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

// Whether `w` is `fenster` or was opened from it, a window of its own or not.
bool stammtVon(const QWidget& w, const QWidget& fenster)
{
    for (const QWidget* v = &w; v; v = v->parentWidget())
        if (v == &fenster)
            return true;
    return false;
}

// The locks living, oldest first.
std::vector<const Eingabesperre*> gSperren;

}  // namespace

Eingabesperre::Eingabesperre(QWidget& fenster, QWidget* ueber) : mFenster(fenster)
{
    // A window with a parent belongs to the parent's window already (Qt tells the window manager).
    if (!mFenster.parentWidget()) {
        if (!ueber)
            ueber = vorderfenster(mFenster);
        if (ueber && ueber->window()->windowHandle()) {
            mFenster.winId();  // its window handle, made before the show
            if (QWindow* eigenes = mFenster.windowHandle())
                eigenes->setTransientParent(ueber->window()->windowHandle());
        }
    }
    qApp->installEventFilter(this);
    gSperren.push_back(this);
}

Eingabesperre::~Eingabesperre()
{
    qApp->removeEventFilter(this);
    std::erase(gSperren, this);
}

bool Eingabesperre::frei(QWidget& w) const
{
    const QWidget& fenster = Eignerfenster(w);
    if (stammtVon(fenster, mFenster) || fenster.isModal())
        return true;
    // A run started under this one (a copy during the wizard's build) takes the input until it ends.
    const auto selbst = std::find(gSperren.begin(), gSperren.end(), this);
    return std::any_of(selbst == gSperren.end() ? selbst : selbst + 1, gSperren.end(),
                       [&](const Eingabesperre* spaeter) { return stammtVon(fenster, spaeter->mFenster); });
}

void Eingabesperre::holeNachVorn() const
{
    QWidget* ziel = QApplication::activeModalWidget();
    if (!ziel || !ziel->isVisible())
        ziel = &mFenster;
    if (!ziel->isVisible())
        return;
    ziel->raise();
    ziel->activateWindow();
}

bool Eingabesperre::kuerzelFrei(QObject& ziel) const
{
    QList<QObject*> eigner;
    if (auto* aktion = qobject_cast<QAction*>(&ziel))
        eigner = aktion->associatedObjects();
    else
        eigner = {ziel.parent()};
    for (QObject* o : eigner) {
        while (o && !o->isWidgetType())
            o = o->parent();
        if (o && frei(*static_cast<QWidget*>(o)))
            return true;
    }
    return false;
}

bool Eingabesperre::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    // A shortcut goes to the action or shortcut object that holds it, no widget: it counts for
    // the windows it is in (a main window's menu, a window's own shortcut).
    if (!objekt->isWidgetType())
        return art == QEvent::Shortcut && !kuerzelFrei(*objekt);
    auto* w = static_cast<QWidget*>(objekt);
    if (art != QEvent::WindowActivate && art != QEvent::Close && !istEingabe(art))
        return false;
    if (frei(*w))
        return false;
    if (art == QEvent::WindowActivate) {
        // Once for the window, not for each widget in it that hears of it.
        if (w->isWindow())
            holeNachVorn();
        return false;
    }
    if (art == QEvent::Close) {
        // Other windows close as they would (a start-up window going away by itself).
        if (!HauptfensterSchliessen || !qobject_cast<QMainWindow*>(w))
            return false;
        HauptfensterSchliessen(*w);
        ereignis->ignore();
        return true;
    }
    // Meant for the run, whichever window had the keyboard: the run's window may not show yet.
    if (art == QEvent::KeyPress && Escape && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape)
        Escape();
    return true;
}

}  // namespace ui
