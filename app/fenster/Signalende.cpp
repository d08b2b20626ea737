#include "app/fenster/Signalende.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include "album/Dialoge.h"
#include "album/Ergebnis.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Protokoll.h"
#include "album/Wiederherstellung.h"
#include "app/fenster/frmMDI.h"
#include "platform/Arbeitspool.h"
#include "ui/Arbeitsfenster.h"
#include "ui/Modalanzeige.h"

namespace hauptfenster {

namespace {

int gRohr[2] = {-1, -1};

extern "C" void signalErhalten(int)
{
    const int vorher = errno;
    const char zeichen = 'e';
    (void)!::write(gRohr[1], &zeichen, 1);
    errno = vorher;
}

// The X server's notice that a window was destroyed (DestroyNotify), as it comes to the program.
constexpr uint8_t kZerstoert = 17;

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

}  // namespace

class Schliesswache::Filter : public QAbstractNativeEventFilter {
public:
    Filter()
    {
        const Schliessnamen namen = frageSchliessnamen();
        mProtokolle = namen.protokolle;
        mSchliessen = namen.schliessen;
    }
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t")
            return false;
        const auto* n = static_cast<const xcb_generic_event_t*>(nachricht);
        const uint8_t typ = n->response_type & 0x7F;
        // The main window's window as it is now: one made anew after the first was destroyed has
        // another number.
        frmMDI* haupt = frmMDI::Instanz();
        const auto fenster = haupt ? static_cast<uint32_t>(haupt->internalWinId()) : uint32_t{0};
        if (typ == kZerstoert && fenster != 0 && static_cast<const xcb_destroy_notify_event_t*>(nachricht)->window == fenster)
            QTimer::singleShot(0, haupt, &frmMDI::VonAussenZerstoert);
        // The toolkit drops a close box's request to a window a modal window keeps from input. The
        // main window's own close takes the windows over it; another window's close takes the
        // questions over it (`ui::SchliesseUeberModalen`).
        if (typ == XCB_CLIENT_MESSAGE && mSchliessen != XCB_ATOM_NONE) {
            const auto* bitte = static_cast<const xcb_client_message_event_t*>(nachricht);
            const QWidget* modal = QApplication::activeModalWidget();
            if (bitte->type != mProtokolle || bitte->format != 32 || bitte->data.data32[0] != mSchliessen || !modal)
                return false;
            if (fenster != 0 && bitte->window == fenster) {
                if (modal->window() != haupt)
                    QTimer::singleShot(0, haupt, &QWidget::close);
            } else if (const QPointer<QWidget> ziel = QWidget::find(bitte->window); ziel && ziel->isWindow() && ziel != modal) {
                QTimer::singleShot(0, ziel.data(), [ziel] {
                    if (ziel)
                        (void)ui::SchliesseUeberModalen(*ziel);
                });
            }
        }
        return false;
    }

private:
    xcb_atom_t mProtokolle = XCB_ATOM_NONE;
    xcb_atom_t mSchliessen = XCB_ATOM_NONE;
};

Schliesswache::Schliesswache() : mFilter(std::make_unique<Filter>())
{
    qApp->installNativeEventFilter(mFilter.get());
}

Schliesswache::~Schliesswache()
{
    if (qApp)
        qApp->removeNativeEventFilter(mFilter.get());
}

void FangeBeendensignale()
{
    if (gRohr[0] >= 0 || ::pipe2(gRohr, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* wache = new QSocketNotifier(gRohr[0], QSocketNotifier::Read, qApp);
    QObject::connect(wache, &QSocketNotifier::activated, qApp, [] {
        char zeichen[16];
        while (::read(gRohr[0], zeichen, sizeof zeichen) > 0) {
        }
        EndeOhneNachfrage();
    });
    struct sigaction art {};
    art.sa_handler = signalErhalten;
    art.sa_flags = SA_RESTART;
    ::sigemptyset(&art.sa_mask);
    ::sigaction(SIGTERM, &art, nullptr);
    ::sigaction(SIGHUP, &art, nullptr);
}

void EndeOhneNachfrage()
{
    static bool endet = false;
    if (std::exchange(endet, true))
        return;
    album::SchreibeLog("Brisora is ended from outside");
    // Nobody answers: every question from now on answers as a closed box does.
    album::SetzeMeldungsdienst(nullptr);
    album::SetzeDialogdienst(nullptr);
    // Nothing goes on and nothing begins: the modal windows are cancelled, the one in front first,
    // each as Escape cancels it (so that what it asked for is not done: a folder chooser answers
    // "cancel", not its start folder), and the work running stops and takes back what it made. So
    // again at every tick while the end waits: a window or a work that a cancelled window's caller
    // began meanwhile (a start mode's next picture) goes too. Whether a window went, whose caller
    // goes on (and puts back what it showed) once the event loop is back in it.
    const auto halte = [] {
        const QWidget* vorne = QApplication::activeModalWidget();
        (void)ui::BrecheModaleFensterAb();
        album::HalteLaufendeArbeiten();
        ui::HalteArbeiten();
        return vorne && QApplication::activeModalWidget() != vorne;
    };
    (void)halte();
    // The work ended, the album is as before it: what is unsaved is kept for the next start. A
    // window that keeps itself (it asked, and nobody answers) ends with the event loop. A work that
    // does not stop in the program's end time does not keep it from ending: what is unsaved is
    // kept as it stands, and the program's end leaves that work as a killed program leaves it.
    auto* takt = new QTimer(qApp);
    const auto frist = std::chrono::steady_clock::now() + platform::kEndfrist;
    QObject::connect(takt, &QTimer::timeout, qApp, [takt, halte, frist] {
        const bool haltAus = std::chrono::steady_clock::now() >= frist;
        if ((halte() || album::LaufendeArbeiten() > 0) && !haltAus)
            return;
        if (haltAus)
            album::SchreibeLog("Brisora ends from outside without a work that did not stop");
        takt->stop();
        if (const auto gesichert = album::SichereUngespeichertes(album::kern().Programmpfad); !gesichert)
            std::fprintf(stderr, "Brisora: %s\n", gesichert.grund()->text.c_str());
        if (frmMDI* haupt = frmMDI::Instanz())
            haupt->MDIForm_Unload();
        QCoreApplication::exit(0);
    });
    takt->start(20);
}

}  // namespace hauptfenster
