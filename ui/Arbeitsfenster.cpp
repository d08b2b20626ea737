#include "ui/Arbeitsfenster.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/Arbeitsauftrag.h"
#include "ui/Fortschrittsfenster.h"
#include "ui/Sanduhr.h"

namespace ui {

namespace {

// How long work may take before its window shows.
constexpr int kZeigenNachMs = 500;
// The bar's steps.
constexpr int kSchritte = 1000;

// The works running, for the program's end.
struct Laufende {
    std::mutex sperre;
    std::condition_variable geendet;
    std::set<std::shared_ptr<album::Fortgang>> fortgaenge;
};

Laufende& laufende()
{
    // Lives as long as the process: a work may end while the program ends.
    static Laufende* l = new Laufende;
    return *l;
}

// The program ends: what the works would have gone on with is not done.
std::atomic<bool> gEnde{false};

// Whether the program shows its start-up window alone (a start mode's first job): a window manager
// gives such a window no keyboard, so a job's window then shows at once, or Escape would reach no
// window of the program at all.
bool nurDasStartfenster()
{
    bool sichtbar = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            if (w->windowType() != Qt::SplashScreen)
                return false;
            sichtbar = true;
        }
    return sichtbar;
}

// The window of a job or a run: it takes the program's input from now on, shown or not, and shows
// after half a second how far `fortgang` says the work got; its stop raises `fortgang`'s.
Fortschrittsfenster* oeffneFenster(QWidget* eigner, const std::string& was, const std::shared_ptr<album::Fortgang>& fortgang)
{
    // Work started under a modal window (the wizard's build) belongs to that window, or its
    // "Abbrechen" could not be reached.
    if (QWidget* modal = QApplication::activeModalWidget())
        eigner = modal;
    auto* fenster = new Fortschrittsfenster(QStringLiteral("Brisora"), eigner);
    fenster->setObjectName(QStringLiteral("Arbeitsfenster"));
    const QString text = QString::fromStdString(was);
    fenster->HalteBreitFuer(text);
    // Closing the main window stops the work too; the main window closes once the work has
    // stopped, so its questions about unsaved work never meet a copy still under way.
    QObject::connect(fenster, &QDialog::rejected, fenster, [fortgang] { fortgang->halt = true; });
    const auto zeige = [fenster, fortgang, text] {
        // Stopped, the window keeps its text until the work says what it takes back, which
        // cannot be stopped.
        if (const auto zurueck = fortgang->Zuruecknahme()) {
            fenster->Unaufhaltsam();
            fenster->Zeige(QString::fromStdString(*zurueck), 0, 0);
            return;
        }
        if (fenster->Abgebrochen()) {
            if (!fenster->isVisible())
                fenster->show();
            return;
        }
        const uint64_t gesamt = std::max<uint64_t>(fortgang->gesamt.load(), 1);
        const uint64_t getan = std::min(fortgang->getan.load(), gesamt);
        fenster->Zeige(text, static_cast<int>(getan * kSchritte / gesamt), kSchritte);
    };
    auto* takt = new QTimer(fenster);
    QObject::connect(takt, &QTimer::timeout, fenster, zeige);
    const auto zeigeAb = [zeige, takt] {
        zeige();
        if (!takt->isActive())
            takt->start(100);
    };
    QTimer::singleShot(nurDasStartfenster() ? 0 : kZeigenNachMs, fenster, zeigeAb);
    // The main window closed meanwhile stops the work (`Fortschrittsfenster`) and closes once it has
    // ended: the window shows at once, with what the work takes back, so that no process goes on
    // without a window.
    fenster->Sperre().HauptfensterSchliessen = [schliesse = fenster->Sperre().HauptfensterSchliessen,
                                                zeigeAb](QWidget& haupt) {
        schliesse(haupt);
        zeigeAb();
    };
    return fenster;
}

void schliesse(Fortschrittsfenster* fenster)
{
    // Hidden first: a window deleted while shown counts as closed by the user.
    fenster->hide();
    delete fenster;
}

}  // namespace

void ArbeiteNebenher(QWidget* eigner, const std::string& was, album::Arbeit arbeit, album::Danach danach)
{
    auto fortgang = std::make_shared<album::Fortgang>();
    auto* sanduhr = new Sanduhr;
    // Stopped, the work ends and the window goes with it.
    Fortschrittsfenster* fenster = oeffneFenster(eigner, was, fortgang);
    {
        Laufende& l = laufende();
        const std::lock_guard sperre(l.sperre);
        l.fortgaenge.insert(fortgang);
    }
    // A job the user sees leads its work: a thread of the pool's own, beside its computing ones.
    // Its continuation is the program's: the window goes with it however its owner fared.
    platform::StarteArbeit(
        fortgang, std::move(arbeit),
        [fortgang, fenster, sanduhr, danach = std::move(danach)](album::Ausgang ausgang) {
            schliesse(fenster);
            delete sanduhr;
            {
                // Ended once its continuation runs: the program's end waits for it there.
                Laufende& l = laufende();
                const std::lock_guard sperre(l.sperre);
                l.fortgaenge.erase(fortgang);
                l.geendet.notify_all();
            }
            if (!gEnde)
                danach(std::move(ausgang));
        },
        platform::Auftragsart::Wartend());
}

Laufanzeige::Laufanzeige(QWidget* eigner, const std::string& text, std::function<void()> halte)
    : mFortgang(std::make_shared<album::Fortgang>()), mFenster(oeffneFenster(eigner, text, mFortgang)),
      mArbeit(album::Arbeitsart::Sonstige, [fenster = QPointer<Fortschrittsfenster>(mFenster)] {
          if (fenster)
              fenster->reject();
      })
{
    // From the event loop, never inside the key or click that stopped it; not once the run ended.
    QObject::connect(mFenster, &QDialog::rejected, mFenster, std::move(halte), Qt::QueuedConnection);
}

Laufanzeige::~Laufanzeige() { schliesse(mFenster); }

void Laufanzeige::Stand(uint64_t getan, uint64_t gesamt)
{
    mFortgang->gesamt = gesamt;
    mFortgang->getan = getan;
}

void HalteArbeiten()
{
    Laufende& l = laufende();
    const std::lock_guard sperre(l.sperre);
    for (const auto& fortgang : l.fortgaenge)
        fortgang->halt = true;
}

bool BeendeArbeiten(std::chrono::steady_clock::time_point frist)
{
    gEnde = true;
    Laufende& l = laufende();
    std::unique_lock sperre(l.sperre);
    for (const auto& fortgang : l.fortgaenge)
        fortgang->halt = true;
    // The continuations of the works that ended take the works off the record: they run here, with
    // the calls the works handed over before them, and do not go on.
    while (!l.geendet.wait_for(sperre, std::chrono::milliseconds(10), [&] { return l.fortgaenge.empty(); })) {
        if (std::chrono::steady_clock::now() >= frist)
            return false;
        sperre.unlock();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sperre.lock();
    }
    return true;
}

}  // namespace ui
