#pragma once
// The options window: a thin Qt face over `Optionsmodell`. Every user action goes to a model
// handler, then `Aktualisiere` shows the model's state again. Colour and font choices go through the
// registered dialog service.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialog>

#include "options/Optionsmodell.h"
#include "options/vorlagen/Vorlagenbefehle.h"

class QKeyEvent;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QWidget;

namespace options {

class Optionsfenster : public QDialog {
public:
    // Builds the window and runs the load; the fill follows on the first timer tick (or a direct
    // call of `Timer1_Timer`). `schriftarten` is the program's font list.
    explicit Optionsfenster(std::vector<std::string> schriftarten, QWidget* eltern = nullptr);

    [[nodiscard]] Optionsmodell& modell() { return mModell; }
    void Timer1_Timer();
    // Shows the model's state: values, enabled states, captions, panel.
    void Aktualisiere();
    // Called after an apply with what the windows around the dialog still have to do.
    std::function<void(const Uebernahmefolgen&)> nachUebernahme;
    // The memory optimisation of the start panel; its button stays disabled while none is given.
    std::function<void()> speicherOptimieren;
    // The main window's status text and progress bar (value, maximum; -1 leaves it) for the
    // template save.
    std::function<void(const std::string& text, int wert, int maximum)> zeigeFortschritt;
    // Switches play mode off when it is on, before a template is loaded.
    std::function<void()> spielmodusAus;

    void cmdOK_Click();
    void cmdTotalOK_Click();
    void cmdAbbrechen_Click();
    void cmdSpeicherOptimieren_Click();
    // The template panel: the standard template applies the dialog first and leaves it open; a new
    // template and a load close the dialog first, so its unapplied changes are not part of them;
    // export and import leave it open, greyed while one of them runs beside the window.
    void cmdNeuerStandard_Click();
    void cmdNeueVorlage_Click();
    void cmdVorlageLaden_Click();
    void cmdVorlageExport_Click();
    void cmdVorlageImport_Click();

protected:
    // Escape closes nothing: only the buttons and the close box end the dialog.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QWidget* BauePanel(const std::vector<std::vector<std::string>>& zeilen);
    // An export or import begins: both are greyed until `vorlagenbefehlEnde` has run.
    void beginneVorlagenbefehl();
    [[nodiscard]] vorlagen::Befehlsende vorlagenbefehlEnde();
    QWidget* BaueSteuerung(const std::string& name);

    Optionsmodell mModell;
    std::vector<std::string> mSchriftarten;
    QTreeWidget* mBaum = nullptr;
    QStackedWidget* mPanels = nullptr;
    QWidget* mLeer = nullptr;
    std::map<std::string, QWidget*> mPanelWidgets;
    std::map<std::string, QWidget*> mSteuerungen;
    bool mAktualisiert = false;
    bool mVorlagenbefehl = false;  // a template export or import runs
};

}  // namespace options
