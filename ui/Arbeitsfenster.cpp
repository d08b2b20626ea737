#include "ui/Arbeitsfenster.h"

#include <atomic>
#include <exception>
#include <thread>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "ui/Aufklappfenster.h"
#include "ui/Modalanzeige.h"
#include "ui/Sanduhr.h"

namespace ui {

namespace {

QString text(const char* deutsch, const char* englisch) { return QString::fromUtf8(album::Text(deutsch, englisch)); }

// How long work may take before its window shows.
constexpr int kZeigenNachMs = 500;


class Arbeitsfenster : public QDialog {
public:
    Arbeitsfenster(QWidget* eigner, const QString& was, album::Fortgang& fortgang)
        : QDialog(eigner, Qt::Dialog), mFortgang(fortgang)
    {
        setObjectName(QStringLiteral("Arbeitsfenster"));
        setWindowTitle(QStringLiteral("Brisora"));
        setWindowModality(Qt::ApplicationModal);
        auto* spalte = new QVBoxLayout(this);
        mText = new QLabel(was, this);
        mBalken = new QProgressBar(this);
        mBalken->setRange(0, 1000);
        mAbbrechen = new QPushButton(text("Abbrechen", "Cancel"), this);
        mAbbrechen->setObjectName(QStringLiteral("Abbrechen"));
        // Only a click, Space on it or Escape stops the work, never an Enter meant for a window before.
        mAbbrechen->setAutoDefault(false);
        spalte->addWidget(mText);
        spalte->addWidget(mBalken);
        spalte->addWidget(mAbbrechen, 0, Qt::AlignRight);
        spalte->setSizeConstraint(QLayout::SetMinimumSize);
        connect(mAbbrechen, &QPushButton::clicked, this, &Arbeitsfenster::reject);
        qApp->installEventFilter(this);
    }
    ~Arbeitsfenster() override { qApp->removeEventFilter(this); }

    // Escape, "Abbrechen" and the close box ask the work to stop; the window stays until it has.
    void reject() override
    {
        mFortgang.halt = true;
        mAbbrechen->setEnabled(false);
        mText->setText(text("Wird abgebrochen ...", "Cancelling ..."));
    }

    void ZeigeStand()
    {
        const uint64_t gesamt = mFortgang.gesamt.load();
        if (gesamt > 0)
            mBalken->setValue(static_cast<int>(std::min<uint64_t>(mFortgang.getan.load(), gesamt) * 1000 / gesamt));
    }

protected:
    void closeEvent(QCloseEvent* ereignis) override
    {
        ereignis->ignore();
        reject();
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (!objekt->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(objekt);
        // A menu or list that pops up takes input where the window it opened from does; a message
        // another part shows meanwhile answers as it would.
        if (const QWidget& fenster = Eignerfenster(*w); &fenster == this || (fenster.isModal() && fenster.isVisible()))
            return false;
        // Another window closed meanwhile (the main window) stays: the work ends first.
        if (ereignis->type() == QEvent::Close && w->isWindow()) {
            ereignis->ignore();
            return true;
        }
        return IstEingabe(ereignis->type());
    }

private:
    album::Fortgang& mFortgang;
    QLabel* mText = nullptr;
    QProgressBar* mBalken = nullptr;
    QPushButton* mAbbrechen = nullptr;
};

}  // namespace

bool ArbeiteNebenher(QWidget* eigner, const std::string& was, const std::function<void(album::Fortgang&)>& arbeit)
{
    album::Fortgang fortgang;
    const Sanduhr sanduhr;
    Arbeitsfenster fenster(eigner, QString::fromStdString(was), fortgang);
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
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, &fenster, [&] { fenster.ZeigeStand(); });
    takt.start(100);
    QTimer::singleShot(kZeigenNachMs, &fenster, [&] {
        if (!fertig) {
            fenster.ZeigeStand();
            fenster.show();
        }
    });
    if (!fertig)
        schleife.exec();
    laeufer.join();
    fenster.hide();
    if (fehler)
        std::rethrow_exception(fehler);
    return !fortgang.Angehalten();
}

}  // namespace ui
