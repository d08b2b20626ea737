#include "pages/Oeffnungslauf.h"

#include <utility>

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

// An open that takes longer shows its window whatever the number of pages, so that the user, whose
// input it holds, sees why and can reach "Abbrechen".
constexpr int kZeigenNachMs = 500;

}  // namespace

Oeffnungslauf::Oeffnungslauf() : Fortschrittsfenster(text("Album öffnen", "Open album"))
{
    setObjectName(QStringLiteral("Albumoeffnen"));
    seitenbau().Teilbau = [this](bool begonnen) {
        mTeilbauten += begonnen ? 1 : -1;
        if (mTeilbauten == 0 && mFortsetzen)
            geheWeiter();
    };
    // Stopped meanwhile too: the page under way holds the program until it is done.
    QTimer::singleShot(kZeigenNachMs, this, [this] { show(); });
}

Oeffnungslauf::~Oeffnungslauf()
{
    seitenbau().Teilbau = nullptr;
    // A stopped open leaves no page of it in the status line.
    if (Abgebrochen() && seitenbau().ZeigeFortschritt)
        seitenbau().ZeigeFortschritt(text("Fertig ...", "Ready ..."), 0, -1);
}

void Oeffnungslauf::Weiter(int geladen, int anzahl, std::function<void(bool)> fortsetzen)
{
    mGeladen = geladen;
    mAnzahl = anzahl;
    mFortsetzen = std::move(fortsetzen);
    if (mTeilbauten == 0)
        geheWeiter();
}

void Oeffnungslauf::geheWeiter()
{
    QTimer::singleShot(0, this, [this] {
        auto fortsetzen = std::exchange(mFortsetzen, nullptr);
        if (!fortsetzen)
            return;
        // The page that loads next is named, and shows so, before its build takes the status line.
        if (mGeladen < mAnzahl && !Abgebrochen()) {
            const QString stand = seitentext(mGeladen + 1, mAnzahl);
            HalteBreitFuer(seitentext(mAnzahl, mAnzahl));
            // Several pages show the window at once; one page once the open takes long.
            if (mAnzahl > 1)
                Zeige(stand, mGeladen, mAnzahl);
            else
                setze(stand, mGeladen, mAnzahl);
            if (seitenbau().ZeigeFortschritt)
                seitenbau().ZeigeFortschritt(stand, mGeladen, mAnzahl);
        }
        QTimer::singleShot(0, this, [this, fortsetzen = std::move(fortsetzen)] { fortsetzen(!Abgebrochen()); });
    });
}

}  // namespace seiten

#include "moc_Oeffnungslauf.cpp"
