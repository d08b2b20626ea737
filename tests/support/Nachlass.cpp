#include "support/Nachlass.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "album/Nebenlauf.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Fensterpost.h"
#include "support/Qtnachlass.h"
#include "support/Sobald.h"
#include "support/WarteBis.h"

namespace testhilfe {

namespace {

// The calls posted and not yet run, by the type of what was posted (a lambda's type names the
// function it was written in).
struct Offen {
    std::mutex sperre;
    std::map<std::string, int> posten;
    int anzahl = 0;
    int fortsetzungen = 0;  // of them, continuations of jobs (`platform::IstFortsetzung`)
};

Offen& offen()
{
    static Offen* o = new Offen;  // workers may post while the process ends
    return *o;
}

// The calls posted and not yet run; without the continuations of jobs, those a test left.
int offenePosten(bool mitFortsetzungen = true)
{
    Offen& o = offen();
    const std::lock_guard sperre(o.sperre);
    return mitFortsetzungen ? o.anzahl : o.anzahl - o.fortsetzungen;
}

// Goes with the call it was posted with, once that has run (or was dropped with the program's end).
class Postmarke {
public:
    Postmarke(std::string art, bool fortsetzung) : mArt(std::move(art)), mFortsetzung(fortsetzung)
    {
        Offen& o = offen();
        const std::lock_guard sperre(o.sperre);
        ++o.posten[mArt];
        ++o.anzahl;
        o.fortsetzungen += mFortsetzung;
    }
    ~Postmarke()
    {
        Offen& o = offen();
        const std::lock_guard sperre(o.sperre);
        if (--o.posten[mArt] == 0)
            o.posten.erase(mArt);
        --o.anzahl;
        o.fortsetzungen -= mFortsetzung;
    }
    Postmarke(const Postmarke&) = delete;
    Postmarke& operator=(const Postmarke&) = delete;

private:
    std::string mArt;
    bool mFortsetzung;
};

// The calls of the program's post that have begun to run.
std::atomic<long> gGelaufenePosten{0};

long gelaufenePosten() { return gGelaufenePosten.load(); }

// What is posted now, one line each.
std::string offeneArten()
{
    Offen& o = offen();
    const std::lock_guard sperre(o.sperre);
    std::string text;
    for (const auto& [art, anzahl] : o.posten) {
        int status = 0;
        char* lesbar = abi::__cxa_demangle(art.c_str(), nullptr, nullptr, &status);
        text += "\n  " + std::to_string(anzahl) + " x " + (lesbar ? lesbar : art);
        std::free(lesbar);
    }
    return text;
}

bool nichtsOffen() { return offenePosten() == 0 && album::LaufendeArbeiten() == 0 && platform::OffeneAuftraege() == 0; }

}  // namespace

void ZaehleFensterpost()
{
    platform::Fensterpost post = platform::SetzeFensterpost({});
    if (post.poste)
        post.poste = [weiter = std::move(post.poste)](platform::Fensterauftrag auftrag) {
            auto marke = std::make_shared<Postmarke>(auftrag.target_type().name(), platform::IstFortsetzung(auftrag));
            weiter([auftrag = std::move(auftrag), marke = std::move(marke)] {
                ++gGelaufenePosten;
                auftrag();
            });
        };
    platform::SetzeFensterpost(std::move(post));
}

void RaeumeNachlassAuf()
{
    // A step that has not run belongs to the test that ends (its locals are gone).
    BeendeWachen();
    // Counted before anything runs: the jobs the test started and the calls it posted. A read that
    // a window started beside it (a preview, a page's pictures) and the test did not look at is
    // not the test's leftover: it ends, with its continuation, as after a closed window.
    const int posten = offenePosten(false);
    const int arbeiten = album::LaufendeArbeiten();
    // Without a program's post the calls wait in the core's queue, where no window reads: those
    // run here are counted whatever they are.
    const size_t inDerSchlange = platform::ArbeiteFensterpostAb();
    const int zurueck = posten + static_cast<int>(inDerSchlange);
    const std::string arten = offeneArten();
    // The toolkit's own queue, delivered once whatever is counted above: a call queued there would
    // otherwise run in the next test's first event round, its fixture gone.
    const Qtreste aufrufe = LiefereAufgeschobeneAufrufe(&gelaufenePosten);
    if (zurueck != 0 || arbeiten != 0)
        ADD_FAILURE() << "the test ended with " << zurueck << " calls posted to the window's thread not yet run and "
                      << arbeiten << " jobs not yet ended: a test waits for what it started; they run now" << arten;
    if (aufrufe.anzahl != 0)
        ADD_FAILURE() << "the test ended with " << aufrufe.anzahl
                      << " calls queued to objects of the window's thread not yet run (invokeMethod, "
                         "QTimer::singleShot(0, ...), a queued signal): a test waits for what it started; they ran now"
                      << aufrufe.namen;
    if (!WarteBis(nichtsOffen))
        ADD_FAILURE() << offenePosten() << " calls posted, " << album::LaufendeArbeiten() << " jobs and "
                      << platform::OffeneAuftraege() << " reads were still there after the wait" << offeneArten();
}

void HalteZeitgeberAn()
{
    const Qtreste zeitgeber = HalteZeitgeberDesTestsAn();
    if (zeitgeber.anzahl != 0)
        ADD_FAILURE() << "the test left " << zeitgeber.anzahl
                      << " timers running in objects that outlive it (a timer without a parent, a leaked object): "
                         "they would fire in a later test; they are stopped"
                      << zeitgeber.namen;
}

void NimmProgrammendeZurueck()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::Quit);  // one the last window's close posted
    // A loop started now ends at once (-1) while the request stands.
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() != -1)
        return;
    // The application's loop takes the request as it starts and forgets it as it ends.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    (void)QCoreApplication::exec();
}

}  // namespace testhilfe
