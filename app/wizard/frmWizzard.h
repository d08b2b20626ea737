#pragma once
// The new-album wizard's window: the start panel (lake preview, three choices, "do not show
// again"), five steps and the button bar. It shows the state of `assistent::Assistent` and
// forwards every click to it; what a click does lives there.

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "app/wizard/Assistent.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeWidget;
class QWidget;

namespace effekte {
class uscLakeFx;
}

namespace assistent {

class frmWizzard : public QDialog {
    Q_OBJECT
public:
    struct Dienste {
        std::function<void(const Uebergabe& daten)> StarteAlbumbau;
        // The folder chooser at a start folder: the chosen folder, "cancel" or "FREI".
        std::function<std::string(const std::string& start)> FrageOrdner;
        std::function<void()> Hilfe;
    };

    // `mitStartfeld`: shown by the start-up, on the start panel; else directly at step 1.
    frmWizzard(Dienste dienste, bool mitStartfeld, QWidget* eltern = nullptr);

    [[nodiscard]] Assistent& Logik() { return mLogik; }
    [[nodiscard]] QWidget* picStarter() const { return mPicStarter; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdFertig_Click();
    void cmdVerzeichnis_Click();
    void cmdAlbumVor_Click();
    void cmdAlbumZurueck_Click();
    void cmdSeiteHinzufuegen_Click();
    void cmdBildHinzufuegen_Click();
    void cmdBildLoeschen_Click();
    void CmdColor_Click();
    void cmdSuchenRahmentextur_Click();
    // Shows the step the logic stands on.
    void Seiten();
    // Every close but the finish: asks first when pages or pictures would be lost, and stays on "Nein".
    void reject() override;

private:
    void baueStartfeld();
    void baueSchritte();
    // Shows the step the logic has just set up, with its buttons `k`.
    void zeigeSchritt(const Schrittknoepfe& k);
    // `vorher`: what had the keys before the step changed.
    void zeigeSchrittknoepfe(const Schrittknoepfe& k, QWidget* vorher);
    void zeigeDesign();
    void zeigeSeitenbaum();
    void zeigeBilder();
    // The active picture's row, the delete button and the preview.
    void zeigeBildwahl();
    void zeigeVorschau();
    // The texture box and the preview; the slider steps redraw only the preview.
    void zeigeRahmen();
    void zeigeTexturfeld();
    void zeigeRahmenbild();
    void zeigeRahmenfelder();

    Dienste mDienste;
    Assistent mLogik;
    QWidget* mPicStarter = nullptr;
    effekte::uscLakeFx* mSee = nullptr;
    QCheckBox* mChkNichtMehr = nullptr;
    std::vector<QWidget*> mFrame2;
    QPushButton* mCmdZurueck = nullptr;
    QPushButton* mCmdWeiter = nullptr;
    QPushButton* mCmdAbbrechen = nullptr;
    QPushButton* mCmdFertig = nullptr;
    QLabel* mLblBeschreibung = nullptr;
    QLabel* mImage2 = nullptr;
    QPushButton* mCmdAlbumVor = nullptr;
    QPushButton* mCmdAlbumZurueck = nullptr;
    QTreeWidget* mTreeView1 = nullptr;
    QListWidget* mListView1 = nullptr;
    QPushButton* mCmdBildLoeschen = nullptr;
    QLabel* mImage3 = nullptr;
    QCheckBox* mChkVoransicht = nullptr;
    QRadioButton* mOptJa = nullptr;
    QRadioButton* mOptNein = nullptr;
    QWidget* mFrame3 = nullptr;
    QWidget* mFrame4 = nullptr;
    QWidget* mFrame5 = nullptr;
    QSlider* mSldDicke = nullptr;
    QSlider* mSldSchatten = nullptr;
    QSlider* mSldLicht = nullptr;
    QLineEdit* mTxtDicke = nullptr;
    QLineEdit* mTxtSchatten = nullptr;
    QLineEdit* mTxtLicht = nullptr;
    QLabel* mPicHintergrund = nullptr;
    QLabel* mImgRahmen = nullptr;
    QLabel* mLblVerzeichnis = nullptr;
};

}  // namespace assistent
