#include "pages/Oeffnungslauf.h"

#include <QCoreApplication>
#include <QTimer>

#include "album/Kern.h"
#include "pages/Seitenbau.h"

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
// An open that takes longer shows its window whatever the number of pages, so that the user, whose
// input it holds, sees why and can reach "Abbrechen".
constexpr int kZeigenNachMs = 500;

}  // namespace

Oeffnungslauf::Oeffnungslauf() : Fortschrittsfenster(text("Album öffnen", "Open album"))
{
    setObjectName(QStringLiteral("Albumoeffnen"));
    seitenbau().Zwischenschritt = [this](bool abschnitt) {
        if (abschnitt || mSeitRunde.hasExpired(kTaktMs))
            runde();
    };
    mSeitRunde.start();
    // Stopped meanwhile too: the page under way holds the program until it is done.
    QTimer::singleShot(kZeigenNachMs, this, [this] { show(); });
}

Oeffnungslauf::~Oeffnungslauf()
{
    seitenbau().Zwischenschritt = nullptr;
    // A stopped open leaves no page of it in the status line.
    if (Abgebrochen() && seitenbau().ZeigeFortschritt)
        seitenbau().ZeigeFortschritt(text("Fertig ...", "Ready ..."), 0, -1);
}

bool Oeffnungslauf::Weiter(int geladen, int anzahl)
{
    if (Abgebrochen())
        return false;
    const QString stand = seitentext(geladen + 1, anzahl);
    HalteBreitFuer(seitentext(anzahl, anzahl));
    // Several pages show the window at once; one page once the open takes long.
    if (anzahl > 1)
        Zeige(stand, geladen, anzahl);
    else
        setze(stand, geladen, anzahl);
    if (seitenbau().ZeigeFortschritt)
        seitenbau().ZeigeFortschritt(stand, geladen, anzahl);
    runde();
    return !Abgebrochen();
}

void Oeffnungslauf::runde()
{
    QCoreApplication::processEvents();
    mSeitRunde.start();
}

}  // namespace seiten

#include "moc_Oeffnungslauf.cpp"
