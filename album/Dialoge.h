#pragma once
// The program's file, colour and font dialogs, the unsaved-files question and the numbered notices.
// Each goes through the registered `IDialogdienst`: the windowed program registers one that shows
// real dialogs, tests register a scripted one, and without any every dialog answers as if cancelled.
// The functions below add what the program expects around the bare dialogs (filters, start
// folders, remembered folders, the answer conventions).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/Dateifilter.h"
#include "album/Elemente.h"
#include "album/Meldungsstil.h"

namespace album {

struct DateiAnfrage {
    enum class Art { Oeffnen, Speichern };
    Art art = Art::Oeffnen;
    std::string ordner;  // start folder, with '/' or ""
    std::string name;    // proposed file name
    std::vector<Dateifilter> filter;
    int filterIndex = 1;  // 1-based
    std::string titel;    // the dialog's title; "" for the toolkit's own
    bool dokumente = false;  // with no start folder: the user's documents rather than pictures
    bool operator==(const DateiAnfrage&) const = default;
};

// What the picture explorer offers when it is asked to choose: pictures and media files anywhere,
// or the preview pictures of the album template catalogue (its filter locked, its selection
// commands off).
enum class Explorermodus { Normal, Albumvorlagen };

// The picture chooser's answer: the folder it was left in and the chosen files as full paths, in
// the order chosen. Cancelled: both empty; "Öffnen" with no name chosen: the folder alone.
struct Bildwahl {
    std::string ordner;
    std::vector<std::string> dateien;
    [[nodiscard]] bool Leer() const { return ordner.empty() && dateien.empty(); }
    // The first file, "" when none was chosen: for the callers that take one.
    [[nodiscard]] std::string ErsteDatei() const { return dateien.empty() ? std::string() : dateien.front(); }
    bool operator==(const Bildwahl&) const = default;
};
// The answer of a dialog that chooses one file: that file in its folder; a folder alone names no
// file, "" gives an empty answer.
[[nodiscard]] Bildwahl BildwahlAus(const std::string& datei);

struct DateiAntwort {
    std::string pfad;     // "" when cancelled
    int filterIndex = 0;  // 1-based, the filter chosen last
};

// The bare modal dialogs. Every method returns "nothing" when the user cancels or closes.
class IDialogdienst {
public:
    virtual ~IDialogdienst() = default;
    virtual std::optional<int32_t> Farbe(int32_t start) = 0;
    // A save dialog asks before an existing file is replaced; no ending is added.
    virtual std::string Datei(const DateiAnfrage& anfrage) = 0;
    // The same, also telling which filter the user chose (by default the one preselected).
    virtual DateiAntwort DateiMitFilter(const DateiAnfrage& anfrage) { return {Datei(anfrage), anfrage.filterIndex}; }
    virtual std::optional<tSchrift> Schrift(const tSchrift& start) = 0;
    // The picture chooser in the given mode, started at `startordner`.
    virtual Bildwahl Bildauswahl(const std::string& startordner, Explorermodus modus) = 0;
    // The unsaved-files question with its list text: `Ja` save, `Nein` do not save, `Abbrechen`
    // cancel; nothing when the dialog was closed.
    virtual std::optional<Antwort> Ungespeichert(const std::string& liste) = 0;
    // A line of text asked for with a prompt, a title and a proposed text; "" when cancelled.
    virtual std::string Eingabe(const std::string& /*aufforderung*/, const std::string& /*titel*/,
                                const std::string& /*vorgabe*/)
    {
        return {};
    }

    // A question answered by buttons of its own, shown in this order, the one at `vorgabe` the
    // default and the last the cancel: the index of the button pressed, or nothing when the window
    // was closed. A button that drops someone's work is never the default.
    virtual std::optional<int32_t> Knopffrage(const std::string& /*titel*/, const std::string& /*frage*/,
                                              const std::vector<std::string>& /*knoepfe*/, size_t /*vorgabe*/)
    {
        return std::nullopt;
    }

    // One line out of a list (`start` preselected, 0-based): the chosen line's index, or nothing.
    virtual std::optional<int32_t> Auswahl(const std::string& /*titel*/, const std::string& /*frage*/,
                                           const std::vector<std::string>& /*zeilen*/, int32_t /*start*/)
    {
        return std::nullopt;
    }

    // Notice `nummer` with its text, shown modally; its window writes the notice's switch-off flag
    // (`SetzeHinweisAus`). Without a window nothing shows.
    virtual void Hinweis(int /*nummer*/, const std::string& /*text*/) {}
};

// nullptr restores the default, which cancels every dialog.
void SetzeDialogdienst(std::shared_ptr<IDialogdienst> dienst);
[[nodiscard]] IDialogdienst& dialogdienst();

// The colour dialog started at `farbe`: a choice is written into `farbe` and returned; a cancel
// leaves `farbe` as it is and returns it.
int32_t DialogFarbe(int32_t& farbe);

// Where a file dialog for a kind of file ("pdf", "brv", ...) starts: the folder last chosen for
// that kind in this run, else the open album's folder, else "" (the dialog's own choice, the
// user's pictures or documents), never the program folder, which holds no file of the user's.
// `MerkeOrdner` records the folder of a chosen file.
[[nodiscard]] std::string Startordner(const std::string& sorte);
void MerkeOrdner(const std::string& sorte, const std::string& datei);

// One media file (or, from the picture chooser, several); empty when cancelled. With the option
// `StandardDateidialog` the open dialog with the media filter preselected, else the picture chooser
// in `modus`; both start at `Startdatei`, which then becomes the folder of the choice.
Bildwahl DialogMedienOeffnen(Explorermodus modus = Explorermodus::Normal);

// The save dialog: `start` split into folder and name (an existing folder is the start folder),
// the filters of `FilterFuerArt(art)`. "" when cancelled.
std::string DialogSpeichernUnter(const std::string& start, int16_t art);

// The open dialog with the document types, entry `art` preselected (1 = all files).
std::string DialogDateiOeffnen(const std::string& ordner, int16_t art, const std::string& name);

// The open dialog for a sound file, with the sound filter and the given entry.
std::string DialogMusikOeffnen(const std::string& ordner, int16_t filterIndex);

// The font dialog with the style's font, size, flags and colour; a confirmation takes the chosen
// values (size rounded to whole points) and returns true; a cancel changes nothing.
bool DialogSchrift(tSchrift& schrift);

}  // namespace album
