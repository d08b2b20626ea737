#pragma once
// The picture dialog's window: the tabs "Bild", "Hyperlink" and "Rahmen" over the dialog's logic
// (`FrageBild`), and the "Animation" tab (`Effektseite`), whose values OK writes. Every signal
// forwards to the handler of the same name, then the window shows the logic's state again
// (`Aktualisiere`).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QDialog>
#include <QSize>

#include "dialogs/bild/FrageBild.h"
#include "dialogs/bild/Seitenbilder.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace bilddialog {

class Effektseite;

class frmFrageBild : public QDialog {
public:
    // The dialog on picture `nr` of the page in `slot`; `Form_Load` fills it. `hilfe` opens the
    // help topic (none: the help button does nothing).
    frmFrageBild(int16_t slot, int16_t nr, std::function<void()> hilfe = {}, QWidget* eltern = nullptr);
    ~frmFrageBild() override;

    // Captions in the language of the options, the common look, then the logic's load.
    void Form_Load();
    // Shows the logic's state in the controls.
    void Aktualisiere();

    void OK_Click();
    void Abbrechen_Click();
    // A tab was chosen: the "Animation" tab (3) builds its preview.
    void SSTab1_Click(int tab);
    void cmdHilfe_Click();

    [[nodiscard]] FrageBild& Logik() { return mLogik; }
    [[nodiscard]] QTabWidget* SSTab1() const { return mTab; }
    [[nodiscard]] Effektseite& Animation() const { return *mEffektseite; }
    // The controls by their names, for tests and the look under X.
    [[nodiscard]] QWidget* Steuerung(const QString& name) const;

    // Shows the dialog modally; tests replace it to look at the loaded window instead.
    static std::function<void(QDialog&)>& Zeige();
    // Opens the print sheet for the picture file of the "Drucken" button over `eltern`; the program
    // sets it at its start (none: the button prints nothing).
    using Druckfenster = std::function<void(const std::string& bilddatei, QWidget* eltern)>;
    static Druckfenster& Drucken();

protected:
    void reject() override;

private:
    void setzeBeschriftungen();
    void zeigeReglerwerte();
    void zeigeVorschau();
    void zeigeTextur();
    // Hands the "Animation" tab the picture once it is in (and each new one).
    void zeigeBildImEffekt();
    template <typename F>
    void verbinde(QAbstractButton* knopf, F handler);

    Seitenbilder mSeiten;
    FrageBild mLogik;
    int32_t mBildBoxBreite = 0;
    int32_t mBildBoxHoehe = 0;
    QTabWidget* mTab = nullptr;
    QGroupBox* mFrame2 = nullptr;
    QLabel* mImage1 = nullptr;
    QPushButton* mCmdSuchen = nullptr;
    QCheckBox* mChkProportional = nullptr;
    QCheckBox* mChkOriginalgroesse = nullptr;
    QPushButton* mCmdDrucken = nullptr;
    QLabel* mLblWinkel = nullptr;
    QLineEdit* mTxtWinkel = nullptr;
    QLineEdit* mTxtHyperlink = nullptr;
    QPushButton* mCmdDatei = nullptr;
    QGroupBox* mFrame1 = nullptr;
    QPushButton* mCmdVollbild = nullptr;
    QPushButton* mCmdLinkVor = nullptr;
    QPushButton* mCmdLinkInhalt = nullptr;
    QPushButton* mCmdLinkZurueck = nullptr;
    QGroupBox* mFrame3 = nullptr;
    std::array<QRadioButton*, 3> mOptLinkVerhalten{};
    QCheckBox* mChkRahmen = nullptr;
    QLabel* mLabel17 = nullptr;
    QGroupBox* mFrame4 = nullptr;
    QSlider* mSldRahmenDicke = nullptr;
    QSlider* mSldRahmenLicht = nullptr;
    QSlider* mSldRahmenSchatten = nullptr;
    QLabel* mLblRahmenDicke = nullptr;
    QLabel* mLblRahmenLicht = nullptr;
    QLabel* mLblRahmenSchatten = nullptr;
    QLabel* mLabel38 = nullptr;
    QLabel* mLabel40 = nullptr;
    QLabel* mLabel36 = nullptr;
    QGroupBox* mFrame5 = nullptr;
    QCheckBox* mChkRahmenAusSeitenHintergrund = nullptr;
    QPushButton* mCmdSuchenRahmentextur = nullptr;
    QLabel* mPicHintergrund = nullptr;
    QPushButton* mCmdColor = nullptr;
    QCheckBox* mChkFuerDieseSeite = nullptr;
    QLabel* mLabel16 = nullptr;
    QCheckBox* mChkFuerAlle = nullptr;
    QLabel* mLabel1 = nullptr;
    QPushButton* mOK = nullptr;
    QPushButton* mAbbrechen = nullptr;
    QPushButton* mCmdHilfe = nullptr;
    Effektseite* mEffektseite = nullptr;
    std::function<void()> mHilfe;
    // What the preview and texture boxes show, so that they are drawn anew only on a change.
    platform::PicturePtr mGezeigtesBild;
    QSize mGezeigteGroesse;
    // The picture the "Animation" tab was handed.
    platform::PicturePtr mEffektBild;
    std::string mEffektDatei;
    bool mTexturGezeigt = false;
    int32_t mGezeigteFarbe = 0;
    std::string mGezeigteTextur;
};

// Shows the dialog on picture `nr` of the page in `slot` and returns when it closed.
void ZeigeBilddialog(int16_t slot, int16_t nr, std::function<void()> hilfe);
// The dialog's OK without showing it, for pictures inserted in bulk: loaded from the record, with
// the proportional and own-size boxes as given.
void UebernimmBild(int16_t slot, int16_t nr, bool seitenverhaeltnis, bool originalgroesse);

}  // namespace bilddialog
