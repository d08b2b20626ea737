#pragma once
// The panorama wizard window: the source strip on top, three step tabs ("1.Erstellen",
// "2.Bearbeiten", "3.Speichern") over their panels, the result box with its scroll bar, and the
// status strip. All state and every decision live in the engine (`panowerk::Panoramamacher`,
// `panowerk::Streifen`); the window shows them and forwards its events to the handlers below,
// which tests call directly. While a run is under way the commands that start one are disabled,
// and a close request waits for the run to end.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "album/Meldungsstil.h"
#include "tools/panorama/Nahteditor.h"
#include "tools/panorama/Panoramamacher.h"
#include "tools/panorama/Streifen.h"
#include "tools/panorama/fenster/Vollbildansicht.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace anwahl {
class Anwahlgruppe;
}

namespace panofenster {

class Streifenbox;
class frmMakePanoNaht;
class Ergebnisbox;

class frmMakePano : public QDialog {
    Q_OBJECT
public:
    // `programmpfad` ends with '/'; `startordner` is where the save dialog opens.
    frmMakePano(const std::string& programmpfad, std::vector<std::string> bilder, std::string startordner,
                QWidget* eltern = nullptr);
    ~frmMakePano() override;

    [[nodiscard]] panowerk::Panoramamacher& Macher() { return *mMacher; }
    [[nodiscard]] panowerk::Streifen& StreifenZustand() { return mStreifen; }

    // Shows the seam editor modally and gives its choice; tests put a scripted one here.
    std::function<std::optional<panowerk::Nahtwahl>(frmMakePanoNaht&)> ZeigeNahteditor;
    // Shows the full-screen view modally; tests put a recording one here.
    std::function<void(const Vollbildauftrag&)> ZeigeVollbild = ZeigeImVollbild;

    // ---- Handlers ---------------------------------------------------------------------------
    void Timer1_Timer();  // the import, once, 500 ms after the window is shown
    void cmdSchritt_Click(int schritt);
    void cmdUeberl_Click();
    void cmdNeuZeichnen_Click();
    void cmdNaehte_Click();     // the seam buttons on or off
    void cmdNaht_Click(int i);  // seam i in the seam editor
    void cmdSpeichern_Click();
    // "Anmation": the result box's picture in the full-screen view, wrapping around, the view as
    // high as the box.
    void cmdAnimate_Click();
    void chkZuschneiden_Click();
    void tmrAnimateCut_Timer();
    // The crop frame's handles; X and Y are the mouse position on handle Index, from which the
    // cursor's screen position is taken (the handle may have moved under a resting mouse).
    void Fokus_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Fokus_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Fokus_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Opt360_Click();
    void optPanoNormal_Click();
    void Label3_Click();               // selects the normal panorama
    void lblPano360_Click();           // selects the 360° panorama
    void lblErgebnisAnzeigen_Click();  // ticks or clears "Ergebnis anzeigen"
    void HScroll1_Change();
    void HScroll2_Change();
    void Picture4_MouseDown(int shift, float x);
    void Picture4_MouseMove(float x);
    void Picture4_MouseUp();
    void Form_Resize();

    // ---- What tests read --------------------------------------------------------------------
    [[nodiscard]] bool Ungleich() const;          // the unequal-size message shows instead of the result
    [[nodiscard]] bool SchrittFrei(int schritt) const;
    [[nodiscard]] int AktuellerSchritt() const { return mSchritt; }
    [[nodiscard]] QString Status() const;
    [[nodiscard]] QImage StreifenBild() const;    // the strip as drawn
    [[nodiscard]] const std::string& GespeichertePfad() const { return mGespeichert; }
    [[nodiscard]] const std::string& Startordner() const { return mStartordner; }  // where saving starts
    [[nodiscard]] const std::vector<QPushButton*>& Nahtknoepfe() const { return mCmdNaht; }
    [[nodiscard]] anwahl::Anwahlgruppe& Fokus() const { return *mFokus; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void baue();
    void setzeTexte();
    void zeigeZustand();
    void beschaeftigt(bool an);
    void StreifenZeichnen();
    void melde(const std::string& text, album::Stil stil);
    void nachLauf(const panowerk::Laufbericht& bericht);
    // Runs `lauf` on the maker as a job beside the window, saying the text; `danach` gets its
    // report on the window's thread. The commands are greyed meanwhile.
    void starteLauf(std::function<panowerk::Laufbericht(panowerk::Panoramamacher&)> lauf,
                    std::function<void(const panowerk::Laufbericht&)> danach,
                    const char* deutsch = "Das Panorama wird zusammengesetzt ...",
                    const char* englisch = "Joining the panorama ...");
    void entferneNaehte();
    void legeNaehte();
    void passeHoeheAn(int unten);  // the window height after the layout, `unten` the scroll bar's bottom
    void stelleGriffe();  // the handles where the crop frame has them, shown while it shows
    [[nodiscard]] QPoint cursorUeber(int Index, float X, float Y) const;

    std::unique_ptr<panowerk::Panoramamacher> mMacher;
    panowerk::Streifen mStreifen;
    std::string mStartordner;
    std::string mGespeichert;
    std::string mLetzteGlaettung = "20";
    bool mImportiert = false;
    bool mUngleich = false;
    // The strip's pictures: the working copies as the import left them, read once beside the
    // window after it, by source; a copy that could not be read is missing.
    std::map<std::string, QImage> mStreifenbilder;
    bool mSchliessenNachLauf = false;
    // A job works on the maker (the import, a run, a seam's read, the save): the window leaves the
    // maker alone and refuses every command that would start another.
    bool mImJob = false;
    bool mHoeheSetzen = false;
    int mSchritt = 1;

    QTimer mTimer1;
    QTimer mTmrAnimateCut;
    Streifenbox* mPicture4 = nullptr;
    QScrollBar* mHScroll1 = nullptr;
    QPushButton* mCmdSchritt[3] = {};
    QPushButton* mCmdHintergrund = nullptr;
    QWidget* mPicSchritt[3] = {};
    QWidget* mShape1 = nullptr;
    QWidget* mRahmen3 = nullptr;  // clips the result box, which scrolls inside it
    Ergebnisbox* mPicture3 = nullptr;
    QScrollBar* mHScroll2 = nullptr;
    QLabel* mLblUngleich = nullptr;
    QWidget* mPicStatus = nullptr;
    QLabel* mLblStatus = nullptr;
    QProgressBar* mProgressBar1 = nullptr;
    QLabel* mLabel1 = nullptr;
    QLineEdit* mTxtSmoth = nullptr;
    QRadioButton* mOpt360 = nullptr;
    QLabel* mLblPano360 = nullptr;
    QRadioButton* mOptPanoNormal = nullptr;
    QLabel* mLabel3 = nullptr;
    QPushButton* mCmdUeberl = nullptr;
    QPushButton* mCmdAnimate = nullptr;
    QPushButton* mCmdNaehte = nullptr;
    QPushButton* mCmdNeuZeichnen = nullptr;
    QPushButton* mChkZuschneiden = nullptr;
    QPushButton* mChkAuffuellen = nullptr;
    QPushButton* mCmdSpeichern = nullptr;
    QCheckBox* mChkErgebnisAnzeigen = nullptr;
    std::vector<QPushButton*> mCmdNaht;
    anwahl::Anwahlgruppe* mFokus = nullptr;  // the crop frame's nine handles, in the result box
    QLabel* mLblErgebnisAnzeigen = nullptr;
};

}  // namespace panofenster
