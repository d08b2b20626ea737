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
#include "ui/Aufklappfenster.h"

namespace seiten {

namespace {

QString text(const char* deutsch, const char* englisch) { return QString::fromUtf8(album::Text(deutsch, englisch)); }

QString seitentext(int seite, int anzahl)
{
    return text("Seite %1 von %2 wird geöffnet ...", "Opening page %1 of %2 ...").arg(seite).arg(anzahl);
}

// The longest the window thread works on a page before the event loop runs again: the window then
// repaints and answers several times a tenth of a second, even on a busy machine.
constexpr qint64 kTaktMs = 10;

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
    // Never smaller than its text and "Abbrechen" need, whatever the window manager or the user asks.
    spalte->setSizeConstraint(QLayout::SetMinimumSize);
    connect(mAbbrechen, &QPushButton::clicked, this, &Oeffnungslauf::reject);
    qApp->installEventFilter(this);
    seitenbau().Zwischenschritt = [this](bool abschnitt) {
        if (abschnitt || mSeitRunde.hasExpired(kTaktMs))
            runde();
    };
    mSeitRunde.start();
}

Oeffnungslauf::~Oeffnungslauf()
{
    qApp->removeEventFilter(this);
    seitenbau().Zwischenschritt = nullptr;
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
    const QString stand = seitentext(geladen + 1, anzahl);
    mText->setText(stand);
    // As wide as the last page's text, so that the window neither cuts a text nor grows on the way.
    mText->setMinimumWidth(mText->fontMetrics().horizontalAdvance(seitentext(anzahl, anzahl)));
    mBalken->setRange(0, anzahl);
    mBalken->setValue(geladen);
    if (seitenbau().ZeigeFortschritt)
        seitenbau().ZeigeFortschritt(stand, geladen, anzahl);
    if (anzahl > 1 && !isVisible())
        show();
    runde();
    return !mAbgebrochen;
}

void Oeffnungslauf::runde()
{
    QCoreApplication::processEvents();
    mSeitRunde.start();
}

bool Oeffnungslauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (!objekt->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objekt);
    // A menu or list that pops up takes input where the window it opened from does.
    if (const QWidget& fenster = ui::Eignerfenster(*w); &fenster == this || fenster.isModal())
        return false;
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
