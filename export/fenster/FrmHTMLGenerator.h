#pragma once
// The export window: a busy bar, the file being written and "Abbrechen", over the export run: the
// run's progress window. The window only drives the run's steps (its timer the first, each step
// the next as it ends) and shows its status and the run's messages after every step; all decisions are the run's, and its work is done away from the
// window's thread, so the window answers meanwhile, and in the mail run the program with it.
// However the run ends (through, "Abbrechen", Escape, the window closed) the window stays, its
// "Abbrechen" greyed, until the step under way has stopped and the run's end is done (within half
// a second of a stop); then it closes and the run's closing notice is shown.
// The web run holds the program's input while it goes, as a job's progress window does
// (`ui::Eingabesperre`): Escape in any window it holds stops it as "Abbrechen" does; the mail run
// leaves the program usable. A main window closed during either run is answered as during a job,
// also while the run asks for its folder (the choice is cancelled): the run stops as "Abbrechen"
// stops it, the window shows until it has ended, and then the main window closes, without the
// closing notice. The run is in the record of running work (`album::LaufendeArbeiten`) once its
// folder is chosen; stopped through the record, the window stops it as the main window's close does.

#include <memory>
#include <optional>

#include <QDialog>
#include <QPointer>

#include "export/Exportlauf.h"
#include "ui/Eingabesperre.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace exportui {

class FrmHTMLGenerator : public QDialog {
    Q_OBJECT
public:
    FrmHTMLGenerator(bool makeItForMail, webexport::Exportquelle quelle, webexport::Exportdienste dienste,
                     QWidget* eltern = nullptr);
    ~FrmHTMLGenerator() override;

    // Asks for the folder and starts the step timer for the first step (or closes at its first
    // tick after a cancel).
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void Abbrechen_Click();
    // Asks the run to end (once); the window closes when it has.
    void Form_Unload();

    [[nodiscard]] webexport::Exportlauf& Lauf() { return *mLauf; }
    [[nodiscard]] QTimer* Timer2() const { return mTimer2; }
    // Whether the run has ended, its end's work done.
    [[nodiscard]] bool Beendet() const { return mBeendet; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The main window `haupt` was asked to close during the run: the run stops, and the main
    // window closes once it has ended.
    void schliesseNachDemLauf(QWidget& haupt);
    // After a tick or a step that ended: the next step at once, or the window's end.
    void weiter(int naechster);

    std::unique_ptr<webexport::Exportlauf> mLauf;
    QLabel* Label1;
    QLabel* LblStatus;
    QProgressBar* ProgressBar1;
    QTimer* mTimer1;
    QTimer* mTimer2;
    QPushButton* mAbbrechen;
    bool mLaedt = false;  // the load asks for the folder
    bool mEntladen = false;
    bool mBeendet = false;
    bool mZu = false;
    bool mMeldungZeigen = false;  // the run was going when it was ended: its notice follows
    QPointer<QWidget> mZuSchliessen;      // the main window that closes once the run has ended
    std::optional<ui::Eingabesperre> mSperre;  // the web run's hold on the program's input
};

}  // namespace exportui
