#pragma once
// The AVI maker window "Brisora Videos erstellen": a wait panel while the explorer's selection is
// converted, the frame list with a preview of the bitmap last added or written, the frame rate,
// and the commands to add a bitmap, empty the list and write the video. Its behaviour is the AVI
// maker's (`AviMacher`); this class lays out the widgets, shows the maker's state and forwards
// the events. The conversion starts 500 ms after the window is first shown.

#include <string>
#include <vector>

#include <QDialog>

#include "tools/print/AviMacher.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

namespace druck {

class frmAVImaker : public QDialog {
    Q_OBJECT
public:
    // `ordner` and `eintraege`: the explorer's current folder and its thumbnail list.
    frmAVImaker(std::string ordner, std::vector<Explorereintrag> eintraege, QWidget* eltern = nullptr);

    // The conversion (the one-shot timer's tick).
    void Timer1_Timer();
    // Shows the maker's state: list, preview, status, buttons.
    void Zeige();
    [[nodiscard]] AviMacher& macher() { return mMacher; }
    [[nodiscard]] const std::string& Ordner() const { return mOrdner; }
    [[nodiscard]] const std::vector<Explorereintrag>& Eintraege() const { return mEintraege; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    AviMacher mMacher;
    std::string mOrdner;
    std::vector<Explorereintrag> mEintraege;
    bool mGestartet = false;
    QWidget* Picture1;
    QLabel* Label1;
    QProgressBar* Shape2;
    QListWidget* lstDIBList;
    QLabel* imgPreview;
    QLabel* lblfps;
    QLineEdit* txtFPS;
    QPushButton* cmdFileOpen;
    QPushButton* cmdClearList;
    QPushButton* cmdWriteAVI;
    QLabel* lblStatus;
    std::vector<std::string> mListe;  // the list as shown
    std::string mGezeigt;              // the path in the preview
};

}  // namespace druck
