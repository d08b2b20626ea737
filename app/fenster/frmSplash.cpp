#include "app/fenster/frmSplash.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "app/fenster/Bilder.h"

namespace hauptfenster {

frmSplash::frmSplash(start::StartDienste dienste)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The steps' timer runs from the moment the window begins to load: building it (its picture
    // decoded, its first widgets styled) falls into the first tick's wait instead of adding to it.
    Timer1.setInterval(Takt());
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1.start();
    setObjectName(QStringLiteral("frmSplash"));
    // A splash window is not counted among the program's windows; this one is: while it is up the
    // program runs, and closing it while no other window is open ends the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(492, 283);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, width(), height());
    Image1->setPixmap(Splashbild());
    Image1->setScaledContents(true);
    lblStatus = new QLabel(QStringLiteral(" Laden ..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(0, height() - 22, width(), 22);
    lblStatus->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 90); padding-left: 6px;"));

    dienste.status = [this](const std::string& text) { SetzeStatus(QString::fromStdString(text)); };
    dienste.verstecken = [this] { hide(); };
    dienste.schliessen = [this] { Entlade(); };
    mBeenden = dienste.beenden;
    mAblauf = std::make_unique<start::Startablauf>(std::move(dienste));
}

std::chrono::milliseconds frmSplash::Takt()
{
    // Tests start the program hundreds of times and set a short tick; the steps are the same.
    bool gelesen = false;
    const int ms = qEnvironmentVariableIntValue("BRISORA_STARTTAKT", &gelesen);
    return std::chrono::milliseconds(gelesen && ms > 0 ? ms : 200);
}

void frmSplash::Timer1_Timer()
{
    // The timer runs before the steps exist: a tick that comes while the window is built waits.
    if (!mEntladen && mAblauf)
        mAblauf->Tick();
}

void frmSplash::SetzeStatus(const QString& text)
{
    lblStatus->setText(text);
    lblStatus->repaint();
}

void frmSplash::Entlade()
{
    if (mEntladen)
        return;
    mEntladen = true;
    Timer1.stop();
    close();
}

void frmSplash::halteStart()
{
    Entlade();
    endeOhneFenster();
}

void frmSplash::endeOhneFenster()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            return;
    if (mBeenden)
        mBeenden();
}

void frmSplash::keyPressEvent(QKeyEvent* ereignis)
{
    if (!ereignis->text().isEmpty())
        halteStart();
}

void frmSplash::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    // Closed from outside, not by its unload: the user's stop; the close under way takes it away.
    if (std::exchange(mEntladen, true))
        return;
    Timer1.stop();
    endeOhneFenster();
}

void frmSplash::mousePressEvent(QMouseEvent*)
{
    if (windowHandle())
        windowHandle()->startSystemMove();
}

}  // namespace hauptfenster

#include "moc_frmSplash.cpp"
