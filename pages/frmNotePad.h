#pragma once
// The page window: one MDI child per open album page, wrapping the page surface of its slot. It is
// the album core's `ISeitenFenster` for that slot and is made through the album hooks' window
// factory (`Erzeuge`). Every handler is a plain public method named after the window's procedure,
// so tests call it without a screen; the logic lives in pages/seitenfenster.
//
// Ownership: the window belongs to Qt (its MDI area, or whoever made it); the slot table holds a
// handle that closes nothing and releases the window when the slot lets it go.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QList>
#include <QMdiSubWindow>
#include <QTimer>

#include "album/SeitenFenster.h"
#include "pages/Seitenfensterteile.h"
#include "pages/Vorgelesen.h"
#include "pages/geometrie/Typen.h"
#include "pages/seitenfenster/Einfuegen.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "pages/Werkzeugziel.h"
#include "platform/Rechteck.h"
#include "ui/Schliessfrage.h"

class QAction;
class QMdiArea;
class QMenu;
class QMimeData;

namespace seiten {

class Seitenflaeche;
class Umkehrband;

class frmNotePad : public QMdiSubWindow, public album::ISeitenFenster, public Werkzeugziel {
    Q_OBJECT
public:
    // The size a page window opens with, and the one cascading gives it.
    static constexpr int kFensterBreite = 640;
    static constexpr int kFensterHoehe = 480;

    // `teile` are the program's, shared by all its page windows.
    frmNotePad(int16_t slot, Seitenfensterteile teile, QWidget* eltern = nullptr);
    ~frmNotePad() override;

    // Makes the window of a slot, in `bereich` when one is given, and the handle the slot table
    // keeps (it releases the window with `deleteLater` once the table lets it go).
    [[nodiscard]] static std::shared_ptr<album::ISeitenFenster> Erzeuge(int16_t slot, QMdiArea* bereich,
                                                                        Seitenfensterteile teile);

    [[nodiscard]] Seitenflaeche& Flaeche() const { return *mFlaeche; }
    // The slot as the window's `Tag` shows it.
    [[nodiscard]] std::string Tag() const { return std::to_string(mSlot); }

    // While set, the close question offers no save.
    bool verhinderSpeichernBeimUnload = false;
    // Reads the record of running work (`album::LaufendeArbeiten`) while the window lives.
    std::shared_ptr<void> mArbeitsbeobachter;

    // Life cycle.
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // Lays the window out; only while it is visible, the active child of its area (when it is in
    // one), not minimised and has a slot.
    void Form_Resize();
    // The close question; `danach(true)` keeps the window. It runs once a save the answer asked
    // for has copied the page's files (at once when nothing is copied).
    void Form_QueryUnload(std::function<void(bool cancel)> danach);
    // Gives the slot back (the page list entry keeps its name and file).
    void Form_Unload();

    // The page's save with its whole outcome (`seitenfenster::SpeichereSeite`): with the question
    // when `fragen`, under a chosen name when `unter`; `danach` gets it once the page's files are
    // copied (at once when nothing is copied). A page that left the album closes its window.
    // While the save runs the window's save commands are greyed.
    void Speichere(bool fragen, bool unter, std::function<void(seitenfenster::Speicherausgang)> danach = {});

    // Insert tools: arming puts the tool word where every page reads it and shows the cross on
    // every page; the next rectangle drawn on any page becomes that element.
    void mnuBild_Click();
    void mnuVieleBilder_Click();
    void mnuText_Click();
    void mnuPanorama_Click();
    void mnuEinfSuchmaschine_Click();

    // The workspace's mouse (button 1 left, 2 right; shift 1 Shift, 2 Ctrl, 4 Alt; workspace
    // pixels). A left drag draws the band; its release inserts the armed tool's element in the
    // band's rectangle, or with the pointer tool selects what the band overlaps. A right release
    // pops up the insert menu.
    void PicWorkspace_MouseDown(int16_t button, int16_t shift, float x, float y);
    void PicWorkspace_MouseMove(int16_t button, int16_t shift, float x, float y);
    void PicWorkspace_MouseUp(int16_t button, int16_t shift, float x, float y);
    [[nodiscard]] const seitenfenster::Gummiband& Band() const { return mBand; }
    // The navigation buttons come in front of the elements.
    void ButtonInDenVordergrund();
    // The element an insert tool makes in the rectangle; false when none was made (a picture
    // whose dialog was left without a picture file: the element goes again).
    bool ErzeugeElement(const std::string& werkzeug, const platform::Pixelrechteck& r);
    // A new text at (x, y) with its text and style, sized by its label. Returns its number (0 when
    // the page holds no more texts).
    int16_t ErzeugeTextElement(int16_t x, int16_t y, const std::string& text, const album::tSchrift& schrift);
    // The same with the text the user types into the text dialog opened on the new element. A text
    // left empty (also a cancel) takes the element back: label and slot are freed, no order entry
    // and no step are made; the page and the album stay marked changed. Returns 0 then.
    int16_t FrageTextElement(int16_t x, int16_t y, const album::tSchrift& schrift);
    // The insert menu, which is also the workspace's pop-up.
    [[nodiscard]] QMenu* Einfuegen() const { return mEinfuegen; }

    // Order of the selected elements, moved as a block: to the very front, one step forward, one
    // step back, to the very back. Elements deleted since they were selected are passed over.
    void mnuTextGanzVorne_Click() override;
    void mnuTextNachVorne_Click() override;
    void mnuTextNachHinten_Click() override;
    void mnuTextGanzHinten_Click() override;
    // Aligns or spreads the selection by the page tools' button key.
    void Ausrichten(const std::string& aktion) override;

    // The edit menu: the selection copied, cut, deleted or selected whole, the copy buffer pasted.
    // Cut, copy and delete are enabled while an element has the focus; paste once the buffer holds
    // something.
    void mnuECut_Click();
    void mnuECopy_Click();
    void mnuEPaste_Click();
    void mnuEDelete_Click();
    void mnuESelectAll_Click();
    // The elements' pop-up menu with its order submenu.
    [[nodiscard]] QMenu* TextChapter() const { return mTextChapter; }

    // The property commands of the focused element (its kind in `FokusTyp`): the element's record
    // is kept as the before-image, the dialog runs, a text or panorama is copied back from its
    // control, a text or picture is selected alone, and when the page changed (not after a cancel,
    // nor an OK that changed nothing) the page and the album count as changed and the step
    // "ändern" is recorded. The pop-up entry dispatches by the
    // focused kind; a panorama's own entry (its double click) leaves it unselected. A search
    // element has no dialog.
    void MnuTextEigenschaften_Click();
    void MnuBildEigenschaften_Click();
    void MnuPanorbitEigenschaften_Click();
    // The page's navigation buttons and background; their dialogs do their own bookkeeping.
    void mnuEinfNavigation_Click();
    void mnuHintergrung_Click();

    // Takes the page out of the album after the save question and closes its window; the page
    // file stays. A cancel keeps everything (with a message); so does a page that could not be
    // written. A window already closed does nothing.
    void mnuSeiteEntfernen_Click();

    // The format bar's whole style goes into every selected text, with a step each; nothing while
    // the selection fills the bar (`AnkerGesperrt`).
    void Font_Change();

    // Scrolling: the workspace follows the bars; the range buttons shrink or grow a bar's range by
    // the options' step (horizontally up to 8 steps, vertically up to 28).
    void HScroll1_Change();
    void VScroll1_Change();
    void cmdHminus_Click();
    void cmdHplus_Click();
    void cmdVminus_Click();
    void cmdVplus_Click();
    // The zoom button "Z": each click switches between half and full size (the first one after the
    // load halves the page) and rebuilds the page.
    void cmdZoom_Click();

    // Files dropped on the workspace: the local ones are queued with the drop point, and a moment
    // later (`tmrBilderEinfuegen_Timer`) they become picture elements. Data without files changes
    // nothing.
    void PicWorkspace_OLEDragDrop(const QMimeData* daten, float x, float y);
    // Puts the files into the window's insertion queue with the point the first one goes to. The
    // next `tmrBilderEinfuegen_Timer` inserts them.
    void BilderEinreihen(std::vector<std::string> pfade, int32_t x, int32_t y);
    // Starts the run over the queue, which it empties, and returns. Every file that reads as a
    // picture becomes a picture element in rows from the queue's point, by the album's insertion
    // options: its starting box is the options' picture size, the picture dialog's OK
    // (`BildUebernehmen`, not shown, with the options' aspect and own-size switches) takes the
    // picture and its size, then, once its box took the picture, it is placed in its row, with an
    // order entry and an undo step "Eingefügt" each, and with its file name as a text under it
    // when the album asks for names. Always on this window's page, whichever window is active. A
    // file that is no picture, and a picture the OK leaves without a file (taken out again), are
    // named in one message at the end; the run goes on. A picture the page cannot take (no element
    // or control left for it) ends the run: it and the files after it are named in a message.
    // The files are read on the worker threads, each once (`LiesVoraus`), a few ahead, while the
    // window answers and the pictures go onto the page in the queue's order, each as it comes (the
    // event loop runs between its pictures by itself, so no pause window is needed). The
    // run is one undo step: undo and redo of the page wait for its end. A queue made meanwhile is
    // run after it. The page and the album count as changed even for an empty queue.
    void tmrBilderEinfuegen_Timer();
    // The queue and the run at once, with the window maximized (the album wizard's pages); each
    // picture keeps its proportions inside the starting box.
    bool FuegeBilderEin(std::vector<std::string> pfade, int32_t x, int32_t y, const std::function<void()>& nachBild,
                        Einfuegeende fertig) override;
    // Whether a run inserts pictures now: until its job's window has gone too, which holds the
    // program's input until then.
    [[nodiscard]] bool FuegtEin() const;
    [[nodiscard]] const std::vector<std::string>& EinzufuegendeBilder() const { return mEinzufuegendeBilder; }
    [[nodiscard]] const QTimer& TmrBilderEinfuegen() const { return mTmrBilderEinfuegen; }

    // The window's menus, by their names (top-level ones too, as their menu action). The main
    // window shows them while this window is its active child, with its own album, view, extras
    // and help entries put in.
    [[nodiscard]] QAction* Menue(const QString& name) const;
    [[nodiscard]] QMenu* Menueleiste(const QString& name) const;
    // The top-level menus in order: "mnuEdit", "mnuAlbum",
    // "mnuAnsicht", "Einfügen", "mnuWindow".
    [[nodiscard]] QList<QAction*> Menueleiste() const;
    // Every caption in the language of the options ("deutsch", "englisch"; others keep them).
    void Sprachumschaltung();
    void mnuFClose_Click();
    // Saves this page; a cancel is reported.
    void mnuFSave_Click();
    // Saves this page under a name the user chooses, also when it is unchanged.
    void mnuFSaveAs_Click();
    // The page record becomes the album's page or cover template (the album counts as changed).
    void mnuZurSeitenvorlage_Click();
    void mnuZurUmschlagvorlage_Click();
    void mnuNeuzeichnen_Click();
    void mnuWCascade_Click();
    void mnuWTile_Click();
    void mnuWArrange_Click();

    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z (and the desktop's own undo and redo keys), anywhere in
    // the window: the toolbar's undo and redo of this page, while it has a step to take back or do
    // again. A text field being typed in keeps the keys for its own text.
    void UndoTaste();
    void RedoTaste();

    // Records an editing step of an element (action word, kind, number); by default into the
    // surface's undo ring.
    std::function<void(const std::string& aktion, album::Elementart art, int32_t nr)> NeuUndo;

    // album::ISeitenFenster
    [[nodiscard]] int Slot() const override { return mSlot; }
    void SetzeTitel(const std::string& titel) override;
    [[nodiscard]] std::string Titel() const override { return mTitel; }
    void Aktiviere() override;
    void Schliesse(bool ohneFrage) override;
    void Schliessfrage(std::function<void(bool bleibt)> danach) override;
    void SpeicherDieseForm(bool speichernUnter, bool ohneFrage, std::function<void(album::Seitensicherung)> danach) override;
    void NeuZeichnen() override;
    void MachUndo() override;
    void MachRedo() override;
    void VergissSchritte() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    [[nodiscard]] std::string haupttitel() const;
    // What a save's outcome does to the window: its caption after a file chosen, its closing after
    // the page left the album.
    void nachSpeichern(seitenfenster::Speicherausgang ausgang);
    // Greys the window's save commands while a save of it runs.
    void setzeSpeicherbefehle(bool frei);
    void fensterZustand(Qt::WindowStates alt, Qt::WindowStates neu);
    void baueEinfuegemenue();
    void armiere(const char* werkzeug);
    void zeigeBand();
    void bandAuswahl(int16_t shift);
    void gemeinsamesEnde();
    void undo(const char* aktion, album::Elementart art, int32_t nr);
    int16_t zeigeNeuenText(int16_t n, int16_t x, int16_t y);
    // A new picture or text the user left empty goes again: record freed, control unloaded (a
    // picture also leaves the order and the selection).
    void nimmBildZurueck(int16_t n);
    void nimmTextZurueck(int16_t n);
    // The insertion run's steps (`tmrBilderEinfuegen_Timer`): its start, the reads ahead, the
    // driver and its next round, a picture's turn and its placing once its box took it, the end.
    struct Einfuegelauf;
    [[nodiscard]] Einfuegelauf* laufVon(uint64_t nummer) const;
    // `alsArbeit`: the run is work the user started, with its progress window and stop
    // (`zeigeEinfuegen`); the wizard's runs go under its own window.
    void beginneEinfuegen(std::function<void()> nachBild, bool immerProportional,
                          Einfuegeende fertig, bool alsArbeit);
    void zeigeEinfuegen();
    // The user stopped the run: the reads end, the picture under way goes again.
    void einfuegenAnhalten();
    void liesVoraus();
    void planeEinfuegen();
    void einfuegenWeiter();
    void nimmBildAuf(size_t i, std::optional<VorgelesenesBild> gelesen);
    void platziereEingefuegtes();
    void einfuegenEnde();
    // Starts the queue made during a run once the run has ended.
    void naechsteSchlange();
    void baueElementmenue();
    void ordne(const char* aktion);
    void eigenschaften(album::Elementart typ, bool ankern);
    void setzeAuswahlbefehle();
    void baueRollknoepfe();
    void baueMenues();
    void baueUndoTasten();
    void setzeEntfernenText();
    void platziereRollknoepfe();

    int16_t mSlot;
    std::string mTitel;
    Seitenflaeche* mFlaeche;
    Seitenfensterteile mTeile;
    bool mEntladen = false;
    // A close waits for the save its question asked for.
    ui::Schliessfrage mSchliessfrage;
    seitenfenster::Gummiband mBand;
    Umkehrband* mGummi = nullptr;
    QMenu* mEinfuegen = nullptr;
    QMenu* mTextChapter = nullptr;
    QWidget* mCmdHminus = nullptr;
    QWidget* mCmdHplus = nullptr;
    QWidget* mCmdVminus = nullptr;
    QWidget* mCmdVplus = nullptr;
    QWidget* mCmdZoom = nullptr;
    std::map<QString, QAction*> mMenues;
    std::map<QString, QMenu*> mMenueleisten;
    QTimer mTmrBilderEinfuegen;
    std::vector<std::string> mEinzufuegendeBilder;
    int32_t mEinfuegePunktX = 0;
    int32_t mEinfuegePunktY = 0;
    // The insertion run under way, and the number of the last one started (a continuation of an
    // earlier run finds it ended).
    struct LaufEnde {
        void operator()(Einfuegelauf* lauf) const;
    };
    std::unique_ptr<Einfuegelauf, LaufEnde> mLauf;
    uint64_t mLaufNummer = 0;
};

}  // namespace seiten
