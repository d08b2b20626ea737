#pragma once
// The panorama dialog's window: the control's first property page (picture list, preview, zoom,
// hotspot table, mouse tools, start values) with the dialog's captions in the user's language,
// its own file choice, help and close. It has no OK and no Cancel: every edit is already in the
// control. Closing it in any way runs `Form_Unload`.

#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "controls/panorama/PropertyPage.h"
#include "dialogs/panorama/FragePanorbit.h"

namespace seiten {
class frmNotePad;
}

namespace panoramadialog {

class FrmFragePanorbit : public QDialog {
    // First: the dialog's logic drives the page's.
    panorama::PropertyPage Seite1;
    FragePanorbit mLogik;

public:
    // The dialog on the panorama control; `Form_Load` runs here, so the window shows it filled.
    // `hilfe` opens the dialog's help topic.
    FrmFragePanorbit(QObject* panorama, std::function<void()> hilfe, QWidget* eltern = nullptr);
    FrmFragePanorbit(const FrmFragePanorbit&) = delete;
    FrmFragePanorbit& operator=(const FrmFragePanorbit&) = delete;

    [[nodiscard]] FragePanorbit& Logik() { return mLogik; }
    [[nodiscard]] panorama::PropertyPage& Seite() { return Seite1; }

    void cmdHilfe_Click();
    void CmdSchliessen_Click() { close(); }

    QLabel Label12;
    QPushButton cmdHilfe, CmdSchliessen;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void Beschrifte();
    void Entlade();

    std::function<void()> mHilfe;
    bool mEntladen = false;
};

// The page window's panorama dialog on panorama nr of its page, shown modally; `hilfe` opens the
// help topic "Panorama einfügen.htm".
void ZeigeFragePanorbit(seiten::frmNotePad& fenster, int16_t nr, std::function<void()> hilfe);

}  // namespace panoramadialog
