#include "ui/Schliesswache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "ui/Modalanzeige.h"

namespace ui {

namespace {

// The two names of the window manager's close request (a ClientMessage WM_PROTOCOLS whose first
// datum is WM_DELETE_WINDOW), asked of the X server once; none off X.
struct Schliessnamen {
    xcb_atom_t protokolle = XCB_ATOM_NONE;
    xcb_atom_t schliessen = XCB_ATOM_NONE;
};

Schliessnamen frageSchliessnamen()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung)
        return {};
    const auto frage = [verbindung](const char* name) {
        const xcb_intern_atom_cookie_t marke = xcb_intern_atom(verbindung, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(verbindung, marke, nullptr);
        const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(antwort);
        return atom;
    };
    return {frage("WM_PROTOCOLS"), frage("WM_DELETE_WINDOW")};
}

// The window being made anew, while it is.
const QWidget* gNeu = nullptr;

}  // namespace

bool WirdNeuGemacht(const QWidget& fenster)
{
    return gNeu == &fenster;
}

class Schliesswache::Filter : public QAbstractNativeEventFilter {
public:
    // What the rule needs of the program, shared with the calls it posts (which may outlive the watch).
    struct Programm {
        std::function<QWidget*()> hauptfenster;
        std::function<void()> ohneHauptfenster;

        [[nodiscard]] bool istHauptfenster(const QWidget& fenster) const
        {
            return hauptfenster && hauptfenster() == &fenster;
        }
    };

private:
    // The close box's close of `fenster`, also while a modal window in front keeps it from input: the
    // main window's own close takes every window over it; another window's takes the questions that
    // are its own first. `danach` runs once that close was asked (or the questions kept themselves).
    // Whether it was asked: a window under another window's modal one is not closed.
    static bool schliesse(QWidget& fenster, const Programm& programm, std::function<void()> danach)
    {
        const QWidget* vorne = QApplication::activeModalWidget();
        if (vorne && vorne != &fenster && !programm.istHauptfenster(fenster))
            return SchliesseUeberModalen(fenster, std::move(danach));
        fenster.close();
        if (danach)
            danach();
        return true;
    }

    // `fenster`'s window on the X server is gone, its close asked: the toolkit lets that window go.
    // Where the window stays (its close was refused, or comes later), it gets a new one where it stood,
    // modal as it was, so its question can be answered and its progress seen; its modal wait goes on.
    // Otherwise its next show makes a new one.
    static void macheNeu(QWidget& fenster, const Programm& programm)
    {
        QWindow* fensterchen = fenster.windowHandle();
        if (!fensterchen || !fensterchen->handle())
            return;
        const bool bleibt = fenster.isVisible();
        const QRect lage = fenster.normalGeometry().isValid() ? fenster.normalGeometry() : fenster.geometry();
        const Qt::WindowStates zustand = fenster.windowState();
        if (!bleibt) {
            fensterchen->destroy();
            return;
        }
        gNeu = &fenster;
        fensterchen->destroy();
        fensterchen->create();
        fenster.setGeometry(lage);
        fenster.setWindowState(zustand);
        fensterchen->setVisible(true);
        gNeu = nullptr;
        if (!fensterchen->handle() || !fenster.isVisible()) {
            // None can be made: nobody can see it, so nothing may wait for it.
            if (programm.istHauptfenster(fenster) && programm.ohneHauptfenster)
                programm.ohneHauptfenster();
            else
                fenster.hide();
            return;
        }
        fenster.raise();
        fenster.activateWindow();
    }

public:
    explicit Filter(Programm programm) : mProgramm(std::make_shared<const Programm>(std::move(programm)))
    {
        const Schliessnamen namen = frageSchliessnamen();
        mProtokolle = namen.protokolle;
        mSchliessen = namen.schliessen;
    }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t")
            return false;
        const uint8_t typ = static_cast<const xcb_generic_event_t*>(nachricht)->response_type & 0x7F;
        if (typ == XCB_DESTROY_NOTIFY)
            zerstoert(static_cast<const xcb_destroy_notify_event_t*>(nachricht)->window);
        else if (typ == XCB_CLIENT_MESSAGE && mSchliessen != XCB_ATOM_NONE)
            schliessbitte(*static_cast<const xcb_client_message_event_t*>(nachricht));
        return false;
    }

private:
    // A window of the program destroyed from outside: only one the toolkit still holds under that
    // number (one it let go itself has none). Handled after the notice itself, from the window's own
    // event loop.
    void zerstoert(uint32_t kennung) const
    {
        const QPointer<QWidget> fenster = QWidget::find(kennung);
        if (!fenster || !fenster->isWindow())
            return;
        // Still the window the notice is of: the program may have let it go itself meanwhile.
        const auto dasselbe = [fenster, kennung] {
            return fenster && static_cast<uint32_t>(fenster->internalWinId()) == kennung;
        };
        QTimer::singleShot(0, fenster.data(), [fenster, dasselbe, programm = mProgramm] {
            if (!dasselbe())
                return;
            const auto neu = [fenster, dasselbe, programm] {
                if (dasselbe())
                    macheNeu(*fenster, *programm);
            };
            // A window nobody sees has nothing to close: its next show makes it anew.
            if (!fenster->isVisible())
                neu();
            // One under another window's modal one closes all the same: nothing waits for it.
            else if (!schliesse(*fenster, *programm, neu) && fenster) {
                fenster->close();
                neu();
            }
        });
    }

    // The toolkit drops a close box's request to a window a modal window keeps from input.
    void schliessbitte(const xcb_client_message_event_t& bitte) const
    {
        const QWidget* modal = QApplication::activeModalWidget();
        if (bitte.type != mProtokolle || bitte.format != 32 || bitte.data.data32[0] != mSchliessen || !modal)
            return;
        const QPointer<QWidget> ziel = QWidget::find(bitte.window);
        if (!ziel || !ziel->isWindow() || ziel == modal)
            return;
        QTimer::singleShot(0, ziel.data(), [ziel, programm = mProgramm] {
            if (ziel)
                (void)schliesse(*ziel, *programm, {});
        });
    }

    std::shared_ptr<const Programm> mProgramm;
    xcb_atom_t mProtokolle = XCB_ATOM_NONE;
    xcb_atom_t mSchliessen = XCB_ATOM_NONE;
};

Schliesswache::Schliesswache(std::function<QWidget*()> hauptfenster, std::function<void()> ohneHauptfenster)
    : mFilter(std::make_unique<Filter>(Filter::Programm{std::move(hauptfenster), std::move(ohneHauptfenster)}))
{
    qApp->installNativeEventFilter(mFilter.get());
}

Schliesswache::~Schliesswache()
{
    if (qApp)
        qApp->removeNativeEventFilter(mFilter.get());
}

}  // namespace ui
