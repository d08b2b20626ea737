#pragma once
// The export window: a busy bar, the file being written and "Abbrechen", over the export run. The
// window only drives the run's step timer and shows its status and the run's messages after every
// step; all decisions are the run's. However the run ends (through, "Abbrechen", Escape, the
// window closed) the run's closing notice is shown once the window has closed.

#include <memory>

#include <QDialog>

#include "export/Exportlauf.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace exportui {

class FrmHTMLGenerator : public QDialog {
    Q_OBJECT
public:
    FrmHTMLGenerator(bool makeItForMail, webexport::Exportquelle quelle, webexport::Exportdienste dienste,
                     QWidget* eltern = nullptr);
    ~FrmHTMLGenerator() override;

    // Asks for the folder and starts the step timer (or closes at its first tick after a cancel).
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void Abbrechen_Click();
    void Form_Unload();

    [[nodiscard]] webexport::Exportlauf& Lauf() { return *mLauf; }
    [[nodiscard]] QTimer* Timer2() const { return mTimer2; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    std::unique_ptr<webexport::Exportlauf> mLauf;
    QLabel* Label1;
    QLabel* LblStatus;
    QProgressBar* ProgressBar1;
    QTimer* mTimer1;
    QTimer* mTimer2;
    bool mEntladen = false;
};

}  // namespace exportui
