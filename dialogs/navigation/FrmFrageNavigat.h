#pragma once
// The navigation bar dialog's window: three preview frames with a caption and a search button
// each, the boxes "copy to album folder", "all pages including the templates" and "no buttons"
// with the labels that toggle them, over `FrageNavigat`. Each control's event runs the model's
// handler and the window then shows the model's state again.

#include <array>
#include <cstdint>
#include <functional>

#include <QDialog>

#include "dialogs/navigation/FrageNavigat.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace navigation {

class FrmFrageNavigat : public QDialog {
    Q_OBJECT
public:
    // The dialog on the page in `slot`; `hilfe` opens the help topic "Navigations Button.htm".
    // The captions follow the language; play mode ends and the working copy is filled from the
    // page (`Form_Load`).
    FrmFrageNavigat(int16_t slot, std::function<void()> hilfe, QWidget* eltern = nullptr);

    [[nodiscard]] FrageNavigat& Modell() { return mModell; }
    // Shows the model's state in the controls (without running their handlers).
    void Zeige();
    // Closing (Escape, the title bar) waits while OK's copies run.
    void reject() override;

private:
    FrageNavigat mModell;
    std::function<void()> mHilfe;
    std::array<QLabel*, 3> mBilder{};
    QCheckBox* mKopieren;
    QCheckBox* mFuerAlle;
    QCheckBox* mKeine;
    QPushButton* mOK;
    QPushButton* mAbbrechen;
    bool mZeigt = false;
};

}  // namespace navigation
