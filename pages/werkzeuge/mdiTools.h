#pragma once
// The page tools window `mdiTools`: a small borderless tool window owned by the main window, with
// its title `lblDocked`, its close picture `imgDockedXButton` and the toolbar `tbrToolBar`. The
// toolbar floats in this window or sits in the main window's docking panel on one of its four
// sides; the docking state lives in the options (`WerkzeugOffen`, `WerkzeugSchwebend`,
// `WerkzeugLinks`, `WerkzeugOben` in twips, `WerkzeugSeite`), so it outlasts the program. Handlers
// are plain public methods that tests call without a screen.

#include <functional>
#include <optional>

#include <QPoint>
#include <QWidget>

#include "pages/werkzeuge/Knopfleiste.h"
#include "pages/Werkzeugziel.h"

class QLabel;
class QToolButton;

namespace werkzeuge {

// Makes `besitzer` the owner of the window `fenster`: it stays above its owner and goes with it.
void SetzeBesitzer(QWidget& fenster, QWidget* besitzer);

class mdiTools : public QWidget {
public:
    // `panel` is the main window's docking panel; `richtePanelAus(seite, dicke)` puts it on the
    // side (1 top, 2 bottom, 3 left, 4 right), `dicke` pixels high or wide.
    mdiTools(QWidget* hauptfenster, QWidget* panel, std::function<void(int seite, int dicke)> richtePanelAus);

    [[nodiscard]] Knopfleiste* tbrToolBar() const { return mToolbar; }
    [[nodiscard]] QLabel* lblDocked() const { return mLblDocked; }
    [[nodiscard]] QToolButton* imgDockedXButton() const { return mImgDockedXButton; }
    [[nodiscard]] bool Geladen() const { return mGeladen; }

    // Load (when not loaded) and unload. Loading marks the tools open and puts the window at the
    // stored place; unloading hides it and marks the tools closed.
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void imgDockedXButton_Click();
    void lblDocked_DblClick();
    // A press on the title, then the pointer moved with the button held (screen points): past the
    // drag distance the window moves with the pointer (`Systemzug`); the place is stored as it
    // moves. A click, and so a double click, moves nothing: the double click that docks the window
    // is never taken for the start of a move.
    void lblDocked_MouseDown(const QPoint& bildschirm);
    void lblDocked_MouseMove(const QPoint& bildschirm);
    void lblDocked_MouseUp();
    void tbrToolBar_ButtonClick(int index);

    // Docks the toolbar on side 1 … 4 of the main window, or floats it in this window (any other
    // side) with its top-left corner 17 and 13 pixels before the screen point (x, y); a coordinate
    // of 0 keeps the window's.
    void PlatziereToolbar(int seite, int x = 0, int y = 0);
    // Hides this window and docks the toolbar into the panel on the side.
    void ToolbarInFenster(int seite);
    // The main window changed size: open tools come back, docked on their side or floating.
    void HauptfensterGroesse();
    // The grid buttons show the grid options.
    void SynchronisiereRaster();
    // The order buttons (7 … 10) and the alignment buttons (13 … 20) work on the selected elements:
    // all off while nothing is selected (0), as when the tools open; the order buttons on for any
    // selection, aligning (13 … 18) from two elements, spreading (19, 20) from three.
    void SetzeAuswahlknoepfe(int anzahl);
    // The close image's tip in the language the options name (the tools' own tips stay German).
    void Sprachumschaltung();

    // The page that receives the order and alignment commands; by default the active page window.
    std::function<seiten::Werkzeugziel*()> Ziel = AktivesWerkzeugziel;
    // Hands the window to the window system, which moves it with the pointer (set by the
    // constructor).
    std::function<void()> Systemzug;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void setzeToolbarInsFenster();
    [[nodiscard]] QSize fenstergroesse() const;

    std::optional<QPoint> mZugStart;  // where the title was pressed, until it is let go or dragged
    QWidget* mPanel;
    std::function<void(int, int)> mRichtePanelAus;
    Knopfleiste* mToolbar = nullptr;
    QLabel* mLblDocked = nullptr;
    QToolButton* mImgDockedXButton = nullptr;
    bool mGeladen = false;
};

}  // namespace werkzeuge
