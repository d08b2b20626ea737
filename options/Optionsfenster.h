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

    void cmdOK_Click();
    void cmdTotalOK_Click();
    void cmdAbbrechen_Click();
    void cmdSpeicherOptimieren_Click();

protected:
    // Escape closes nothing: only the buttons and the close box end the dialog.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QWidget* BauePanel(const std::vector<std::vector<std::string>>& zeilen);
    QWidget* BaueSteuerung(const std::string& name);

    Optionsmodell mModell;
    std::vector<std::string> mSchriftarten;
    QTreeWidget* mBaum = nullptr;
    QStackedWidget* mPanels = nullptr;
    QWidget* mLeer = nullptr;
    std::map<std::string, QWidget*> mPanelWidgets;
    std::map<std::string, QWidget*> mSteuerungen;
    bool mAktualisiert = false;
};

}  // namespace options
