#include "export/fenster/FrmHTMLGenerator.h"

#include <utility>

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "ui/Modalanzeige.h"

namespace exportui {

FrmHTMLGenerator::FrmHTMLGenerator(bool makeItForMail, webexport::Exportquelle quelle,
                                   webexport::Exportdienste dienste, QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("FrmHTMLGenerator"));
    setWindowTitle(QStringLiteral("Brisora Generator"));
    Label1 = new QLabel(QString::fromUtf8(album::Text("Generieren aller HTML Dateien läuft", "Generating of all HTML Documents")), this);
    LblStatus = new QLabel(QStringLiteral("Status"), this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    LblStatus->setTextFormat(Qt::PlainText);  // the files written, named after the album and its pages
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    auto* abbrechen = mAbbrechen = new QPushButton(QString::fromUtf8(album::Text("Abbrechen", "Cancel")), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(LblStatus);
    layout->addWidget(ProgressBar1);
    layout->addWidget(abbrechen, 0, Qt::AlignRight);
    mTimer1 = new QTimer(this);
    mTimer1->setInterval(200);
    mTimer2 = new QTimer(this);
    mTimer2->setSingleShot(true);
    connect(abbrechen, &QPushButton::clicked, this, [this] { Abbrechen_Click(); });
    connect(mTimer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(mTimer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    auto status = dienste.Status;
    dienste.Status = [this, status](const std::string& text) {
        LblStatus->setText(QString::fromStdString(text));
        LblStatus->repaint();
        if (status)
            status(text);
    };
    dienste.Weiter = [this](int naechster) { weiter(naechster); };
    dienste.Halte = [this] { Form_Unload(); };
    mLauf = std::make_unique<webexport::Exportlauf>(makeItForMail, std::move(quelle), std::move(dienste));
    if (!makeItForMail) {
        mSperre.emplace(*this);
        mSperre->HauptfensterSchliessen = [this](QWidget& haupt) { schliesseNachDemLauf(haupt); };
        // Escape in any window the run holds is its stop, also before this window has the keyboard:
        // the folder chooser, as it closes, leaves it to the main window.
        mSperre->Escape = [this] { reject(); };
    } else if (eltern) {
        eltern->window()->installEventFilter(this);
    }
}

// A window gone before its run ended (the program's end) leaves the run to stop itself.
FrmHTMLGenerator::~FrmHTMLGenerator() = default;

void FrmHTMLGenerator::Form_Load()
{
    mLaedt = true;
    const int takt = mLauf->Form_Load();
    mLaedt = false;
    album::ZeigeMeldungen(mLauf->NimmNachrichten());
    if (mLauf->Abgebrochen())
        hide();
    else
        mTimer1->start();
    // Ended while the folder was asked for: the window goes now, its load done.
    if (mBeendet) {
        close();
        return;
    }
    mTimer2->start(takt);
}

void FrmHTMLGenerator::Timer1_Timer()
{
    if (ProgressBar1->value() >= 100)
        ProgressBar1->setValue(0);
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void FrmHTMLGenerator::Timer2_Timer()
{
    weiter(mLauf->Timer2_Timer());
}

void FrmHTMLGenerator::weiter(int naechster)
{
    // The next step follows at once, not on the timer: a page left out is passed in the same go.
    for (;;) {
        // A step under way comes back here when it has ended.
        if (naechster == webexport::Exportlauf::kLaeuft || mEntladen)
            return;
        // Shown before the next step: a message box lets events run meanwhile.
        album::ZeigeMeldungen(mLauf->NimmNachrichten());
        if (naechster == 0) {
            close();
            return;
        }
        if (mEntladen)
            return;
        naechster = mLauf->Timer2_Timer();
    }
}

void FrmHTMLGenerator::Abbrechen_Click()
{
    close();
}

void FrmHTMLGenerator::Form_Unload()
{
    if (mEntladen)
        return;
    mEntladen = true;
    mTimer1->stop();
    mTimer2->stop();
    mAbbrechen->setEnabled(false);
    // Asked while the load waits for the folder choice, the run's first step: the choice is
    // cancelled, so that the load comes back.
    if (mLaedt)
        ui::BrecheModaleFensterAb();
    // The window goes once the run has ended; the close comes from the event loop, never from
    // within a close.
    mLauf->Form_Unload([this] {
        mBeendet = true;
        QMetaObject::invokeMethod(
            this, [this] { if (!mZu) close(); }, Qt::QueuedConnection);
    });
}

void FrmHTMLGenerator::schliesseNachDemLauf(QWidget& haupt)
{
    mZuSchliessen = &haupt;
    if (!isVisible())
        show();
    Form_Unload();
}

bool FrmHTMLGenerator::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The mail run's main window: its close waits for the run.
    if (ereignis->type() == QEvent::Close && !mBeendet && objekt == parentWidget()->window()) {
        ereignis->ignore();
        schliesseNachDemLauf(*parentWidget()->window());
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void FrmHTMLGenerator::closeEvent(QCloseEvent* ereignis)
{
    if (!mEntladen) {
        mMeldungZeigen = true;
        Form_Unload();
    }
    // Not while the load waits for the folder choice: the window would go from under it.
    if (!mBeendet || mLaedt) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    if (std::exchange(mZu, true))
        return;
    // The run has ended: the program's input is free again, its main window's close too.
    mSperre.reset();
    done(QDialog::Accepted);
    // The program ends: what the run would say is not asked for.
    if (mZuSchliessen) {
        QTimer::singleShot(0, mZuSchliessen.data(), &QWidget::close);
        return;
    }
    // Said after the window is gone, so the notice is the last thing the run shows: how it ended,
    // or how far it came when the user stopped it.
    if (std::exchange(mMeldungZeigen, false)) {
        album::ZeigeMeldungen(mLauf->NimmNachrichten());
        if (const album::Nachricht meldung = mLauf->Abschlussmeldung(); !meldung.text.empty())
            album::ZeigeMeldung(meldung);
    }
}

void FrmHTMLGenerator::reject()
{
    close();  // Escape stops the run as "Abbrechen" does, and says so
}

}  // namespace exportui

#include "moc_FrmHTMLGenerator.cpp"
