#include "support/Qtnachlass.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

// The toolkit's hooks for tools, which it calls as each object is made and goes: an array whose
// first entries say its version and size, the same since Qt 5.4 (qhooks_p.h, not installed).
extern quintptr qtHookData[];

namespace testhilfe {

namespace {

enum Haken : size_t { kGroesse = 1, kObjektNeu = 3, kObjektWeg = 4 };

using Objekthaken = void (*)(QObject*);

struct Objektbuch {
    std::mutex sperre;
    std::unordered_map<QObject*, uint64_t> test;  // each living object: the test that made it
    uint64_t jetzt = 0;                            // the test that runs
    Objekthaken vorherNeu = nullptr;               // hooks another tool set before
    Objekthaken vorherWeg = nullptr;
    bool gefuehrt = false;
};

// Objects go after the process's end handlers; the book stays.
Objektbuch& buch()
{
    static auto* b = new Objektbuch;
    return *b;
}

// Called on the thread that makes or removes the object, any thread; the object is whole as a
// QObject meanwhile.
void objektNeu(QObject* objekt)
{
    Objektbuch& b = buch();
    {
        const std::lock_guard halt(b.sperre);
        b.test[objekt] = b.jetzt;
    }
    if (b.vorherNeu)
        b.vorherNeu(objekt);
}

void objektWeg(QObject* objekt)
{
    Objektbuch& b = buch();
    {
        const std::lock_guard halt(b.sperre);
        b.test.erase(objekt);
    }
    if (b.vorherWeg)
        b.vorherWeg(objekt);
}

// The toolkit's own services of a thread, made at their first use and kept for every test after:
// the animations' clock, which starts the animations of the widgets that live, and the pixmap
// cache's clean-up. What they are asked and what they time holds nothing of a test.
bool istDienst(const QObject* objekt)
{
    static const std::set<std::string_view> dienste{"QAnimationTimer", "QUnifiedTimer", "QPMCache"};
    return dienste.contains(objekt->metaObject()->className());
}

// An object by its class and name, and its parent's.
std::string beschreibung(const QObject* objekt)
{
    std::string name = objekt->metaObject()->className();
    if (!objekt->objectName().isEmpty())
        name += " \"" + objekt->objectName().toStdString() + "\"";
    if (const QObject* eltern = objekt->parent())
        name += std::string(" in ") + eltern->metaObject()->className();
    return name;
}

std::string zeilen(const std::map<std::string, int>& anzahlen)
{
    std::string text;
    for (const auto& [wo, n] : anzahlen)
        if (n > 0)
            text += "\n  " + std::to_string(n) + " x " + wo;
    return text;
}

// Counts the queued calls delivered to objects of the application's thread while it is installed.
class Aufrufzaehler : public QObject {
public:
    Aufrufzaehler() { QCoreApplication::instance()->installEventFilter(this); }
    ~Aufrufzaehler() override { QCoreApplication::instance()->removeEventFilter(this); }
    Aufrufzaehler(const Aufrufzaehler&) = delete;
    Aufrufzaehler& operator=(const Aufrufzaehler&) = delete;

    std::map<std::string, int> ziele;
    int anzahl = 0;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MetaCall && !istDienst(ziel)) {
            ++anzahl;
            ++ziele[beschreibung(ziel)];
        }
        return false;
    }
};

}  // namespace

void FuehreObjektbuch()
{
    Objektbuch& b = buch();
    if (std::exchange(b.gefuehrt, true) || qtHookData[kGroesse] <= kObjektWeg)
        return;
    b.vorherNeu = reinterpret_cast<Objekthaken>(qtHookData[kObjektNeu]);
    b.vorherWeg = reinterpret_cast<Objekthaken>(qtHookData[kObjektWeg]);
    qtHookData[kObjektNeu] = reinterpret_cast<quintptr>(&objektNeu);
    qtHookData[kObjektWeg] = reinterpret_cast<quintptr>(&objektWeg);
}

void BeginneObjektbuchDesTests()
{
    Objektbuch& b = buch();
    const std::lock_guard halt(b.sperre);
    ++b.jetzt;
}

Qtreste LiefereAufgeschobeneAufrufe(long (*gelaufenePosten)())
{
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (!anwendung || anwendung->thread() != QThread::currentThread())
        return {};
    std::map<std::string, int> ziele;
    int anzahl = 0;
    const long vorher = gelaufenePosten();
    {
        const Aufrufzaehler zaehler;
        // One pass delivers what was posted before it began, not what is posted meanwhile.
        QCoreApplication::sendPostedEvents();
        ziele = zaehler.ziele;
        anzahl = zaehler.anzahl;
    }
    // Each call of the program's post is a queued call to the application object.
    const int eigene = static_cast<int>(gelaufenePosten() - vorher);
    ziele[beschreibung(anwendung)] -= eigene;
    return {anzahl - eigene, zeilen(ziele)};
}

Qtreste HalteZeitgeberDesTestsAn()
{
    QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance();
    if (!verteiler)
        return {};
    QThread* faden = QThread::currentThread();  // made here when first asked: not under the book's lock
    std::vector<QObject*> mitZeitgeber;
    {
        Objektbuch& b = buch();
        const std::lock_guard halt(b.sperre);
        for (const auto& [objekt, test] : b.test)
            if (test == b.jetzt && objekt->thread() == faden && !verteiler->registeredTimers(objekt).isEmpty()
                && !istDienst(objekt))
                mitZeitgeber.push_back(objekt);
    }
    // Objects of this thread go on this thread alone: all are there still, but one removed may
    // take others with it.
    std::vector<QPointer<QObject>> objekte(mitZeitgeber.begin(), mitZeitgeber.end());
    std::map<std::string, int> namen;
    int anzahl = 0;
    for (const QPointer<QObject>& objekt : objekte) {
        if (!objekt)
            continue;
        if (objekt->metaObject()->className() == std::string_view("QSingleShotTimer")) {
            delete objekt.data();
            continue;
        }
        const auto zeitgeber = verteiler->registeredTimers(objekt);
        anzahl += static_cast<int>(zeitgeber.size());
        namen[beschreibung(objekt)] += static_cast<int>(zeitgeber.size());
        if (auto* timer = qobject_cast<QTimer*>(objekt.data()))
            timer->stop();
        else
            for (const auto& z : zeitgeber)
                objekt->killTimer(z.timerId);
    }
    return {anzahl, zeilen(namen)};
}

}  // namespace testhilfe
