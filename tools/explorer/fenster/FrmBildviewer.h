#pragma once
// `FrmBildviewer`: the picture explorer window, thin over the explorer's engines. One default
// instance serves the main window, the picture chooser, the template catalogue chooser and the
// explorer start mode; closing hides it with its state unless the program was started as the
// explorer or an unload was asked for.
//
// The handlers carry the classic names and are plain methods: tests call them offscreen, the Qt
// signals only forward. List items are numbered from 1 in the list's current order.
//
// Thumbnails: a drawing run paints frames, captions and the fresh cached thumbnails at once; the
// missing ones of the visible cells (and the row below) are made afterwards on worker threads,
// visible ones first, and painted as each comes in. Scrolling or changing the folder replaces the
// waiting work; the window thread reads no picture but the small cached ones.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildlesung.h"
#include "imaging/JpegSchreiber.h"
#include "platform/Bildgroesse.h"
#include "tools/explorer/Dateiablage.h"
#include "tools/explorer/Explorerdaten.h"
#include "tools/explorer/Fensterregeln.h"
#include "tools/explorer/Medienvorschau.h"
#include "tools/explorer/Raster.h"
#include "tools/explorer/Verlauf.h"

class QAction;
class QComboBox;
class QFileSystemWatcher;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStandardItemModel;
class QTimer;
class QToolBar;
class QTreeView;

namespace imaging {
class Nebenlesung;
class cDIBSection;
}

namespace explorer {

class IExplorerWerkzeuge;
class Thumbflaeche;
class Thumbordner;
class Thumbwerkstatt;
class frmMenue;
class frmPicView;

class FrmBildviewer : public QWidget {
    Q_OBJECT
public:
    // `werkzeuge`: the tools the commands hand the selection to; without them those commands do
    // nothing.
    explicit FrmBildviewer(std::shared_ptr<IExplorerWerkzeuge> werkzeuge = nullptr);
    ~FrmBildviewer() override;

    // The program's explorer window, created (and loaded) on first use; `Entlade` ends it. The
    // program has one explorer: the main window's menu, the explorer start mode, the picture
    // chooser and the panorama's full view all reach this one.
    static FrmBildviewer& Instanz();
    [[nodiscard]] static bool Geladen();
    static void Entlade();
    // After the options are applied: the window is built anew on its next use, with the current
    // language and the "Senden An" entries of now. A window on the screen is left alone until it
    // is hidden; one that is not loaded stays so.
    static void Erneuere();

    // The tools the program's explorer window works with (also when it already exists).
    static void SetzeWerkzeuge(std::shared_ptr<IExplorerWerkzeuge> werkzeuge);
    // Runs when the window unloads in the explorer start mode (writes the options, ends the program).
    static void SetzeProgrammende(std::function<void()> ende);

    // Shows the window modally in `modus`: returns when it was hidden or unloaded (minimising and
    // restoring it end nothing).
    void ZeigeModal(album::Explorermodus modus);

    // The picture chooser: shows the default instance modally in `modus` (a second window while
    // the default one is the explorer start mode's) and returns the hand-back, empty when
    // cancelled or closed.
    static album::Bildwahl Bildauswahl(album::Explorermodus modus);

    // Life cycle.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // The close request: true when the window really unloads.
    bool Form_QueryUnload();
    void Form_Unload();

    // Navigation.
    [[nodiscard]] const std::string& Dir1Path() const { return mPfad; }
    void SetzeDir1Path(const std::string& pfad);  // runs the folder change when the path differs
    void Dir1_Change();
    // The shown folder changed on disk (a tool or another program wrote, replaced or removed
    // files): listed again with its selection and scroll position, the thumbnails drawn anew.
    // Called by the folder watch once a burst of changes has settled.
    void OrdnerAufPlatteGeaendert();
    // A file of the shown folder changed (the watch saw it, or a run of the program's own wrote
    // it): the folder is listed anew once the burst has paused.
    void SammleAenderung();
    void Drive1_Change(const std::string& laufwerk);
    void FuelleDateiliste(const std::string& ordner, const std::string& muster);
    void cmbPattern_Click();

    // Chooser. The file name box shows the selected names; the selection itself is handed back as
    // the files' own names. Only what the user typed into the box is read from its text.
    void showAuswahl();
    // "Öffnen" (and Return in the file name box): hands back the selection or a typed file and
    // closes; a typed folder is shown instead; a typed path that names nothing is reported.
    void cmdOeffnen_Click();
    void cmdAbbrechen_Click();

    // File list.
    [[nodiscard]] int32_t ItemAnzahl() const;
    [[nodiscard]] std::string ItemText(int32_t item) const;  // the file name as the folder holds it
    [[nodiscard]] bool ItemSelected(int32_t item) const;
    void SetzeItemSelected(int32_t item, bool gewaehlt);
    [[nodiscard]] std::vector<std::string> AusgewaehlteNamen() const;
    [[nodiscard]] std::string SpaltenText(int32_t item, int spalte) const;
    void ListView1_ColumnClick(int spalte);
    void ListView1_ItemClick(int32_t item);
    void ListView1_MouseUp(int knopf);
    void tbToolBar_ButtonMenuClick(const std::string& eintrag);
    // A released key by its classic key code and shift state (1 Shift, 2 Ctrl, 4 Alt).
    void Form_KeyUp(int tastencode, int shift);
    [[nodiscard]] bool ListeSichtbar() const { return mListeSichtbar; }
    [[nodiscard]] int ListenStil() const { return mStil; }  // 0 large icons, 1 small icons, 2 list, 3 details

    // Media preview: the first selected sound or video file plays on the control strip `MMControl1`.
    void MMControl1_StatusUpdate();
    void ProgressBar1_MouseDown(int knopf, int shift, int x, int y);  // x in pixels
    [[nodiscard]] const Medienvorschau& Vorschau() const { return mVorschau; }
    // Makes the preview's device; tests put a recording one here before the first preview.
    std::function<std::unique_ptr<IMedienspieler>()> MedienspielerFabrik;

    // Thumbnail view.
    void BerechneRaster();
    void ZeigeBilder();
    void MarkiereAuswahl();
    void Timer2_Timer();
    void Picture2_MouseDown(int knopf, int shift, int x, int y);
    void Picture2_MouseUp(int knopf, int shift, int x, int y);
    void Picture2_DblClick();
    [[nodiscard]] std::vector<std::string> Ziehdateien() const;  // the files a drag carries
    void checkPopup();
    // Whether every thumbnail of the current run is made and painted; what is made is painted
    // first. Tests and screenshots wait for it.
    [[nodiscard]] bool ThumbnailsGemalt();
    [[nodiscard]] const QImage& Flaeche() const;
    [[nodiscard]] int32_t VScrollWert() const;
    void SetzeVScrollWert(int32_t wert);

    // Commands.
    void tbToolBar_ButtonClick(int nummer);
    void MenueGeklickt(const std::string& wort);
    [[nodiscard]] QAction* Knopf(int nummer) const;  // 1..27
    // After a rename: the folder is listed again and the thumbnails drawn anew; the files named
    // `gewaehlt` (the renamed ones under their new names) are the selection, wherever the list's
    // order puts them now. Given the names of a file just renamed, the file information follows it.
    void AktualisiereNachUmbenennen(const std::vector<std::string>& gewaehlt, const std::string& alt = {},
                                    const std::string& neu = {});

    // State the other windows and the tests read.
    [[nodiscard]] const std::string& PfadTrennerText() const { return mPfadTrenner; }
    [[nodiscard]] const Verlauf& VerlaufDaten() const { return mVerlauf; }
    [[nodiscard]] const Zellgeometrie& Geometrie() const { return mZellen; }
    [[nodiscard]] const Raster& RasterDaten() const { return mRaster; }
    [[nodiscard]] int16_t ZoomStufe() const { return mZoomStufe; }
    // The mode the next activation sets the window up for; every close sets it back to normal.
    [[nodiscard]] album::Explorermodus Modus() const { return mModus; }
    void SetzeModus(album::Explorermodus modus) { mModus = modus; }
    [[nodiscard]] const std::string& ThumbOrdner() const;
    [[nodiscard]] const Dateiablage& Ablage() const { return mAblage; }
    [[nodiscard]] Explorerdaten& Daten() { return mDaten; }
    bool AktivierungUeberspringen = false;
    // 1-based position in the list of the picture the full-window view shows; 0 until set.
    int32_t VollbildIndex = 0;
    frmMenue& Menue();
    // The pop-up menu and the full-window view; tests replace them, so nothing blocks.
    std::function<void()> PopupAnzeige;
    std::function<void(int32_t listenIndex, const std::string& pfad)> VollbildAnzeige;
    std::function<void(bool mehrere)> UmbenennenAnzeige;
    // What the thumbnails' and the full view's reads find files and tell notices with; tests put in
    // one that holds a read.
    std::function<platform::Ladeumgebung()> Leseumgebung = album::Ladeumgebung;

    // The full-window view's reads (`frmPicView`): a picture file is read away from this thread and
    // handed to the view's `ZeigeGelesenes` once it is in, unless the view asked for another one
    // meanwhile or is gone. One view at a time.
    void LiesVollbild(frmPicView& ansicht, const std::string& pfad);
    // Whether the view's last read is in and handed over. Tests and screenshots wait for it.
    [[nodiscard]] bool VollbildGelesen();

    // Controls (for the layout, the tests and the screenshot).
    QToolBar* tbToolBar = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QTreeView* ListView1 = nullptr;  // the report style
    QListView* ListView1Symbole = nullptr;  // list and icon styles over the same items
    QPlainTextEdit* TxtFileinfo = nullptr;
    Thumbflaeche* Picture2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QWidget* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtDateiname = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbPattern = nullptr;
    QPushButton* cmdOeffnen = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QWidget* picStatus = nullptr;
    QLabel* lblStatus = nullptr;
    // The preview's messages, whole and wrapped, above the media strip; made with the first one.
    QLabel* lblMeldung = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* picLinks = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // Escape is "Abbrechen", as in a dialog; not in the explorer start mode's own window, which
    // would end the program.
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueSteuerelemente();
    void baueWerkzeugleiste();
    void setzeTexte();
    void fuelleLaufwerke();
    void fuelleOrdnerliste();
    void zeigeLaufwerk();  // selects the drive list's entry of the folder shown
    // Keeps the whole window on the screen (the chooser's buttons lie at its bottom edge); the
    // first show places it over the window that opened it.
    void bleibeAufDemBildschirm();
    // Lists the folder into the file list; the reason when it could not be read.
    std::string listeOrdner(const std::string& ordner, const std::string& muster);
    void schreibeOptionLoo();
    void setzeZellen(bool gross);
    void setzeThumbOrdner();
    // Sets the filter list and the listing pattern for the mode taken by the activation. Leaving
    // the template catalogue gives the folder the explorer showed before it ("" otherwise).
    std::string richteModusEin();
    [[nodiscard]] bool vorlagenmodus() const { return mModus == album::Explorermodus::Albumvorlagen; }
    void stoppeVorschau();
    void starteVorschau();
    void zeigeMedienstatus(const Medienstatus& status);
    std::unique_ptr<IMedienspieler> macheMedienspieler();
    void platziereMedienstreifen();
    // The status box's label shows `text`, as wide as it needs (never below its standard width,
    // the progress bar at least `StatusbalkenMindestbreite` beside it).
    void setzeStatus(const QString& text);
    void platziereStatus();
    [[nodiscard]] int StatusbalkenMindestbreite() const;
    // A preview message joins those since the last choice; the next choice clears them.
    void zeigeMeldung(const std::string& meldung);
    void loescheMeldung();
    void setzeStil(int stil, bool sichtbar);
    // The file information box describes one file of the folder shown, by its name.
    void zeigeDateiinfo(const std::string& name);
    // After a listing: the box describes its file as it is now, or is emptied when the folder
    // changed or the file is gone.
    void erneuereDateiinfo();
    [[nodiscard]] std::string vollerPfad(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> ausgewaehltePfade() const;
    [[nodiscard]] std::vector<bool> auswahl() const;
    void setzeAuswahl(const std::vector<bool>& auswahl);
    void zeigePopup();
    // Turns the selected pictures beside the window, in parts (`DreheTeil90`); `gedreht` goes on
    // once they are.
    void drehen(bool rechts);
    struct Drehlauf {
        std::string ordner;
        std::vector<std::string> namen;
        bool rechts = true;
    };
    void dreheTeil(const std::shared_ptr<const Drehlauf>& lauf, size_t ab, std::optional<imaging::Randbloecke> randwahl);
    void gedreht();
    void neuerOrdner();
    void cacheLeeren();
    void vollbild(int32_t listenIndex, const std::string& pfad);
    // The selection, or what the user typed into the file name box.
    [[nodiscard]] Namenseingabe namenseingabe() const;
    void drucken();
    void malZelle(const Zelle& zelle);
    void malThumbnail(const std::string& name, const imaging::cDIBSection& bild);
    // The picture size its fresh thumbnail noted; nullopt without a fresh one.
    [[nodiscard]] std::optional<platform::Bildgroesse> thumbMasse(const std::string& name) const;
    // Fills the width, height and pixel columns of the item from its fresh thumbnail; one already
    // filled is read again only for a thumbnail made `neu`.
    void notiereMasse(int32_t item, bool neu);
    void verteileFehlende(const std::vector<Zelle>& zellen);
    // Paints the cached thumbnails read for the visible cells (a null one is missing) and hands
    // the missing ones to the workshop.
    void maleGespeicherte(const std::vector<Zelle>& sichtbar, const std::vector<QImage>& bilder);
    void holeFertige();
    // Drops the waiting thumbnails and what comes in of those under way.
    void vergissThumbnails();
    // The window closes: nobody waits for its thumbnails any more. What is under way stops with its
    // helpers, the helpers its finished thumbnails left waiting end too, and the background filling
    // rests until the window is activated again.
    void beendeThumbnails();
    void meldeZeitstempel(bool ohneZeitstempel);
    // The status line names the file as not read now where the machine kept it from being read
    // (its thumbnail is the error picture for now).
    void nenneNichtJetzt(const std::string& name);
    [[nodiscard]] bool istJpeg(const std::string& name) const;

    // Window state.
    std::string mPfad;         // `Dir1.Path`
    std::string mPfadTrenner = "/";
    album::Explorermodus mModus = album::Explorermodus::Normal;
    std::string mDateimuster;
    std::map<std::string, std::string> mAudioCds;  // track folder → the drive whose audio CD it shows
    Verlauf mVerlauf;
    bool mVerlaufSchritt = false;
    bool mPfadWirdGesetzt = false;
    int16_t mZoomStufe = 0;
    Zellgeometrie mZellen;  // all 0 until the first activation
    Raster mRaster;
    int32_t mErsteZeile = 0;
    int32_t mMausX = 0, mMausY = 0;
    bool mListeSichtbar = false;
    int mStil = 3;
    Qt::SortOrder mSortierung = Qt::DescendingOrder;
    int mSortschluessel = -1;  // the column the list sorts by since a header click; -1 listing order
    Dateiablage mAblage;
    Explorerdaten mDaten;
    std::shared_ptr<IExplorerWerkzeuge> mWerkzeuge;
    bool mGeladen = false;
    bool mLaedtFehlgeschlagen = false;
    bool mBeschaeftigt = false;  // a rotation or a scan runs: commands wait
    uint32_t mSchliessungen = 0;  // the close requests so far: a command started before one ends
    bool mScannt = false;         // the scanner command runs (its scan or its save)
    bool mSchliesstNachScan = false;  // a close that ends the program waits for the stopped scan
    bool mImLayout = false;
    bool mPlatziert = false;
    bool mNameGetippt = false;  // the file name box holds typing, not the selection's names
    // The shift state each key held down was pressed with (Qt key → classic shift state): its
    // command on release is that one's, also when Ctrl was let go first.
    std::map<int, int> mUmschaltBeimDruck;
    std::string mInfoOrdner, mInfoName;  // the file the information box describes ("" none)
    // The size the header of the JPEG described last gave (0 × 0: none), for the file as it was.
    struct Jpegmass {
        std::string pfad;
        int64_t geaendertNs = 0;
        int64_t bytes = 0;
        platform::Bildgroesse groesse{};
        [[nodiscard]] bool GleicherStand(const Jpegmass& a) const
        {
            return pfad == a.pfad && geaendertNs == a.geaendertNs && bytes == a.bytes;
        }
    };
    std::optional<Jpegmass> mJpegmass;
    // Reads the JPEG's header on a worker; the information box follows when it still shows the file.
    void liesJpegmass(const Jpegmass& stand, const std::string& name);
    bool mVorlagenLayout = false;       // the layout last applied is the template catalogue's
    int mMusterAusserhalbVorlagen = 0;  // the explorer's filter entry while the catalogue's is shown
    std::string mOrdnerAusserhalbVorlagen;  // and its folder
    Medienvorschau mVorschau{[this] { return macheMedienspieler(); }};

    QStandardItemModel* mModell = nullptr;
    std::vector<QAction*> mKnoepfe;
    std::unique_ptr<frmMenue> mMenue;

    // Thumbnails.
    std::unique_ptr<Thumbordner> mThumbs;
    std::unique_ptr<Thumbwerkstatt> mWerkstatt;
    imaging::Nebenlesung* mThumblesung = nullptr;  // the cached thumbnails of a drawing run
    uint64_t mGeneration = 0;
    int32_t mThumbZaehler = 0;  // the item the background filling checks next
    // The files of this folder the machine kept from being read: shown as not read, not kept, and
    // not asked again by the background filling until the folder is shown anew.
    std::set<std::string> mNichtJetzt;
    bool mZeitfehlerGemeldet = false;

    // The full-window view's reads and the view they go to.
    void zeigeVollbild(imaging::Bildlesung::Ergebnis gelesen);
    std::unique_ptr<imaging::Bildlesung> mVollbildlesung;
    QPointer<frmPicView> mAnsicht;

    // The folder watch: the shown folder and its listed files; changes are gathered for a moment.
    void richteOrdnerwachtEin();
    void beobachteOrdner();
    QFileSystemWatcher* mWaechter = nullptr;
    QTimer* mWaechterTakt = nullptr;
};

}  // namespace explorer
