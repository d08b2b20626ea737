// The explorer window's commands: the tool bar, `MenueGeklickt` with its frame, new folder, the
// full-window view and the pop-up menu.

#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "platform/Dateien.h"
#include "platform/Fensterpost.h"
#include "imaging/Bildlesung.h"
#include "tools/explorer/Drehen90.h"
#include "tools/explorer/Scanner.h"
#include "tools/explorer/fenster/Fehlschlagmeldung.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Thumbflaeche.h"
#include "tools/explorer/fenster/Werkzeuge.h"
#include "tools/explorer/fenster/frmMenue.h"
#include "tools/explorer/fenster/frmPicView.h"
#include "tools/explorer/fenster/frmUmbenennen.h"

namespace explorer {

using album::kern;

namespace {

// Looks the name up by exact comparison, row by row. The desktop theme's icon is preferred; where
// the theme lacks it, the style's standard icon stands in. A name outside the table gives a null
// icon, so that action has only its text to show.
QIcon knopfbild(const QStyle* stil, const std::string& bild)
{
    struct Zuordnung {
        const char* bild;
        const char* thema;
        QStyle::StandardPixmap ersatz;
    };
    static const Zuordnung tabelle[] = {
        {"Back", "go-previous", QStyle::SP_ArrowBack},
        {"Forward", "go-next", QStyle::SP_ArrowForward},
        {"Cut", "edit-cut", QStyle::SP_DialogDiscardButton},
        {"Copy", "edit-copy", QStyle::SP_FileDialogContentsView},
        {"Paste", "edit-paste", QStyle::SP_DialogApplyButton},
        {"Delete", "edit-delete", QStyle::SP_TrashIcon},
        {"Properties", "document-properties", QStyle::SP_FileDialogInfoView},
        {"View", "view-fullscreen", QStyle::SP_TitleBarMaxButton},
        {"TurnLeft", "object-rotate-left", QStyle::SP_BrowserReload},
        {"TurnRight", "object-rotate-right", QStyle::SP_BrowserReload},
        {"Drawing", "applications-graphics", QStyle::SP_DesktopIcon},
        {"Pano1", "image-x-generic", QStyle::SP_FileDialogListView},
        {"redeye", "tools-check-spelling", QStyle::SP_DialogYesButton},
        {"Print", "document-print", QStyle::SP_DriveFDIcon},
        {"Camera", "scanner", QStyle::SP_ComputerIcon},
        {"PfadRunter", "go-up", QStyle::SP_FileDialogToParent},
        {"NeuVerz", "folder-new", QStyle::SP_FileDialogNewFolder},
        {"Zoom", "zoom-in", QStyle::SP_FileDialogDetailedView},
        {"Folder", "view-list-icons", QStyle::SP_DirIcon},
        {"Frage", "help-contents", QStyle::SP_MessageBoxQuestion},
    };
    for (const Zuordnung& z : tabelle)
        if (bild == z.bild)
            return QIcon::fromTheme(QString::fromUtf8(z.thema), stil->standardIcon(z.ersatz));
    return {};
}

}  // namespace

// Makes one action for each entry of Werkzeugknoepfe(), in the table's order. The commands rely on
// this: button number n is both mKnoepfe[n - 1] and Werkzeugknoepfe()[n - 1]. It has to run before
// anything calls Knopf() for a real button, and a second run would append to mKnoepfe and leave
// the numbers pointing at the first bar.
void FrmBildviewer::baueWerkzeugleiste()
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setIconSize(QSize(20, 20));
    const auto& knoepfe = Werkzeugknoepfe();
    for (size_t i = 0; i < knoepfe.size(); ++i) {
        const Werkzeugknopf& k = knoepfe[i];
        QAction* a = nullptr;
        // An entry with an empty key stands for a separator. It gets no object name and no click
        // handler.
        if (std::string(k.schluessel).empty()) {
            a = tbToolBar->addSeparator();
        } else {
            a = tbToolBar->addAction(knopfbild(style(), k.bild), QString::fromUtf8(k.beschreibung));
            a->setObjectName(QString::fromUtf8(k.schluessel));
            // Numbers count from 1 and separators use one up as well: the entry at i = 4 is number
            // 5 whatever stands before it. The lambda takes the number by value, since the loop
            // variable is gone when the click comes.
            const int nummer = static_cast<int>(i) + 1;
            connect(a, &QAction::triggered, this, [this, nummer] { tbToolBar_ButtonClick(nummer); });
        }
        // Separators are stored too; leaving them out would shift the number of every button
        // behind the first one.
        mKnoepfe.push_back(a);
    }
    // Knopf() gives null outside the table and the result is used unchecked here, so kKnopfZoom,
    // like kKnopfAnsicht below, must be a valid number of the table.
    Knopf(kKnopfZoom)->setCheckable(true);
    auto* ansichten = new QMenu(this);
    // The German caption is the entry's key; the user reads it in the chosen language.
    const std::pair<const char*, const char*> eintraege[] = {{"Bildansicht", "Picture view"},
                                                             {"Details", "Details"},
                                                             {"Liste", "List"},
                                                             {"kleine Symbole", "Small icons"},
                                                             {"große Symbole", "Large icons"}};
    for (const auto& [deutsch, englisch] : eintraege) {
        // A std::string copy of the German key goes into the handler, so tbToolBar_ButtonMenuClick
        // gets the same word in either language.
        const std::string text = deutsch;
        connect(ansichten->addAction(QString::fromUtf8(album::Text(deutsch, englisch))), &QAction::triggered, this,
                [this, text] { tbToolBar_ButtonMenuClick(text); });
    }
    Knopf(kKnopfAnsicht)->setMenu(ansichten);
    // With MenuButtonPopup the button is split: its face still triggers the action and so
    // tbToolBar_ButtonClick, while the arrow beside it opens the menu.
    if (auto* knopf = qobject_cast<QToolButton*>(tbToolBar->widgetForAction(Knopf(kKnopfAnsicht))))
        knopf->setPopupMode(QToolButton::MenuButtonPopup);
}

// Takes numbers from 1 to the size of mKnoepfe; 0, negative and larger numbers give null instead
// of reading outside the vector.
QAction* FrmBildviewer::Knopf(int nummer) const
{
    return nummer >= 1 && nummer <= static_cast<int>(mKnoepfe.size()) ? mKnoepfe[nummer - 1] : nullptr;
}

// Runs the command behind a button. The number only picks the table entry; the command itself is
// derived from that entry's description, so a changed description must still be known to
// AktionFuerBeschreibung. The null test also guards the index into Werkzeugknoepfe(), as both
// lists have the same length. Clicks are ignored while a scan or a turning run holds
// mBeschaeftigt.
void FrmBildviewer::tbToolBar_ButtonClick(int nummer)
{
    QAction* knopf = Knopf(nummer);
    if (!knopf || mBeschaeftigt)
        return;
    const Leistenaktion a = AktionFuerBeschreibung(Werkzeugknoepfe()[nummer - 1].beschreibung);
    switch (a.befehl) {
    case Leistenbefehl::Keiner:
        break;
    case Leistenbefehl::Zurueck:
    case Leistenbefehl::Weiter: {
        const auto ziel = a.befehl == Leistenbefehl::Zurueck ? mVerlauf.Zurueck() : mVerlauf.Weiter();
        // A folder that vanished since is passed over: the list shows the nearest one that exists.
        if (ziel && !ziel->empty()) {
            std::string ordner = *ziel;
            // The second test ends the walk at a folder that is its own parent; without it a
            // missing root would loop forever. If /a/b/c and /a/b are gone, /a is opened.
            while (!album::Existfolder(ordner) && Elternordner(ordner) != ordner)
                ordner = Elternordner(ordner);
            // Marks the coming folder change as a step within the history. If the walk ended at
            // the folder already shown, the mark is taken back before SetzeDir1Path is called.
            mVerlaufSchritt = true;
            if (ordner == mPfad)
                mVerlaufSchritt = false;
            SetzeDir1Path(ordner);
        }
        break;
    }
    case Leistenbefehl::Menue:
        MenueGeklickt(a.wort);
        break;
    // Each click asks for the next lower list style and, after style 0, for the pictures. Starting
    // from the pictures, the requests are 3, 2, 1, 0 and then the pictures again, with style 3
    // handed over once more so that the next round begins there.
    case Leistenbefehl::Ansicht:
        if (!mListeSichtbar)
            setzeStil(3, true);
        else if (mStil > 0)
            setzeStil(mStil - 1, true);
        else {
            setzeStil(3, false);
            ZeigeBilder();
        }
        break;
    case Leistenbefehl::Hilfe:
        if (mWerkzeuge)
            mWerkzeuge->Hilfe("Brisora Explorer.htm");
        break;
    case Leistenbefehl::NeuerOrdner:
        neuerOrdner();
        break;
    case Leistenbefehl::Elternordner:
        SetzeDir1Path(Elternordner(mPfad));
        break;
    case Leistenbefehl::Vollbild:
        // Only the first selected entry is opened, and with no selection nothing happens. Entries
        // count from 1. VollbildIndex is set here, which is why vollbild() gets 0: that value
        // tells it to leave the index alone.
        for (int32_t i = 1; i <= ItemAnzahl(); ++i)
            if (ItemSelected(i)) {
                // The steps go on from the picture shown, not from the one shown last time.
                VollbildIndex = i;
                vollbild(0, mPfad + mPfadTrenner + ItemText(i));
                break;
            }
        break;
    case Leistenbefehl::Scanner: {
        // No other command while the scan and its save run.
        mBeschaeftigt = true;
        mScannt = true;
        const QPointer<FrmBildviewer> fenster(this);
        // The last argument is a test of whether to go on. It compares mSchliessungen with its
        // value at the start: if that was 4 and is 5 by now, the window has been closed in between
        // and the test fails, even though the window object still exists.
        ImportiereScan(
            mPfad,
            [fenster](const album::Ergebnis<bool>& gespeichert) {
                // Messages are shown even if the window is gone. The pointer is tested only
                // afterwards, because the window may also disappear while a message stands.
                album::ZeigeMeldungen(gespeichert.nachrichten);
                if (!fenster)
                    return;
                // Both flags fall before close() is called, so the close no longer finds a scan
                // running.
                fenster->mBeschaeftigt = false;
                fenster->mScannt = false;
                // Reads the wish to close and clears it in one step, so that it is carried out
                // once.
                if (std::exchange(fenster->mSchliesstNachScan, false)) {
                    fenster->close();  // the close that waited for the stopped scan
                    return;
                }
                if (gespeichert.wert)
                    fenster->Dir1_Change();
            },
            // Closed meanwhile (also from outside): the command goes no further.
            [fenster, schliessungen = mSchliessungen] { return fenster && fenster->mSchliessungen == schliessungen; });
        break;
    }
    case Leistenbefehl::Zoom:
        // Switches between 1 and 2; any value other than 2 leads to 2.
        mZoomStufe = mZoomStufe == 2 ? 1 : 2;
        // A click already toggles a checkable action by itself. Setting the state from mZoomStufe
        // keeps the two from drifting apart, and setChecked() does not emit triggered, so this
        // handler is not entered again.
        knopf->setChecked(mZoomStufe == 2);
        setzeZellen(mZoomStufe == 2);
        setzeThumbOrdner();
        Form_Resize();
        Dir1_Change();
        break;
    case Leistenbefehl::Drucken:
        drucken();
        break;
    }
    checkPopup();
}

// Asks for a name, checks it, makes it unique within the current folder and creates the folder. An
// empty answer or an unusable name ends the command before anything is created.
void FrmBildviewer::neuerOrdner()
{
    const std::string vorschlag = VorgeschlagenerOrdnername(mPfad);
    std::string name = album::dialogdienst().Eingabe("Bitte geben Sie den Namen des neuen Verzeichnisses an",
                                                     "Neuen Ordner erstellen", vorschlag);
    if (name.empty())
        return;
    if (!GueltigerName(name)) {
        album::ZeigeMeldung(album::Text("Dieser Name ist als Ordnername nicht möglich: ",
                                        "This name cannot be used for a folder: ") +
                                name,
                            album::Stil::Ausrufezeichen, "Neuer Ordner");
        return;
    }
    // The counter stays 0 when the wished name was free. Any other value means that
    // FreierOrdnername chose a different name, which the user is then told.
    int32_t zaehler = 0;
    name = FreierOrdnername(mPfad, name, zaehler);
    if (zaehler != 0)
        album::ZeigeMeldung(album::Text("Verzeichnis existierte bereits! Es wurde das Verzeichnis: ",
                                        "Directory allready exist! The new directory get the name: ") +
                                name + album::Text(" neu erstellt", ""),
                            album::Stil::Ausrufezeichen, "Neuer Ordner");
    const std::string pfad = mPfad + PfadTrenner(mPfad) + name;
    // The process's umask narrows 0777. Only the last part of the path is created, so the current
    // folder must still exist; a name taken since the search fails here and is reported like other
    // errors.
    if (::mkdir(pfad.c_str(), 0777) != 0) {
        // errno is read right after the failure, before another call can overwrite it.
        const platform::DateiFehler grund = platform::Eintragsfehler(errno, pfad);
        album::ZeigeMeldung(album::Text("Der Ordner konnte nicht erstellt werden: ", "The folder could not be created: ") +
                                pfad + "\r" + album::Fehlertext(grund),
                            album::Stil::Stopp, "Neuer Ordner");
    }
    // The list is filled again after a failure too.
    fuelleOrdnerliste();
}

// Shows a picture in the full-window view and returns once that view is closed. If VollbildAnzeige
// is set it takes over completely, before the index, timer or thumbnails are touched. A
// listenIndex of 0 or less keeps the current VollbildIndex.
void FrmBildviewer::vollbild(int32_t listenIndex, const std::string& pfad)
{
    if (VollbildAnzeige) {
        VollbildAnzeige(listenIndex, pfad);
        return;
    }
    if (listenIndex > 0)
        VollbildIndex = listenIndex;
    // The view's reads go first: the thumbnails wait until it closes, then the grid is drawn anew.
    Timer2->stop();
    // The matching restart is ZeigeBilder() at the end; an early return added in between would
    // leave the grid without its thumbnails.
    vergissThumbnails();
    {
        frmPicView ansicht(*this, pfad);
        ansicht.ZeigeModal();
    }
    mVollbildlesung->Vergiss();  // a step asked for just before closing is not read
    ZeigeBilder();
}

void FrmBildviewer::LiesVollbild(frmPicView& ansicht, const std::string& pfad)
{
    // The view is remembered before the read is requested, because zeigeVollbild() hands the
    // picture to whatever mAnsicht points to.
    mAnsicht = &ansicht;
    (void)mVollbildlesung->Lies(pfad, Leseumgebung());
}

// Passes a finished read to the open view; without a view the result is dropped. Notices come
// before the picture, and the picture is moved out of the result, so it cannot be used here
// afterwards.
void FrmBildviewer::zeigeVollbild(imaging::Bildlesung::Ergebnis gelesen)
{
    if (!mAnsicht)
        return;
    platform::ZeigeLadehinweise(Leseumgebung(), gelesen.hinweise);
    if (mAnsicht)  // a notice's window lets the view close meanwhile
        mAnsicht->ZeigeGelesenes(std::move(gelesen.bild));
}

bool FrmBildviewer::VollbildGelesen()
{
    return mVollbildlesung->Untaetig();
}

// Prints the selected files or, for any other kind of input, a list holding just the one typed
// path. Without tools it does nothing.
void FrmBildviewer::drucken()
{
    if (!mWerkzeuge)
        return;
    // A typed path that names no file goes to the print sheet too, which says it cannot read it.
    const Namenseingabe eingabe = namenseingabe();
    mWerkzeuge->Drucken(eingabe.art == Namenseingabe::Art::Auswahl ? eingabe.wahl.dateien
                                                                 : std::vector<std::string>{eingabe.pfad});
}

void FrmBildviewer::zeigePopup()
{
    if (PopupAnzeige)
        PopupAnzeige();
    else
        Menue().Bild()->exec(QCursor::pos());
}

// Asks first, then locks the window and starts the first part of the run. The lock consists of
// mBeschaeftigt and three disabled widgets, and gedreht() undoes both, so each way a run can end
// while the window exists must lead there.
void FrmBildviewer::drehen(bool rechts)
{
    // Said while the question stands; a turn declined leaves the line as it was, claiming none.
    const QString vorher = lblStatus->text();
    setzeStatus(QString::fromUtf8(album::Text("Start drehen", "Turning starts")));
    if (!FrageDrehen(rechts, album::FrageNachMeldungen)) {
        setzeStatus(vorher);
        return;
    }
    // While pictures are turned the window takes no other command; it goes on once they are.
    mBeschaeftigt = true;
    for (QWidget* w : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(Drive1)})
        w->setEnabled(false);
    // Folder, names and direction are fixed now and shared unchanged by all parts of the run, so
    // the indices passed between parts keep their meaning. The first part starts at index 0 with
    // no answer about edge blocks.
    dreheTeil(std::make_shared<const Drehlauf>(Drehlauf{mPfad, AusgewaehlteNamen(), rechts}), 0, std::nullopt);
}

void FrmBildviewer::dreheTeil(const std::shared_ptr<const Drehlauf>& lauf, size_t ab,
                              std::optional<imaging::Randbloecke> randwahl)
{
    // The files are read and written on a worker, one after the other, each picture turned shown
    // at once (also one that a link names in another folder, which the folder's watch does not
    // see), as the job's steps. What the window is to tell or ask ends the job: its continuation
    // does, and the run goes on in a job of its own.
    const QPointer<FrmBildviewer> fenster(this);
    // These callbacks are called from the worker, so they touch no widget themselves. They post to
    // the window's thread, and there the pointer is tested, since the window may be gone by the
    // time the posted step runs.
    Drehwege wege;
    wege.beginnt = [fenster, anzahl = lauf->namen.size()](const std::string& name, size_t nummer) {
        platform::PosteAnFenster([fenster, name, nummer, anzahl] {
            if (!fenster)
                return;
            fenster->setzeStatus(QString::fromStdString(
                album::Text("Drehen: ", "Turning: ") + name + " (" + std::to_string(nummer) + "/" + std::to_string(anzahl) + ")"));
            // Shows the share finished before this picture: the third of four gives (3 - 1) * 100
            // / 4 = 50, the first gives 0. The values are unsigned, so nummer must be at least 1.
            fenster->ProgressBar1->setValue(static_cast<int>((nummer - 1) * 100 / anzahl));
        });
    };
    wege.gedreht = [fenster](const std::string&) {
        platform::PosteAnFenster([fenster] {
            if (fenster)
                fenster->SammleAenderung();
        });
    };
    // The worker writes the reason for stopping here and the continuation reads it. It is shared
    // because both lambdas need it after this method has returned.
    auto halt = std::make_shared<Drehhalt>();
    album::Nebenher(
        album::Text("Die Bilder werden gedreht ...", "Turning the pictures ..."),
        [lauf, ab, randwahl, umgebung = Leseumgebung(), wege, halt](album::Fortgang& fortgang) {
            *halt = DreheTeil90(lauf->ordner, lauf->namen, lauf->rechts, umgebung, fortgang, wege, ab, randwahl);
        },
        [fenster, lauf, halt](album::Ausgang ausgang) {
            // With the window gone the run ends here; there is nothing left to unlock.
            if (!fenster)
                return;
            // A window of its own waits for the answer: the explorer may be gone after it.
            if (ausgang.vollendet) {
                // Within the switch, break means the run is over and leads to gedreht(), while
                // return leaves the window locked because another part carries on. A job that did
                // not complete skips the switch, as its halt may never have been filled in, and is
                // unlocked the same way.
                switch (halt->art) {
                case Drehhalt::Art::Fertig:
                    break;
                // A failure does not end the run: after the message it goes on at weiterAb.
                case Drehhalt::Art::Fehler:
                    ZeigeFehlschlag(halt->nachricht);
                    if (fenster)
                        fenster->dreheTeil(lauf, halt->weiterAb, std::nullopt);
                    return;
                // Only Ja ends the run; any other answer resumes it at weiterAb.
                case Drehhalt::Art::Abbruchfrage:
                    if (album::FrageNachMeldungen({}, halt->nachricht) == album::Antwort::Ja)
                        break;
                    if (fenster)
                        fenster->dreheTeil(lauf, halt->weiterAb, std::nullopt);
                    return;
                // The choice is handed to the next part only. If that part stops for an error or a
                // cancel question, the one after it starts without a choice.
                case Drehhalt::Art::Randbloecke: {
                    const imaging::Randbloecke wahl = FrageRandbloecke(halt->pfad);
                    if (fenster)
                        fenster->dreheTeil(lauf, halt->weiterAb, wahl);
                    return;
                }
                }
            }
            if (fenster)
                fenster->gedreht();
        });
}

// Ends every run whose window still exists, whether finished, cancelled or not completed. The
// status is set after the listing so that this text is the one left standing.
void FrmBildviewer::gedreht()
{
    for (QWidget* w : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(Drive1)})
        w->setEnabled(true);
    mBeschaeftigt = false;
    // What the worker sent last came in before this continuation: the folder is listed once more.
    Dir1_Change();
    setzeStatus(QString::fromUtf8(album::Text("Fertig drehen", "Turning finished")));
}

// Runs a command by its German word, which is a key and must match exactly, umlauts included. An
// unknown word changes nothing but the start folder, the progress bar and the pop-up's state.
void FrmBildviewer::MenueGeklickt(const std::string& wort)
{
    if (mBeschaeftigt)
        return;
    kern().ProgrammOptionen.Startdatei = mPfad;
    // A copy of its own keeps the tools alive until the command ends, even if mWerkzeuge is
    // replaced meanwhile.
    const std::shared_ptr<IExplorerWerkzeuge> w = mWerkzeuge;
    const auto status = [this](const std::string& text) {
        setzeStatus(QString::fromStdString(text));
        // Draws the text at once; otherwise it would wait for the event loop, which a command
        // holding this thread does not let run.
        lblStatus->repaint();
    };
    const bool vorlagen = vorlagenmodus();
    if (wort == "Drucken") {
        drucken();
    } else if (wort == "MakeAVI") {
        if (w)
            w->MakeAVI(ausgewaehltePfade());
    } else if (wort == "Redeye") {
        // Opened once per picture, whereas the other picture tools get the whole selection in one
        // call.
        if (w)
            for (const std::string& pfad : ausgewaehltePfade())
                w->RoteAugen(pfad);
    } else if (wort == "MakePano") {
        if (w) {
            AktivierungUeberspringen = true;
            w->Panorama(ausgewaehltePfade());
            Form_Activate();  // coming back: skipped once
        }
    } else if (wort == "Eigenschaften") {
        const auto pfade = ausgewaehltePfade();
        // Shows the first selected picture only; the test for an empty list protects front().
        if (w && !pfade.empty())
            w->Eigenschaften(pfade.front());
    } else if (wort == "drehen90rechts" || wort == "drehen90links") {
        drehen(wort == "drehen90rechts");
    } else if (wort == "Löschen") {
        // Listed again only if LoescheDateien reports true, so a delete that returns false leaves
        // the view as it is.
        if (LoescheDateien(mPfad, AusgewaehlteNamen(), vorlagen, ZeigeFehlschlag, album::FrageNachMeldungen))
            Dir1_Change();
    } else if (wort == "Einfügen") {
        mAblage.Einfuegen(mPfad, ZeigeFehlschlag, album::FrageNachMeldungen, status);
        // Listed again, so the pasted files show at once.
        Dir1_Change();
        setzeStatus(QString::fromUtf8(album::Text("Fertig Kopieren", "Copying finished")));
    } else if (wort == "Kopieren") {
        mAblage.Kopieren(mPfad, AusgewaehlteNamen());
    } else if (wort == "Ausschneiden") {
        mAblage.Ausschneiden(mPfad, AusgewaehlteNamen());
    } else if (wort == "Umbenennen") {
        int32_t gewaehlt = 0;
        // Counting stops at 2, since only "exactly one" matters: one selected file opens the
        // single dialog, while none or several open the one for many.
        for (int32_t i = 1; i <= ItemAnzahl() && gewaehlt < 2; ++i)
            if (ItemSelected(i))
                ++gewaehlt;
        if (UmbenennenAnzeige) {
            UmbenennenAnzeige(gewaehlt != 1);
        } else if (gewaehlt == 1) {
            frmUmbenennen dialog(*this);
            dialog.exec();
        } else {
            frmUmbenennenMulti dialog(*this);
            dialog.exec();
        }
    } else if (wort == "Größe" || wort == "zeichnen" || wort == "bearbeiten") {
        if (w)
            w->Bildbearbeitung(ausgewaehltePfade());
    } else if (wort == "Teilen") {
        if (w)
            w->Teilen(ausgewaehltePfade());
    }
    ProgressBar1->setValue(0);
    checkPopup();
}

// Lists the folder again after a rename and restores the selection. The names in gewaehlt are
// looked up in the new listing, so they must be the names after the rename.
void FrmBildviewer::AktualisiereNachUmbenennen(const std::vector<std::string>& gewaehlt, const std::string& alt,
                                               const std::string& neu)
{
    // Done before the listing, so that it already finds the new name. An empty alt is excluded
    // because it would equal an empty mInfoName and put neu there without cause.
    if (!alt.empty() && mInfoName == alt)
        mInfoName = neu;
    Dir1_Change();
    // The selection follows its files: a command after the rename (a delete) takes the files the
    // user renamed, not those the sorted list put in their places.
    const std::set<std::string> namen(gewaehlt.begin(), gewaehlt.end());
    bool gefunden = false;
    for (int32_t i = 1; i <= ItemAnzahl(); ++i)
        if (namen.count(ItemText(i)) != 0) {
            SetzeItemSelected(i, true);
            gefunden = true;
        }
    // If none of the names is listed, the state left by Dir1_Change() stands.
    if (!gefunden)
        return;
    MarkiereAuswahl();
    showAuswahl();
    checkPopup();
}

}  // namespace explorer
