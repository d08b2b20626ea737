#include "ui/Arbeitsfenster.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "ui/Fortschrittsfenster.h"
#include "ui/Sanduhr.h"

namespace ui {

namespace {

// How long work may take before its window shows.
constexpr int kZeigenNachMs = 500;
// The bar's steps.
constexpr int kSchritte = 1000;

}  // namespace

bool ArbeiteNebenher(QWidget* eigner, const std::string& was, const std::function<void(album::Fortgang&)>& arbeit)
{
    album::Fortgang fortgang;
    const Sanduhr sanduhr;
    // Work started under a modal window (the wizard's build) belongs to that window, or its
    // "Abbrechen" could not be reached.
    if (QWidget* modal = QApplication::activeModalWidget())
        eigner = modal;
    // Takes the program's input from now on, shown or not; stopped, it hides and the work ends.
    Fortschrittsfenster fenster(QStringLiteral("Brisora"), eigner);
    fenster.setObjectName(QStringLiteral("Arbeitsfenster"));
    const QString text = QString::fromStdString(was);
    fenster.HalteBreitFuer(text);
    // Closing the main window stops the work too; the main window closes once the work has
    // stopped, so its questions about unsaved work never meet a copy still under way.
    QObject::connect(&fenster, &QDialog::rejected, &fenster, [&] { fortgang.halt = true; });
    QEventLoop schleife;
    std::atomic<bool> fertig{false};
    std::exception_ptr fehler;
    std::thread laeufer([&] {
        try {
            arbeit(fortgang);
        } catch (...) {
            fehler = std::current_exception();
        }
        fertig = true;
        QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const auto zeige = [&] {
        // Stopped, the window keeps its text until the work says what it takes back, which
        // cannot be stopped.
        if (const auto zurueck = fortgang.Zuruecknahme()) {
            fenster.Unaufhaltsam();
            fenster.Zeige(QString::fromStdString(*zurueck), 0, 0);
            return;
        }
        if (fenster.Abgebrochen())
            return;
        const uint64_t gesamt = std::max<uint64_t>(fortgang.gesamt.load(), 1);
        const uint64_t getan = std::min(fortgang.getan.load(), gesamt);
        fenster.Zeige(text, static_cast<int>(getan * kSchritte / gesamt), kSchritte);
    };
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, &fenster, zeige);
    QTimer::singleShot(kZeigenNachMs, &fenster, [&] {
        zeige();
        takt.start(100);
    });
    while (!fertig) {
        schleife.exec();
        if (fertig)
            break;
        // The program is ending (its event loops are told to quit): the work stops, and the
        // questions it may still ask the window's thread are answered while it does.
        fortgang.halt = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    laeufer.join();
    fenster.hide();
    if (fehler)
        std::rethrow_exception(fehler);
    return !fortgang.Angehalten();
}

void AufDemFensterfaden(const std::function<void()>& tun)
{
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (!anwendung || QThread::currentThread() == anwendung->thread())
        tun();
    else
        QMetaObject::invokeMethod(anwendung, tun, Qt::BlockingQueuedConnection);
}

}  // namespace ui
