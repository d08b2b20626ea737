#pragma once
// The special-pages dialog: a box for each generated page (front cover, back cover, picture
// index, table of contents with its place at the start or the end, search page), each with a
// bold label that toggles it; OK runs the chosen generators (`ErzeugeSpezialseiten`) and closes
// the dialog once they are done (the picture index's thumbnails are made beside the window),
// Cancel closes it. Every open starts from the design states (all ticked, at the start).

#include <functional>

#include <QDialog>

#include "export/Spezialseitenwahl.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace exportui {

class FrmGenerator : public QDialog {
    Q_OBJECT
public:
    struct Dienste {
        std::function<void()> PlaymodeAus;  // play mode off, when it is on
        std::function<void()> Hilfe;        // the help topic "Spezialseiten generieren.htm"
        webexport::Generatoraufrufe Generatoren;
        webexport::Generatordienste GeneratorDienste;  // what the generators need of the windows
    };

    explicit FrmGenerator(Dienste dienste, QWidget* eltern = nullptr);

    void Form_Load();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void ChkInhalt_Click();
    void OK_Click();
    void Abbrechen_Click();
    void cmdHilfe_Click();

    // The choice the boxes show now.
    [[nodiscard]] webexport::Spezialseitenwahl Wahl() const;

    [[nodiscard]] QCheckBox* ChkInhalt() const { return mInhalt; }
    [[nodiscard]] QRadioButton* OptInhalt(int index) const { return index == 1 ? mAnfang : mEnde; }

private:
    Dienste mDienste;
    QCheckBox* mVorne;
    QCheckBox* mHinten;
    QCheckBox* mIndex;
    QCheckBox* mInhalt;
    QCheckBox* mSuche;
    QRadioButton* mAnfang;  // OptInhalt(1)
    QRadioButton* mEnde;    // OptInhalt(0)
};

}  // namespace exportui
