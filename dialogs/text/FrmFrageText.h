#pragma once
// The text dialog's window: four tabs over the dialog model, OK, Cancel and Help at the lower right.
// Every user action goes to the model's handler and the controls then show the model's state.

#include <cstdint>
#include <functional>
#include <map>

#include <QDialog>
#include <QString>

#include "dialogs/text/Fenstertextseite.h"
#include "dialogs/text/FrageText.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace seiten {
class frmNotePad;
}

namespace textdialog {

class FrmFrageText : public QDialog {
    Q_OBJECT
public:
    // Loads the model; `geladen()` is false when the element is not on the page. `hilfe` opens
    // the dialog's help topic.
    FrmFrageText(seiten::frmNotePad& fenster, int16_t nr, std::function<void()> hilfe, QWidget* eltern = nullptr);

    [[nodiscard]] bool geladen() const { return mGeladen; }
    [[nodiscard]] FrageText& modell() { return mModell; }
    // The control of that name (as in the captions' list), for looking at.
    template <class T>
    [[nodiscard]] T* Steuerung(const char* name) const { return findChild<T*>(QString::fromUtf8(name)); }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baue();
    void beschrifte();
    void zeige();
    void ordne();

    Fenstertextseite mSeite;
    FrageText mModell;
    std::function<void()> mHilfeOeffnen;
    bool mGeladen = false;
    bool mZeigt = false;
    QTabWidget* mTab = nullptr;
    QPlainTextEdit* mEingabe = nullptr;
    QPlainTextEdit* mTipps = nullptr;
    QLineEdit* mHyperlink = nullptr;
    QRadioButton* mLinkVerhalten[3] = {};
    QRadioButton* mEinzeilig[2] = {};
    QRadioButton* mBearbeiten[3] = {};
    QCheckBox* mTagestipp = nullptr;
    QCheckBox* mUmbruch = nullptr;
    QPushButton* mOK = nullptr;
    QPushButton* mAbbrechen = nullptr;
    QPushButton* mHilfe = nullptr;
};

// Shows the dialog modally on text nr of the window's page (the entry the program registers);
// `hilfe` opens the help topic "text einfügen.htm".
void ZeigeTextdialog(seiten::frmNotePad& fenster, int16_t nr, std::function<void()> hilfe);

}  // namespace textdialog
