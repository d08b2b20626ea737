#include "pages/Oeffnungslauf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "pages/Seitenbau.h"

namespace seiten {

namespace {

QString text(const char* deutsch, const char* englisch) { return QString::fromUtf8(album::Text(deutsch, englisch)); }

bool istEingabe(QEvent::Type art)
{
    switch (art) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

Oeffnungslauf::Oeffnungslauf()
{
    setObjectName(QStringLiteral("Albumoeffnen"));
    setWindowTitle(text("Album öffnen", "Open album"));
    auto* spalte = new QVBoxLayout(this);
    mText = new QLabel(this);
    mBalken = new QProgressBar(this);
    mAbbrechen = new QPushButton(text("Abbrechen", "Cancel"), this);
    mAbbrechen->setObjectName(QStringLiteral("Abbrechen"));
    spalte->addWidget(mText);
    spalte->addWidget(mBalken);
    spalte->addWidget(mAbbrechen, 0, Qt::AlignRight);
    connect(mAbbrechen, &QPushButton::clicked, this, &Oeffnungslauf::reject);
    qApp->installEventFilter(this);
}

Oeffnungslauf::~Oeffnungslauf()
{
    qApp->removeEventFilter(this);
    // A stopped open leaves no page of it in the status line.
    if (mAbgebrochen && seitenbau().ZeigeFortschritt)
        seitenbau().ZeigeFortschritt(text("Fertig ...", "Ready ..."), 0, -1);
    if (mZuSchliessen)
        QTimer::singleShot(0, mZuSchliessen.data(), &QWidget::close);
}

void Oeffnungslauf::reject()
{
    mAbgebrochen = true;
    hide();
}

bool Oeffnungslauf::Weiter(int geladen, int anzahl)
{
    if (mAbgebrochen)
        return false;
    const QString stand = QString::fromUtf8(album::Text("Seite %1 von %2 wird geöffnet ...", "Opening page %1 of %2 ..."))
                              .arg(geladen + 1)
                              .arg(anzahl);
    mText->setText(stand);
    mBalken->setRange(0, anzahl);
    mBalken->setValue(geladen);
    if (seitenbau().ZeigeFortschritt)
        seitenbau().ZeigeFortschritt(stand, geladen, anzahl);
    if (anzahl > 1 && !isVisible())
        show();
    QCoreApplication::processEvents();
    return !mAbgebrochen;
}

bool Oeffnungslauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (!objekt->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objekt);
    const QWidget* fenster = w->window();
    if (fenster == this || fenster->isModal() || qobject_cast<const QDialog*>(fenster))
        return false;  // this window, and the questions and messages of the loading
    if (ereignis->type() == QEvent::Close && qobject_cast<QMainWindow*>(w)) {
        // Closing the main window stops the open; the window closes once it has stopped.
        mZuSchliessen = w;
        reject();
        ereignis->ignore();
        return true;
    }
    return istEingabe(ereignis->type());
}

}  // namespace seiten

#include "moc_Oeffnungslauf.cpp"
