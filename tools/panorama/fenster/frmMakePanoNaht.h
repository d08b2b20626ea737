#pragma once
// The seam editor window: a tool bar (cancel, finish, the X and Y rows with their nudge buttons,
// "<" and the stored values) over the canvas on which the right picture is dragged. The logic and
// the canvas are the engine's `panowerk::Nahteditor`; the window shows them and forwards events to
// the handlers below, which tests call directly.

#include <memory>
#include <optional>

#include <QDialog>
#include <QTimer>

#include "tools/panorama/Nahteditor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace panofenster {

class Leinwandbox;

class frmMakePanoNaht : public QDialog {
    Q_OBJECT
public:
    explicit frmMakePanoNaht(std::unique_ptr<panowerk::Nahteditor> editor, QWidget* eltern = nullptr);
    ~frmMakePanoNaht() override;

    [[nodiscard]] panowerk::Nahteditor& Editor() { return *mEditor; }
    // The choice after finishing; nothing after a cancel or a close.
    [[nodiscard]] const std::optional<panowerk::Nahtwahl>& Wahl() const { return mWahl; }

    void Timer1_Timer();
    void cmdFertig_Click();
    void cmdAbbrechen_Click();
    void cmdXMinus_Click();
    void cmdXPlus_Click();
    void cmdYMinus_Click();
    void cmdYPlus_Click();
    void cmdUebernehmeAlt_Click();
    void Picture1_MouseDown(float x, float y);
    void Picture1_MouseMove(float x, float y);
    void Picture1_MouseUp();
    void Form_Resize();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void zeige();

    std::unique_ptr<panowerk::Nahteditor> mEditor;
    std::optional<panowerk::Nahtwahl> mWahl;
    QTimer mTimer1;
    QPushButton* mCmdBack = nullptr;
    QWidget* mLeiste = nullptr;
    Leinwandbox* mPicture1 = nullptr;
    QLineEdit* mTxtX = nullptr;
    QLineEdit* mTxtY = nullptr;
    QLabel* mLblXAlt = nullptr;
    QLabel* mLblYAlt = nullptr;
};

}  // namespace panofenster
