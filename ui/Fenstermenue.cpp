/*
 * Works on the area's subwindows as they are at the moment of each call, and keeps no list of its
 * own. The two arranging functions act once, on the spot. The window list and the keyboard
 * switching instead leave connections behind that outlive the call, so these hold the area through
 * a QPointer and do nothing once it is gone.
 */
#include "ui/Fenstermenue.h"

#include <algorithm>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

namespace ui {

namespace {

// Marks the menu entries the window list adds, so the next opening replaces them.
constexpr const char* kListeneintrag = "fensterlisteneintrag";

}  // namespace

void Ueberlappend(QMdiArea& bereich, int breite, int hoehe)
{
    // Must come first: the sizes below are worked out from the positions it gives.
    bereich.cascadeSubWindows();
    const QRect flaeche = bereich.viewport()->rect();
    for (QMdiSubWindow* kind : bereich.subWindowList()) {
        if (kind->isMinimized() || kind->isMaximized() || !kind->isVisible())
            continue;
        // The cascade gave each window its place; the size is the working size, as far as it fits.
        const QPoint ort = kind->pos();
        // In an area 1000 wide, a window at x = 100 asked to be 1200 wide gets 900. The minimum
        // hint wins over the area, so a hint of 950 would give 950 and reach past the edge.
        const int b = std::max(std::min(breite, flaeche.width() - ort.x()), kind->minimumSizeHint().width());
        const int h = std::max(std::min(hoehe, flaeche.height() - ort.y()), kind->minimumSizeHint().height());
        kind->resize(b, h);
    }
}

void SymboleAnordnen(QMdiArea& bereich)
{
    const QRect flaeche = bereich.viewport()->rect();
    int x = 0;
    // The lower edge of the current row, one past the last pixel. In an area 600 high, title bars
    // 30 high sit at y = 570, and the next row at 540.
    int unten = flaeche.bottom() + 1;
    int zeilenhoehe = 0;
    for (QMdiSubWindow* kind : bereich.subWindowList(QMdiArea::CreationOrder)) {
        if (!kind->isMinimized() || !kind->isVisible())
            continue;
        const QSize g = kind->size();
        // The test for x > 0 lets a title bar wider than the area take a row of its own instead of
        // leaving an empty one before it.
        if (x > 0 && x + g.width() > flaeche.width()) {
            unten -= zeilenhoehe;
            x = 0;
            zeilenhoehe = 0;
        }
        kind->move(x, unten - g.height());
        x += g.width();
        zeilenhoehe = std::max(zeilenhoehe, g.height());
    }
}

void ZeigeFensterliste(QMenu& menue, QMdiArea& bereich)
{
    QPointer<QMdiArea> zeiger(&bereich);
    QObject::connect(&menue, &QMenu::aboutToShow, &menue, [&menue, zeiger] {
        // `actions()` returns a list by value, so removing entries from the menu does not disturb
        // the loop. The separator carries the mark as well and goes with the entries.
        for (QAction* a : menue.actions())
            if (a->property(kListeneintrag).toBool()) {
                menue.removeAction(a);
                a->deleteLater();
            }
        if (!zeiger)
            return;
        const QList<QMdiSubWindow*> fenster = zeiger->subWindowList(QMdiArea::CreationOrder);
        QMdiSubWindow* aktiv = zeiger->activeSubWindow();
        int nummer = 0;
        for (QMdiSubWindow* kind : fenster) {
            // Hidden windows are left out and use up no number.
            if (!kind->isVisible() && !kind->isMinimized())
                continue;
            // Added with the first window listed, so a menu without windows gets no stray
            // separator.
            if (nummer == 0)
                menue.addSeparator()->setProperty(kListeneintrag, true);
            ++nummer;
            QString titel = kind->windowTitle();
            // A single & in a menu text marks an access key; doubled, it shows as itself.
            titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // Access keys 1 to 9; the windows after them are chosen with the mouse or the arrows.
            QAction* a = menue.addAction(nummer <= 9 ? QStringLiteral("&%1 %2").arg(nummer).arg(titel)
                                                     : QStringLiteral("%1 %2").arg(nummer).arg(titel));
            a->setProperty(kListeneintrag, true);
            a->setCheckable(true);
            a->setChecked(kind == aktiv);
            QPointer<QMdiSubWindow> ziel(kind);
            // The entry can outlast its window while the menu is open, so the window is held
            // weakly too.
            QObject::connect(a, &QAction::triggered, zeiger, [zeiger, ziel] {
                if (zeiger && ziel)
                    zeiger->setActiveSubWindow(ziel);
            });
        }
    });
}

void FensterwechselPerTastatur(QWidget& fenster, QMdiArea& bereich)
{
    QPointer<QMdiArea> zeiger(&bereich);
    // Each shortcut is a child of `fenster` and is deleted with it.
    const auto taste = [&fenster](const QKeySequence& folge, auto wechsel) {
        auto* kurz = new QShortcut(folge, &fenster);
        kurz->setContext(Qt::WindowShortcut);
        QObject::connect(kurz, &QShortcut::activated, &fenster, wechsel);
    };
    const auto vor = [zeiger] {
        if (zeiger)
            zeiger->activateNextSubWindow();
    };
    const auto zurueck = [zeiger] {
        if (zeiger)
            zeiger->activatePreviousSubWindow();
    };
    taste(QKeySequence(Qt::CTRL | Qt::Key_Tab), vor);
    taste(QKeySequence(Qt::CTRL | Qt::Key_F6), vor);
    // Shift turns Tab into Backtab on most keyboards; the shortcut matching then also tries
    // Shift+Tab, which is what X's keyboard maps report for Ctrl+Shift+Tab.
    taste(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), zurueck);
    taste(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), zurueck);
    taste(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), zurueck);
}

}  // namespace ui
