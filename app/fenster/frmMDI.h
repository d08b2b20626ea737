#pragma once
// The main window: menus in German or English with the recent albums, the toolbar addressed by
// index, the album explorer panel with its tree and system panel, the docking panel, the status
// strip and the page-window area. One instance per process (`frmMDI::Instanz`). Every handler is a
// plain public method named after the control and event, so tests call it without a screen; the
// album operations and the modal windows are services (`HauptfensterDienste`).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "album/Dialoge.h"
#include "album/Elemente.h"
#include "album/SeitenFenster.h"
#include "app/shell/Sprache.h"
#include "app/shell/Systemstatus.h"
#include "app/shell/Werkzeugleiste.h"
#include "app/wizard/Assistentdaten.h"
#include "ui/Schliessfrage.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QSizeGrip;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace werkzeuge {
class mdiTools;
}

namespace hauptfenster {

class Systempanel;

// Runs a function whenever the watched widget changes size (the panels' layouts).
class GroessenBeobachter : public QObject {
public:
    GroessenBeobachter(QWidget* ziel, std::function<void()> beiGroesse);
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<void()> mBeiGroesse;
};

struct HauptfensterDienste {
    // The album commands go on in `danach` once the copies of a save they run are in (at once when
    // nothing is copied): whether a new album was made, whether the album was opened, how the save
    // ended.
    std::function<void(std::function<void(bool neu)> danach)> AlbumNeu;
    std::function<void(const std::string& name, std::function<void(bool offen)> danach)> AlbumOeffnen;  // "" asks for the file
    std::function<void(bool speichernUnter, std::function<void(album::Speicherergebnis)> danach)> AlbumSpeichern;
    std::function<int16_t(int16_t pos, const std::string& name, bool nurDaten)> SeiteLaden;
    std::function<void(int16_t von, int16_t nach)> VerschiebeSeite;
    std::function<int16_t(const std::string& name)> NeueSeite;
    // The unsaved-files question: `Ja` save, `Nein` do not save, `Abbrechen` cancel or closed.
    std::function<album::Antwort()> FrageUngespeichert;
    std::function<void(bool an)> SetzePlaymode;
    std::function<std::optional<int32_t>(int32_t start)> Farbe;  // nothing when cancelled
    std::function<void()> ZeigeInfo;                             // the about box, modal
    std::function<void(album::Explorermodus)> Explorer;          // the picture explorer, modal
    std::function<void()> HTMLGenerieren;    // the page choice, then the web album export
    std::function<void()> HtmlAlbumForMail;  // the web album export for mailing, modeless
    std::function<void()> ZeigeGenerator;    // the special-pages dialog, once the album was saved
    // The options window, at one panel ("picVorlagen", "picSprache") or "" for the panel it shows.
    std::function<void(const std::string& panel, bool modal)> ZeigeOptionen;
    // The new-album wizard, modal; on the start panel when shown by the start-up.
    std::function<void(bool mitStartfeld)> Assistent;
    // Builds the album the wizard handed over (the wizard album-building timer's tick).
    std::function<void(const assistent::Uebergabe& daten)> BaueAssistentenAlbum;
    // The help at a topic ("Brisora Übersicht.htm").
    std::function<void(const std::string& thema)> Hilfe;
};

// The names of the services left empty. The main window takes only a full set: it refuses one
// with gaps (std::logic_error), so a service that is not wired fails at the first start, never
// later as a command that silently does nothing.
[[nodiscard]] std::vector<std::string> UngesetzteDienste(const HauptfensterDienste& dienste);

class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(HauptfensterDienste dienste, QWidget* eltern = nullptr);
    ~frmMDI() override;
    [[nodiscard]] static frmMDI* Instanz();

    // Life cycle. `status` shows the load's progress in the start-up window while it is there.
    void MDIForm_Load(const std::vector<std::string>& argumente, const std::function<void(const QString&)>& status = {},
                      const std::function<void()>& schliesseStartfenster = {});
    // Whether the start has the user's work already: the album or page named on the command line,
    // or the work a program ended by a signal had kept ("Ja" to "Ungespeicherte Änderungen"). The
    // start asks no more how to begin then.
    [[nodiscard]] bool StartMitArbeit() const { return mStartMitArbeit; }
    // The album's and every page's question (the close box, "Beenden", the session's end);
    // `danach(true)` keeps the program open. It runs once a save the answers asked for has copied
    // its files (at once when nothing is saved).
    void MDIForm_QueryUnload(std::function<void(bool bleibt)> danach);
    void MDIForm_Unload();

    // Menus.
    [[nodiscard]] QAction* Menue(const QString& steuerelement) const;
    [[nodiscard]] QMenu* Menueleiste(const QString& steuerelement) const;
    void Sprachumschaltung();
    void LadeLetzteDateien();
    void mnuNeuAlbum_Click();
    void mnuOeffneAlbum_Click();
    void mnuSpeicherAlbum_Click();
    void mnuSpeichernUnterAlbum_Click();
    void mnuFExit_Click();
    void mnuRecentFile_Click(int index);
    void mnuFNew_Click();
    void mnuFOpen_Click();
    void mnuAlbumExplorer_Click();
    void mnuBrisoraExplorer_Click();
    void mnuInfo_Click();
    void mnuHTMLGenerieren_Click();
    void mnuHtmlAlbumForMail_Click();
    // The help book of the chosen language at its overview; the page windows show this menu too.
    void Hilfe_Click();
    [[nodiscard]] const std::array<std::string, 11>& LetzteDateiPfade() const { return mLetzteDateiPfade; }

    // Toolbar, by index 1 … 25.
    [[nodiscard]] QAction* Knopf(int index) const;
    void Toolbar1_ButtonClick(int index);
    [[nodiscard]] QComboBox* CmbFonts() const { return mCmbFonts; }
    [[nodiscard]] QComboBox* CmbFontSize() const { return mCmbFontSize; }
    [[nodiscard]] QLabel* PicFontColor() const { return mPicFontColor; }  // the colour in its "farbe" property
    // The format bar shows a text style (the selected text's); the bar's own change events follow
    // and find the page's anchor locked.
    void ZeigeSchrift(const album::tSchrift& schrift);
    void CmbFonts_Click();
    void CmbFontSize_Click();

    // Album explorer.
    [[nodiscard]] QTreeWidget* AlbumExplorer() const { return mAlbumExplorer; }
    // Rebuilds the tree from the album record; the caption follows the album's name too.
    void AktualisiereAlbumExplorer();
    void ZeigeAlbumTitel();
    void WaehleExplorerKnoten(int index);
    [[nodiscard]] int GewaehlterKnoten() const;  // 1-based, 0 for none
    void AlbumExplorer_DblClick();
    void CheckExplorerMenu();
    // The label edit of the selected node; false refuses it (the label keeps its text).
    bool AlbumExplorer_AfterLabelEdit(QString& neuerText);
    void TbarAlbumExpl_ButtonClick(int knopf);
    [[nodiscard]] QAction* ExplorerKnopf(int knopf) const;  // 1 up, 2 down
    [[nodiscard]] QWidget* Picture1() const { return mPicture1; }
    void Picture1_Resize();
    void imgAexplorerXButton_Click();
    void lblSizeAexplorer_MouseDown(int cursorX);
    void lblSizeAexplorer_MouseMove(int cursorX);
    void lblSizeAexplorer_MouseUp();
    void lblRAM_Click();

    // The wizard's album building: the wizard's finish hands its data over and starts the one-shot
    // timer; its tick builds the album of that data.
    void StarteAssistentenAlbum(assistent::Uebergabe daten);
    [[nodiscard]] QTimer& TmrWizzard() { return mTmrWizzard; }
    void tmrWizzard_Timer();

    // The automatic page turn of play mode: the switch resets the count and runs (true) or stops
    // the one-second timer; each tick counts towards the active page's page-turn time and, once it
    // is reached, opens the next page (a positive time) or the previous one (a negative time).
    void Seitenweiterschaltung(bool an);
    [[nodiscard]] QTimer& TmrAnimation() { return mTmrAnimation; }
    void tmrAnimation_Timer();
    [[nodiscard]] int32_t WeiterschaltZaehler() const { return mWeiterschaltZaehler; }

    // Status strip and system panel.
    void tmrSystemstatus_Timer();
    bool PruefeRessourcen();
    void ZeigeFortschritt(const QString& text, int wert, int maximum);
    // The status text alone; painted at once at most a few times a second. A text longer than its
    // field reaches over the progress field, as far as the strip goes.
    void ZeigeStatus(const QString& text);
    void PicStatusbar_Resize();
    [[nodiscard]] QLabel* StatusText() const { return mLblStatus0; }
    [[nodiscard]] QProgressBar* Fortschritt() const { return mProgressBar1; }
    [[nodiscard]] Systempanel* frmSysinfo() const { return mSysinfo; }
    // The figures source; /proc/meminfo unless a test sets one.
    std::function<std::optional<shell::Speicherstatus>()> Speicherquelle;

    // Docking panel.
    [[nodiscard]] QWidget* picDocked() const { return mPicDocked; }
    void enableAll(bool an);
    [[nodiscard]] int MDIForm_DragOver(double x, double y) const;  // the zone
    void MDIForm_DragDrop(double x, double y);
    void imgDockedXButton_Click();
    void picDocked_Resize();
    // Where the tools go: the side (0 floating, at the screen point (x, y) when it is not 0).
    void PlatziereToolbar(int seite, int x = 0, int y = 0);
    [[nodiscard]] werkzeuge::mdiTools* Werkzeugfenster() const { return mWerkzeuge; }
    void mnuWerkzeug_Click();
    void lblDocked_DblClick();
    // The panel's drag by its title: pressing disables the window's other parts, releasing at a
    // screen point drops the panel there.
    void lblDocked_MouseDown();
    void lblDocked_MouseUp(const QPoint& bildschirm);
    // While the panel is dragged, the pointer shows the picture of the zone under it (a side, or
    // floating; a point off the client area drops nothing). The zone shown, -1 outside, or
    // nullopt while no drag runs.
    void lblDocked_MouseMove(const QPoint& bildschirm);
    [[nodiscard]] std::optional<int> DockZiehzone() const { return mDockZiehzone; }
    // A double click on the panel's body floats the tools, as one on its title does.
    void picDocked_DblClick();

    [[nodiscard]] QMdiArea* Arbeitsflaeche() const { return mMdi; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void baueMenues();
    void baueWerkzeugleiste();
    void baueExplorer();
    void baueStatusleiste();
    void zeichneStatusleiste();
    void baueDock();
    void baueWerkzeugfenster();
    void beendeDockZiehbild();
    void passeSchriftboxenAn();
    // Runs an album command, its commands greyed until it has gone on to its end (`fertig`).
    void albumbefehl(const std::function<void(std::function<void()> fertig)>& befehl);
    void setzeAlbumbefehle(bool frei);
    void schriftAendern();
    void setzeSchriftfarbe(int32_t farbe);
    void folgeAlbumtextfarbe();
    void setzeExplorerBreite(int twips);
    void layoutHaupt();
    void richteDockAus(int seite, int dicke);

    HauptfensterDienste mDienste;
    std::map<QString, QAction*> mMenues;
    std::map<QString, QMenu*> mMenueleisten;
    std::array<QAction*, 11> mRecentFile{};
    std::array<std::string, 11> mLetzteDateiPfade;
    QToolBar* mToolbar1 = nullptr;
    std::array<QAction*, shell::kKnopfAnzahl> mKnoepfe{};
    QComboBox* mCmbFonts = nullptr;
    QComboBox* mCmbFontSize = nullptr;
    QLabel* mPicFontColor = nullptr;
    std::optional<int32_t> mAlbumtextfarbe;  // the album's normal text colour the bar last took
    QWidget* mPicture1 = nullptr;
    QLabel* mLblAExplorer = nullptr;
    QWidget* mImgAexplorerXButton = nullptr;
    QToolBar* mTbarAlbumExpl = nullptr;
    QTreeWidget* mAlbumExplorer = nullptr;
    Systempanel* mSysinfo = nullptr;
    QWidget* mLblSizeAexplorer = nullptr;
    int mExplorerBreiteTwips = 3000;  // wider than the old design: names here are set larger
    int mSizerStartX = 0, mSizerStartBreite = 0;
    QWidget* mPicStatusbar = nullptr;
    QLabel* mLblStatus0 = nullptr;
    QLabel* mLblStatus1 = nullptr;
    QProgressBar* mProgressBar1 = nullptr;
    QElapsedTimer mStatusGezeichnet;  // when status and progress were last painted at once
    bool mStatusUeberFortschritt = false;  // the status text alone (no progress) may reach over the bar
    QSizeGrip* mPicStatusEcke = nullptr;
    QWidget* mPicDocked = nullptr;
    QLabel* mLblDocked = nullptr;
    QWidget* mLine1 = nullptr;  // white
    QWidget* mLine2 = nullptr;  // grey
    QWidget* mImgDockedXButton = nullptr;
    int mDockAusrichtung = 0;
    QBoxLayout* mSpalte = nullptr;  // panel, explorer and pages, status strip
    QBoxLayout* mZeile = nullptr;   // explorer and pages
    werkzeuge::mdiTools* mWerkzeuge = nullptr;
    QPoint mDockZugStart;  // where the panel's drag began; null while none runs
    std::optional<int> mDockZiehzone;
    QMdiArea* mMdi = nullptr;
    QTimer mTmrSystemstatus;
    // The album explorer's template node texts; empty until the first language switch.
    shell::Knotentexte mKnotentexte;
    QTimer mTmrWizzard;
    assistent::Uebergabe mAssistentenAlbum;  // what the wizard's finish handed to the building
    QTimer mTmrAnimation;
    int32_t mWeiterschaltZaehler = 0;
    shell::Systemanzeige mAnzeige;
    bool mEntladen = false;
    // Reads the record of running work (`album::LaufendeArbeiten`) while the window lives.
    std::shared_ptr<void> mArbeitsbeobachter;
    bool mStartMitArbeit = false;
    // A close waits for the save its question asked for; once answered, the close goes through.
    ui::Schliessfrage mSchliessfrage;
    bool mSchliessenFrei = false;
};

}  // namespace hauptfenster
