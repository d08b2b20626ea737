#pragma once
// What a window manager does to a top-level window, for tests that run without one: minimising
// it and bringing it back. Qt then sends the window a state change and a spontaneous hide or
// show, and the window stays visible to Qt, as on a desktop. And what a tool outside the program
// may do: destroy its window on the X server.

#include <cstdint>
#include <functional>
#include <memory>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

namespace testhilfe {

// How far `MinimiereUndAntworte` got; it stops when the test drops it.
struct Minimierlauf {
    int schritte = 0;                     // 3 once it answered
    bool modalWiederhergestellt = false;  // brought back, the window was still the modal one
    QTimer takt;
};

// On the event loop, a tick apart (so also while a modal window runs its own loop): minimises the
// window `fenster` gives once it is shown, brings it back, then hands it to `antworte`.
inline std::shared_ptr<Minimierlauf> MinimiereUndAntworte(std::function<QWidget*()> fenster,
                                                          std::function<void(QWidget&)> antworte)
{
    auto lauf = std::make_shared<Minimierlauf>();
    lauf->takt.setInterval(20);
    QObject::connect(&lauf->takt, &QTimer::timeout,
                     [lauf = std::weak_ptr<Minimierlauf>(lauf), fenster = std::move(fenster),
                      antworte = std::move(antworte)] {
                         const auto l = lauf.lock();
                         QWidget* w = fenster();
                         if (!l || !w || !w->isVisible())
                             return;
                         switch (l->schritte++) {
                         case 0:
                             w->setWindowState(w->windowState() | Qt::WindowMinimized);
                             break;
                         case 1:
                             w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                             break;
                         default:
                             l->modalWiederhergestellt = QApplication::activeModalWidget() == w;
                             l->takt.stop();
                             antworte(*w);
                             break;
                         }
                     });
    lauf->takt.start();
    return lauf;
}

// The X server's notice that the window numbered `kennung` was destroyed, handed to the program's
// native event filters as the server's own would come.
inline void MeldeZerstoert(WId kennung)
{
    xcb_destroy_notify_event_t notiz{};
    notiz.response_type = XCB_DESTROY_NOTIFY;
    notiz.event = notiz.window = static_cast<uint32_t>(kennung);
    qintptr ergebnis = 0;
    (void)QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &notiz, &ergebnis);
}

// The window of `fenster` destroyed from outside the program, as the server tells it.
inline void ZerstoereVonAussen(QWidget& fenster)
{
    MeldeZerstoert(fenster.winId());
}

}  // namespace testhilfe
