#pragma once
// The page background dialog's window: four tabs (picture or colour, music, description,
// forwarding time) over `FrageHintergrund`. Each control's event runs the model's handler and the
// window then shows the model's state again; the window keeps only what its preview last drew.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "dialogs/hintergrund/FrageHintergrund.h"
#include "dialogs/hintergrund/Seitenhintergrund.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace hintergrund {

class frmFrageHintergrund : public QDialog {
    Q_OBJECT
public:
    // The dialog on the page in `slot`; `hilfe` opens the help topic "hintergrund.htm". The
    // captions follow the language; the controls are filled from the page (`Form_Load`).
    frmFrageHintergrund(int16_t slot, std::function<void()> hilfe, QWidget* eltern = nullptr);

    [[nodiscard]] FrageHintergrund& Modell() { return mModell; }
    // Shows the model's state in the controls (without running their handlers).
    void Zeige();

    // Closing (Escape, the title bar) waits while OK's copy runs.
    void reject() override;

protected:
    void done(int ergebnis) override;

private:
    template <typename Handler>
    void verbinde(QPushButton* knopf, Handler handler);
    void okKlick();

    Seitenhintergrund mSeiten;
    FrageHintergrund mModell;
    std::function<void()> mHilfe;
    QTabWidget* mTabs;
    QLabel* mVorschau;
    QCheckBox* mAlleSeiten;
    QCheckBox* mKopieren;
    QLabel* mMusik;
    QLineEdit* mTitel;
    QLineEdit* mBeschreibung;
    QLineEdit* mZeit;
    QCheckBox* mAus;
    QCheckBox* mAlleSeitenAnimation;
    QPushButton* mOK;
    QPushButton* mAbbrechen;
    bool mZeigt = false;
    // What the preview shows: it reads and scales the picture only when one of these changed.
    struct Vorschaustand {
        std::string pfad;
        bool mitBild = false;
        int32_t farbe = 0;
        bool operator==(const Vorschaustand&) const = default;
    };
    std::optional<Vorschaustand> mGemalt;
};

}  // namespace hintergrund
