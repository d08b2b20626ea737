#include "app/fenster/Signalende.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "album/Dialoge.h"
#include "album/Ergebnis.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Protokoll.h"
#include "album/Wiederherstellung.h"
#include "app/fenster/frmMDI.h"
#include "platform/Arbeitspool.h"
#include "platform/Beendensignale.h"
#include "ui/Arbeitsfenster.h"
#include "ui/Modalanzeige.h"

namespace hauptfenster {

namespace {

int gRohr[2] = {-1, -1};

}  // namespace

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
    platform::LeiteBeendensignaleAn(gRohr[1]);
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
