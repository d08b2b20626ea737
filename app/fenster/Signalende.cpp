#include "app/fenster/Signalende.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include "album/Dialoge.h"
#include "album/Ergebnis.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Protokoll.h"
#include "album/Wiederherstellung.h"
#include "app/fenster/frmMDI.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "ui/Arbeitsfenster.h"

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

// Whether a web or mail export still runs: it is no job of its own, its window is.
bool exportLaeuft()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* generator = dynamic_cast<exportui::FrmHTMLGenerator*>(w); generator && !generator->Beendet()
                                                                               && generator->isVisible())
            return true;
    return false;
}

// The X server's notice that a window was destroyed (DestroyNotify), as it comes to the program.
struct Zerstoerungsnachricht {
    uint8_t art;
    uint8_t frei;
    uint16_t folge;
    uint32_t ereignis;
    uint32_t fenster;
};
constexpr uint8_t kZerstoert = 17;

}  // namespace

class Zerstoerungswache::Filter : public QAbstractNativeEventFilter {
public:
    explicit Filter(QWidget& haupt) : mHaupt(&haupt), mFenster(static_cast<uint32_t>(haupt.winId())) {}
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t" || !mHaupt)
            return false;
        const auto* n = static_cast<const Zerstoerungsnachricht*>(nachricht);
        if ((n->art & 0x7F) == kZerstoert && n->fenster == mFenster)
            QTimer::singleShot(0, mHaupt.data(), &QWidget::close);
        return false;
    }

private:
    QPointer<QWidget> mHaupt;
    uint32_t mFenster;
};

Zerstoerungswache::Zerstoerungswache(QWidget& haupt) : mFilter(std::make_unique<Filter>(haupt))
{
    qApp->installNativeEventFilter(mFilter.get());
}

Zerstoerungswache::~Zerstoerungswache()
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
    album::SchreibeLog("Brisora wird von außen beendet");
    // Nobody answers: every question from now on answers as a closed box does, and those open now
    // close so.
    album::SetzeMeldungsdienst(nullptr);
    album::SetzeDialogdienst(nullptr);
    for (int offen = 0; offen < 64; ++offen) {
        auto* frage = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!frage)
            break;
        frage->reject();
    }
    // The work running stops and takes back what it made; the album is as before it, then.
    ui::HalteArbeiten();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* generator = dynamic_cast<exportui::FrmHTMLGenerator*>(w))
            generator->Form_Unload();
    auto* takt = new QTimer(qApp);
    QObject::connect(takt, &QTimer::timeout, qApp, [takt] {
        if (album::LaufendeArbeiten() > 0 || exportLaeuft())
            return;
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
