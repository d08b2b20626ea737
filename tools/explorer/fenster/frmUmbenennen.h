#pragma once
// The explorer's two rename dialogs over the rename rules: `frmUmbenennen` gives the one selected
// file a typed name, `frmUmbenennenMulti` renames every selected file by search and replace. Both
// work in the explorer's current folder and list it again when they are done.

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace explorer {

class FrmBildviewer;

class frmUmbenennen : public QDialog {
    Q_OBJECT
public:
    explicit frmUmbenennen(FrmBildviewer& explorer);
    void cmdOK_Click();
    void cmdAbbrechen_Click();

    QLineEdit* Text1 = nullptr;

private:
    FrmBildviewer& mExplorer;
    std::string mListenname;
};

class frmUmbenennenMulti : public QDialog {
    Q_OBJECT
public:
    explicit frmUmbenennenMulti(FrmBildviewer& explorer);
    void cmdOK_Click();
    void cmdAbbrechen_Click();

    QComboBox* cmbSuchenNach = nullptr;
    QComboBox* cmbErsetztenDurch = nullptr;
    QCheckBox* chkKleinschreibung = nullptr;
    QCheckBox* chkGrossKlein = nullptr;

private:
    FrmBildviewer& mExplorer;
};

}  // namespace explorer
