#pragma once
// `frmHinweis`: the modal notice window. The caller puts the notice number into `lblHinwnummer`
// and the text into `lblHinweistext` (`FuelleHinweis` does both); OK writes the check box into
// the notice flag of that number in the options record and closes the window, the title-bar
// close box writes nothing. While the window is open the application's pointer is taken away, so
// each control shows its own, and given back when it closes. The handlers are plain methods that
// tests call without showing the window. The program's dialog service (`Programmdialoge`) shows it.

#include <string>
#include <vector>

#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frmHinweis : public QDialog {
public:
    explicit frmHinweis(QWidget* eltern = nullptr);
    ~frmHinweis() override;

    void Form_Load();
    void Form_Unload();
    void cmdOK_Click();
    void Label1_Click();

    QCheckBox* chkNichtMehr;
    QPushButton* cmdOK;
    QLabel* lblHinwnummer;
    QLabel* lblHinweistext;
    QLabel* Label1;

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The application's pointers taken away at load, the top one first; given back at unload.
    std::vector<QCursor> mZeiger;
    bool mGeladen = false;
};

// Puts notice `nummer` and its text into the window's labels. A carriage return (alone or before
// a line feed) starts a new line, as the notice texts are written.
void FuelleHinweis(frmHinweis& fenster, int nummer, const std::string& text);
