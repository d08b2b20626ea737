#include "app/wizard/Baufenster.h"

#include <utility>

#include <QCoreApplication>

#include "album/Kern.h"
#include "app/wizard/Albumbau.h"
#include "ui/Fortschrittsfenster.h"
#include "ui/Sanduhr.h"

namespace assistent {

bool BaueAlbumMitFortschritt(QWidget* eltern, const Uebergabe& daten, webexport::Generatordienste generator)
{
    const ui::Sanduhr sanduhr;
    // A half-built album is of no use: the building runs to its end, and Escape and the close box
    // leave its window as it is. It stays in front of the main window whatever the user clicks.
    ui::Fortschrittsfenster fenster(QString::fromUtf8(album::Text("Album Wizzard", "Brisora Wizzard")), eltern,
                                    ui::Fortschrittsfenster::Halt::Nie);
    fenster.setObjectName(QStringLiteral("frmAlbumbau"));
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.HalteBreit(400);
    fenster.Zeige(QString::fromUtf8(album::Text("Das Album wird erstellt ...", "Creating the album ...")), 0, 0);
    const bool fertig = BaueAlbum(
        daten,
        [&fenster](const std::string& text, int wert, int maximum) {
            // The steps name the wizard's pages as the user typed them.
            fenster.Zeige(QString::fromStdString(text), wert, maximum);
            // The building runs on the window's thread: the window is drawn at every step.
            QCoreApplication::processEvents();
        },
        std::move(generator));
    fenster.hide();
    return fertig;
}

}  // namespace assistent
