#include "app/wizard/Baufenster.h"

#include <utility>

#include <QLabel>
#include <QProgressDialog>

#include "album/Kern.h"
#include "app/wizard/Albumbau.h"
#include "ui/Eingabesperre.h"
#include "ui/Sanduhr.h"

namespace assistent {

bool BaueAlbumMitFortschritt(QWidget* eltern, const Uebergabe& daten, webexport::Generatordienste generator)
{
    const ui::Sanduhr sanduhr;
    QProgressDialog fenster(eltern);
    fenster.setObjectName(QStringLiteral("frmAlbumbau"));
    fenster.setWindowTitle(QString::fromUtf8(album::Text("Album Wizzard", "Brisora Wizzard")));
    fenster.setCancelButton(nullptr);  // a half-built album is of no use; the building runs to its end
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.setMinimumDuration(0);
    fenster.setAutoClose(false);
    fenster.setAutoReset(false);
    fenster.setMinimumWidth(420);
    // The steps name the wizard's pages as the user typed them.
    auto* schritt = new QLabel;
    schritt->setObjectName(QStringLiteral("lblSchritt"));
    schritt->setTextFormat(Qt::PlainText);
    fenster.setLabel(schritt);
    fenster.setLabelText(QString::fromUtf8(album::Text("Das Album wird erstellt ...", "Creating the album ...")));
    // In front of the main window whatever the user clicks meanwhile.
    const ui::Eingabesperre sperre(fenster);
    fenster.show();
    const bool fertig = BaueAlbum(
        daten,
        [&fenster](const std::string& text, int wert, int maximum) {
            fenster.setMaximum(maximum);
            fenster.setLabelText(QString::fromStdString(text));
            // A modal progress window lets the events run here, so it is drawn at every step.
            fenster.setValue(wert);
        },
        std::move(generator));
    fenster.close();
    return fertig;
}

}  // namespace assistent
