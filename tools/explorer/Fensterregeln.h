#pragma once
// The explorer window's rules that need no window: the tool bar's entries and the command each
// description runs, the keyboard commands, which commands the selection enables, the file
// information text, the chooser's hand-back text, the new-folder names and the parent folder.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "album/Dialoge.h"

namespace explorer {

struct Werkzeugknopf {
    const char* schluessel;    // "" for a separator
    const char* beschreibung;  // the command word source; "" for none
    const char* tippDeutsch;
    const char* tippEnglisch;
    const char* bild;
};
// The 27 entries of the tool bar in order (entry 1 first).
[[nodiscard]] const std::vector<Werkzeugknopf>& Werkzeugknoepfe();
inline constexpr int kKnopfZurueck = 2, kKnopfWeiter = 3, kKnopfEinfuegen = 7, kKnopfPanorama = 15,
                     kKnopfZoom = 23, kKnopfAnsicht = 24;

enum class Leistenbefehl {
    Keiner, Zurueck, Weiter, Menue, Ansicht, Hilfe, NeuerOrdner, Elternordner, Vollbild, Scanner, Zoom, Drucken
};
struct Leistenaktion {
    Leistenbefehl befehl = Leistenbefehl::Keiner;
    std::string wort;  // the word for `MenüGeklickt` when `befehl` is `Menue`
};
// What a click on an entry with this description does (compared in lower case).
[[nodiscard]] Leistenaktion AktionFuerBeschreibung(std::string_view beschreibung);

enum class Tastenbefehl { Keiner, Neu, Loeschen, CacheLeeren, Sprung, Kopieren, Einfuegen, Ausschneiden, AllesWaehlen };
struct Tastenaktion {
    Tastenbefehl befehl = Tastenbefehl::Keiner;
    char buchstabe = 0;  // the letter of a jump
};
// A released key by its classic key code (65..90 letters, 112.. F1.., 46 Del, 27 Esc, 96..105 the
// keypad digits) with Ctrl alone (`strg`) or no shift key; any other shift state (`andere`) does
// nothing. The code counts as the lower-cased character of its number, so F5 is "t" and F6 "u".
[[nodiscard]] Tastenaktion AktionFuerTaste(int tastencode, bool strg, bool andere);

// The enabled state of the selection-dependent commands (`checkPopup`).
struct Freigaben {
    bool auswahl = false;   // copy, cut, delete, properties, rotations, rename, AVI, size; tool bar 5, 6, 8, 10..14, 16
    bool panorama = false;  // tool bar 15: two or more selected
    bool einfuegen = false;
    bool zurueck = false, weiter = false;
};
// In the template catalogue (`vorlagen`) the selection commands are off whatever is selected.
[[nodiscard]] Freigaben BerechneFreigaben(bool vorlagen, int32_t ausgewaehlt, bool ablageLeer, bool kannZurueck,
                                          bool kannWeiter);

// The text of the file information box; the numbers are written with a leading blank. A sound or
// video file (`klang` given) has no picture size: its own lines (`Klangzeilen`) stand there, or none.
[[nodiscard]] std::string Dateiinfo(const std::string& name, int32_t breite, int32_t hoehe, uint64_t groesse,
                                    std::time_t geaendert, const std::optional<std::string>& klang = std::nullopt);

// The separator between a folder and a name: "" when the folder ends with '/', else "/".
[[nodiscard]] std::string PfadTrenner(std::string_view ordner);

// The text of the chooser's file name box for the selected names: joined with ";". It only shows
// them; the selection itself goes back as the files' own names.
[[nodiscard]] std::string Auswahltext(const std::vector<std::string>& namen);
// The chooser's hand-back (`ExplorerAuswahl`) for the names of such a text in `ordner`: blanks
// around a name are dropped (a typed list may join them with "; "), empty names skipped.
[[nodiscard]] album::Bildwahl ExplorerAuswahlFuer(const std::string& ordner, const std::string& auswahltext);

// What the chooser's "Öffnen" makes of the text the user typed into its file name box, as any file
// dialog does: names joined with ";" are handed back from the folder shown; a single
// typed path, absolute, beginning with "~" (the home folder) or relative to the folder shown, is
// handed back when it names a file and shown when it names a folder. An empty box hands back the
// folder alone.
struct Namenseingabe {
    enum class Art { Auswahl, Ordner, Fehlt };
    Art art = Art::Auswahl;
    std::string pfad;      // the folder to show, or the path that names nothing
    album::Bildwahl wahl;  // the hand-back
};
[[nodiscard]] Namenseingabe DeuteNamenseingabe(const std::string& ordner, const std::string& text,
                                               const std::string& heimordner);

// The new-folder command: the offered name "Neuer Ordner" + the first free number, and the name
// actually made from the typed one (digits of a counter appended while the name is taken; the
// counter is returned in `zaehler`).
[[nodiscard]] std::string VorgeschlagenerOrdnername(const std::string& ordner);
[[nodiscard]] std::string FreierOrdnername(const std::string& ordner, std::string name, int32_t& zaehler);
// A typed folder or file name that stays in its folder: not blank, no '/', no NUL, not "." or "..".
[[nodiscard]] bool GueltigerName(std::string_view name);

// The parent folder: the path cut back to its last '/', the root stays the root.
[[nodiscard]] std::string Elternordner(std::string ordner);
// The folder itself while it exists, else the nearest folder above it that does (a folder
// deleted or moved away while shown); the root at the last.
[[nodiscard]] std::string NaechsterVorhandenerOrdner(std::string ordner);

}  // namespace explorer
