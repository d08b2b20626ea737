#pragma once
// The print sheet window "Drucken": the preview of the printable area with the pictures of the
// print list, their placement fields, the arrangement and centring, the printer and its dialog,
// and the print templates. Its behaviour is the sheet's (`Druckblatt`); this class lays out the
// widgets, shows the sheet's state and forwards the events.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "tools/print/Druckblatt.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace druck {

class Vorschaubox;

class frmDruckenMulti : public QDialog {
    Q_OBJECT
public:
    frmDruckenMulti(IDrucker& drucker, QWidget* eltern = nullptr);

    // Loads the pictures of the list (full paths) beside the window and returns at once; `danach`
    // gets false (after a message) when none can be read or the user stopped the read.
    void Form_Load(const std::vector<std::string>& liste, std::function<void(bool geladen)> danach);
    // Shows the state of the sheet: printer name, fields, check boxes, the preview.
    void Zeige();

    [[nodiscard]] Druckblatt& blatt() { return mBlatt; }
    [[nodiscard]] Vorschaubox& Picture1() { return *mPicture1; }
    [[nodiscard]] QLineEdit& Feldbox(Feld feld) const { return *mFelder[static_cast<size_t>(feld)]; }
    [[nodiscard]] const QTimer& Timer2() const { return mTimer2; }
    // The apply timer fired: the typed placement reaches the preview.
    void Timer2_Timer();

    // Shows the window modally for the pictures (full paths), as the explorer and the picture dialog do,
    // once they are read beside the window, and returns at once; `zeige` shows it (tests look at
    // the loaded window instead of running it), default exec().
    static void Oeffne(IDrucker& drucker, const std::vector<std::string>& liste, QWidget* eltern = nullptr,
                       const std::function<void(QDialog&)>& zeige = {});

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void setzeTexte();
    QLabel* beschriftung(const char* text, int x, int y, int breite);
    // A placement field's row: caption, field, its four step buttons and an optional unit.
    QLabel* feldzeile(QWidget* panel, Feld feld, int y, const char* einheit);
    // Sizes the captions' column, the step buttons and the command row by the font, so every
    // caption shows whole in either language; the design's sizes are the least.
    void richteNachSchriftAus();
    // The buttons beside and under the right-hand panels, from the panels' left edge and the
    // bottom row's top.
    void platziereKnoepfe(int rechts, int unten);
    // Runs a handler of the sheet, then follows the apply timer and shows the new state.
    void fuehreAus(const std::function<void()>& handler);

    Druckblatt mBlatt;
    Vorschaubox* mPicture1;
    QLabel* Label1;
    QLabel* lblAktiverDrucker;
    QLabel* Label6;
    QPushButton* cmdDruckerEigenschaften;
    QPushButton* cmdNeuBerechnen;
    QPushButton* cmdZentrieren;
    QPushButton* cmdRandlos;
    QPushButton* cmdDrehen;
    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape3;
    QFrame* Shape4;
    QCheckBox* chkAllBilerMitNehmen;
    QCheckBox* chkVerzerrungZulassen;
    QCheckBox* chkAlleBilderGleicheGroesse;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label13;
    QLabel* Label14;
    std::array<QLineEdit*, kFelder> mFelder{};  // txtOben … txtHöheZoom, in the order of `Feld`
    struct Feldzeile {
        QLabel* beschriftung;
        QLineEdit* feld;
        std::vector<QPushButton*> knoepfe;
        QLabel* einheit;  // nullptr without a unit
    };
    std::vector<Feldzeile> mZeilen;
    QPushButton* cmdSave;
    QPushButton* cmdLoad;
    QPushButton* cmdDrucken;
    QPushButton* cmdVorschau;
    QPushButton* cmdAbbrechen;
    QTimer mTimer2;
};

}  // namespace druck
