#pragma once
// The process-wide state of page building and the places where the main window hooks in: the
// play-mode flag, the "stop" button's state that callers hand to the switch, the progress line,
// the active page, the automatic page turn and the recent-file menu. Every hook has a harmless
// default, so pages build (and are tested) without a main window. One instance, `seitenbau()`;
// `Zuruecksetzen` restores the defaults. The page surfaces enter themselves by slot.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <QPointer>
#include <QString>

#include "album/Elemente.h"
#include "pages/Medienbericht.h"

namespace seiten {

class Seitenflaeche;

struct Seitenbau {
    // The mode of the last switch: True (-1) play, False (0) edit.
    album::Flag Playmodus = album::kFalsch;
    // A switch to play mode waits for the pictures of the open pages (`SetzePlaymode`).
    bool SpielmodusWartet = false;
    // The insert tool armed in the main window ("Bild", "Bilder", "Text", …; "" none); set through
    // `SetzeWerkzeug`, which tells `WerkzeugGewaehlt`.
    std::string Werkzeug;
    // The folder the picture dialog's choice left at the end of the last picture insertion.
    std::string LetzterBildordner;

    // The main window's status text and progress bar; a maximum of 0 or below keeps the bar's.
    std::function<void(const QString& text, int32_t wert, int32_t maximum)> ZeigeFortschritt;
    // The main window's status text alone (the selection's size and place), drawn at once.
    std::function<void(const QString& text)> ZeigeStatus;
    // Whether the toolbar's "stop" button is enabled: the mode that rebuilds pass on.
    std::function<bool()> StopAktiv;
    // The slot of the main window's active page window, 0 for none.
    std::function<int16_t()> AktiverSlot;
    // Resets the page-turn counter and runs (true) or stops the page-turn timer.
    std::function<void(bool an)> Seitenweiterschaltung;
    std::function<void()> LadeLetzteDateien;
    // The day of the month, 1 … 31, for the tips of the day.
    std::function<int()> Tag;
    // Ends play mode as the toolbar's "stop" button does; nothing while the pages are edited.
    std::function<void()> SpielmodusAus;
    // Opens (or brings forward) the page at this position of the page list.
    std::function<void(int position)> OeffneSeite;
    // While set, a page is built in parts of a few milliseconds, the event loop running between
    // them, and the build calls it with true when it begins and with false once it has ended (or its
    // page is gone). An album that opens sets it (`Oeffnungslauf`); by default a page is built in
    // one go.
    std::function<void(bool begonnen)> Teilbau;
    // The armed tool changed (`Werkzeug`): the tool window shows its button pressed.
    std::function<void(const std::string& werkzeug)> WerkzeugGewaehlt;

    // The pictures that pages being opened could not find or read, told once per open.
    Medienbericht Medien;

    Seitenbau();
    void Zuruecksetzen() { *this = Seitenbau(); }
};

[[nodiscard]] Seitenbau& seitenbau();

// The page surfaces by slot. A surface enters itself when its slot is set and leaves when it is
// destroyed or takes another slot.
[[nodiscard]] Seitenflaeche* FlaecheVon(int32_t slot);
void MeldeFlaeche(int32_t slot, Seitenflaeche* flaeche);
void MeldeFlaecheAb(int32_t slot, const Seitenflaeche* flaeche);

}  // namespace seiten
