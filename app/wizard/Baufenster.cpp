#include "app/wizard/Baufenster.h"

#include <memory>
#include <utility>

#include <QPointer>

#include "album/Kern.h"
#include "app/wizard/Albumbau.h"
#include "ui/Fortschrittsfenster.h"
#include "ui/Sanduhr.h"

namespace assistent {

void BaueAlbumMitFortschritt(QWidget* eltern, const Uebergabe& daten, webexport::Generatordienste generator,
                             std::function<void(bool gebaut)> fertig)
{
    auto sanduhr = std::make_shared<ui::Sanduhr>();
    // A half-built album is of no use: the building runs to its end, and Escape and the close box
    // leave its window as it is. It stays in front of the main window whatever the user clicks.
    auto* fenster = new ui::Fortschrittsfenster(QString::fromUtf8(album::Text("Album Wizzard", "Brisora Wizzard")), eltern,
                                                ui::Fortschrittsfenster::Halt::Nie);
    fenster->setObjectName(QStringLiteral("frmAlbumbau"));
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->HalteBreit(400);
    fenster->Zeige(QString::fromUtf8(album::Text("Das Album wird erstellt ...", "Creating the album ...")), 0, 0);
    const QPointer<ui::Fortschrittsfenster> zeiger(fenster);
    BaueAlbum(
        daten,
        [zeiger](const std::string& text, int wert, int maximum) {
            if (!zeiger)
                return;
            // The steps name the wizard's pages as the user typed them.
            zeiger->Zeige(QString::fromStdString(text), wert, maximum);
        },
        std::move(generator),
        [zeiger, sanduhr, fertig = std::move(fertig)](bool gebaut) mutable {
            if (zeiger) {
                zeiger->hide();
                zeiger->deleteLater();
            }
            sanduhr.reset();
            if (fertig)
                fertig(gebaut);
        });
}

}  // namespace assistent
