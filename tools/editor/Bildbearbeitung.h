#pragma once
// `frmBildbearbeitung`, the photo design assistant, without its widgets: the pages and the
// assistant bar, the design tree and which panel is in front, the adjustment list with its test,
// the previews (fit, 1:1 with panning, take-over), the size filter and save options, and the batch
// run with its progress. The window shows these fields and forwards every click and change to the
// handler of the same name; tests call the handlers directly.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDateTime>
#include <QLocale>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "imaging/cDIBSection.h"
#include "tools/editor/Anpassungsliste.h"
#include "tools/editor/Fotodesign.h"
#include "tools/editor/Panele.h"
#include "tools/editor/Stapellauf.h"
#include "tools/editor/Testansicht.h"

namespace editor {

struct Baumknoten {
    std::string schluessel;
    std::string text;
    bool gruppe = false;
};

class Bildbearbeitung {
public:
    Bildbearbeitung();

    // ---- Opening and closing ----------------------------------------------------------------------
    // The picture files, in the order the opener added them; the first is the previews' picture.
    std::vector<std::string> listeAlleBilder;
    // Fills the tree, the file types, the name suffix (made from `jetzt`), the list's terminator.
    void Form_Load(const QDateTime& jetzt = QDateTime::currentDateTime(), const QLocale& ort = QLocale::system());
    // 1 after a batch run, 2 after "Abbrechen" or the close box; 0 while open. The window's own,
    // never the album's save answer, which the next unsaved-pages question would read.
    int32_t antwort = 0;
    // The window is to close (the batch run ended, or "Abbrechen").
    bool entladen = false;
    void cmdAbbrechen_Click();
    // The close box: during a batch run a request to stop (the run then closes the window).
    void Form_QueryUnload();

    // ---- Pages ----------------------------------------------------------------------------------
    int32_t seite = 0;       // 0 welcome … 4 files, as the assistant bar counts
    int32_t vorneSeite = 0;  // the page in front; 5 (progress) during the batch run
    bool cmdZurueckAn = false;
    bool cmdWeiterAn = true;
    // Leaving the design page with an empty list adds the selected design's entry; a frame whose
    // picture path the list cannot hold is refused, and why comes back for the window to show.
    album::Erfolg cmdWeiter_Click();
    void cmdZurueck_Click();

    // ---- Test view, previews --------------------------------------------------------------------
    Testansicht ansicht;
    bool ein1zu1 = false;
    bool ziehen = false;
    int32_t pressX = 0, pressY = 0, offsetX = 0, offsetY = 0;
    // Both read the first picture beside the window and return at once; the previews change, and
    // `ansicht.gezeigt` is called, once it is in. A read the user stopped changes nothing. A picture
    // beyond the pixel limit is named too large, with its size, in a message `danach` gets on the
    // window's thread for the window to show; the previews tell of no other failure.
    void cmdOriginalEinpassen_Click(std::function<void(album::Nachrichten)> danach = {});
    void cmdOriginal1zu1_Click(std::function<void(album::Nachrichten)> danach = {});
    void Picture1_MouseDown(float x, float y);
    void Picture1_MouseMove(float x, float y);
    void Picture1_MouseUp();
    void cmduebernehmen_Click();
    void Timer1_Timer(std::function<void(album::Nachrichten)> danach = {}) { cmdOriginalEinpassen_Click(std::move(danach)); }

    // ---- Design tree and panels -------------------------------------------------------------------
    std::vector<Baumknoten> TrvFotoDesign;
    std::string ausgewaehlt;  // the selected node's key; "" while the tree is empty
    // The panel in front, by its frame's name ("frmStart", "frmAllgemein", "frmGröße", …).
    std::string vornePanel = "frmStart";
    void TrvFotoDesign_NodeClick(const std::string& schluessel);
    Fotodesign allgemein;
    Panele panele;
    void SetzeParameter(int32_t nummer, int32_t wert);  // slider 1 or 2 of the general panel
    void cmdTestAllgemein_Click();
    void cmdAllgemeinHinzufuegen_Click();
    void cmdFarbewaehlen_Click();

    // ---- Adjustment list ------------------------------------------------------------------------
    Anpassungsliste List1;
    // Save and load the list through the file dialogs; what failed comes back for the window to
    // show (a cancelled dialog is no failure).
    album::Erfolg cmdSpeichern_Click();
    album::Erfolg cmdoeffnen_Click();
    // Applies the list to the source preview into the result preview, beside the window (a frame
    // entry reads its picture), and returns at once; `danach` gets on the window's thread the
    // unknown and damaged lines once each, for the window to show. A second start while one runs
    // is ignored; a test the user stopped changes no preview.
    void cmdListeTest_Click(std::function<void(album::Nachrichten)> danach = {});

    // ---- Size filter and save options -------------------------------------------------------------
    bool chkPixelGroesse = false;
    std::string txtBreiteFilter = "100", txtHoeheFilter = "100";
    static constexpr album::Zahlregel kFiltergroesse = album::GanzeZahlen(1, 10000);  // pixels
    bool ueberschreiben = false;  // `OpSpeichern(0)`; otherwise a new file
    [[nodiscard]] bool NeueDateiFelderAn() const { return !ueberschreiben; }
    std::string txtSpeichernVerzeichnis;
    std::string txtSpeichernNameAnhaengen;
    static constexpr const char* kDateitypen[4] = {"*.bmp Windows Bitmap", "*.jpg JPEG Format",
                                                   "*.png portable network grafix", "*.tif Tag Image File Format"};
    int32_t cmbDateityp = 1;
    std::string txtJPGKompression = "80";
    static constexpr album::Zahlregel kJpgQualitaet = album::GanzeZahlen(1, 100);
    // The folder chooser: gets the start folder, answers with a folder, "cancel", or "FREI" ("kein
    // Pfad"), which empties the field so that the first picture's folder is used.
    std::function<std::string(const std::string& start)> ordnerWahl;
    void CmdDatei_Click();
    // "Work" and the date and time as the user's settings write them, with every character a file
    // name cannot hold (".", ":", "/", "\") as "-"; at midnight the date alone.
    [[nodiscard]] static std::string NamensAnhang(const QDateTime& jetzt, const QLocale& ort);

    // ---- Batch run --------------------------------------------------------------------------------
    std::string lblStatus = " Bilbearbeitung gestartet ....";
    int32_t ProgressBar1 = 0;
    bool tmrProgress = false;
    bool laeuft = false;
    // Called on the window's thread whenever the status line changed, so the window can show it.
    std::function<void()> neuZeichnen;
    // Runs the list over every file as a job beside the window (`album::Nebenher`), which the user
    // may stop, and returns at once; once it has ended, the window is to close (`entladen`) and
    // `ansicht.gezeigt` is called. The inputs stay locked while it runs (the window asks `laeuft`).
    // Each failure goes to `meldung` on the window's thread as it arises, so the window shows them
    // while the run goes on. A full disk ends the run's job there; its continuation asks `frage`
    // whether to stop, and after "nein" the run goes on from the next picture in a job of its own.
    void cmdFertig_Click(const album::Fehlerbericht& meldung, const album::Rueckfrage& frage);
    void tmrProgress_Timer() { ProgressBar1 = ansicht.Fortschritt; }

private:
    // The batch run from part to part.
    struct Stapel;
    void stapelteil(const std::shared_ptr<Stapel>& stapel, size_t ab);
    album::Erfolg fuegeAusgewaehltesHinzu();
    bool mListentestLaeuft = false;
    Stapellauf* mLauf = nullptr;  // the run under way, owned by its job
    std::unique_ptr<imaging::cDIBSection> mVollbild;
    // Gone with the model: work beside the window that ends later changes nothing.
    std::shared_ptr<int> mLeben = std::make_shared<int>();
};

}  // namespace editor
