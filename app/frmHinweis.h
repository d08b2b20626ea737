#pragma once
// `frmHinweis`: the modal notice window. The caller puts the notice number into `lblHinwnummer`
// and the text into `lblHinweistext`; OK writes the check box into the notice flag of that number
// in the options record and closes the window. The handlers are plain methods that tests call
// without showing the window. `Hinweisfenster` shows it for the core's notice requests.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "imaging/Hinweis.h"

class frmHinweis : public QDialog {
public:
    explicit frmHinweis(QWidget* eltern = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void Label1_Click();

    QCheckBox* chkNichtMehr;
    QPushButton* cmdOK;
    QLabel* lblHinwnummer;
    QLabel* lblHinweistext;
    QLabel* Label1;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// The notice service of the program: shows `frmHinweis` modally.
class Hinweisfenster : public imaging::IHinweisdienst {
public:
    void ZeigeHinweis(int nummer, const std::string& text) override;
};
