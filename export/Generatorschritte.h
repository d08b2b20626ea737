#pragma once
// What the special-page generators (covers, contents, search page, picture index) share: the
// services they need of the windows (measuring a text as an auto-sizing label shows it, the
// progress strip, the hourglass), and the steps every generator takes on the album's records:
// find and confirm an existing page, reuse it or make a new one, name it, add a title text, give
// it an HTML title and rebuild its window and the album explorer. Generators change records in
// memory and page windows only; the pages are written when the album is saved.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "album/Ergebnis.h"
#include "album/Seite.h"
#include "export/Webbild.h"
#include "platform/Bildgroesse.h"

namespace webexport {

// What the generators need around them, handed to each of them; the defaults serve runs without
// windows (tests).
struct Generatordienste {
    // The size of a text in a style, as an auto-sizing label shows it. The default estimates it
    // from the size in points (for runs without windows).
    std::function<platform::Bildgroesse(const album::tSchrift& stil, const std::string& text)> Messe;
    // The main window's status text and progress bar (maximum 0 keeps the maximum).
    std::function<void(const std::string& text, int wert, int maximum)> ZeigeFortschritt;
    // The hourglass pointer on and off.
    std::function<void(bool an)> Sanduhr;
    // The converter of the picture index's thumbnails.
    std::shared_ptr<IBildwandler> Bildwandler;
    // Asks the user a question and gives the answer. It
    // gets the messages that arose before the question, to be shown first. None answers as a
    // closed box does, and the messages stay collected.
    album::Rueckfrage Frage;
    // What the generators have to tell the user, in the order it arose; the caller shows it.
    album::Nachrichten Nachrichten;

    Generatordienste();

    // The messages collected so far, handed over and forgotten.
    [[nodiscard]] album::Nachrichten NimmNachrichten();
    // `Frage` for a step that collects its messages here: the messages collected so far are shown
    // before its question. Without `Frage` it answers as a closed box does.
    [[nodiscard]] album::Rueckfrage Zwischenfrage();
};

// The first page from position 1 whose name is one of the two; 0 for none.
[[nodiscard]] int16_t SucheSpezialseite(const char* deutsch, const char* englisch);

// Moves a generated page to the front of the album, behind a front cover, or to its end, before a
// back cover; its new position.
int16_t SchiebeNebenUmschlag(int16_t pos, bool amAnfang);

// Asks whether an existing page is to be made again ("… ist bereits erstellt." + "Soll er
// überschrieben werden?"); true for "ja".
[[nodiscard]] bool FrageUeberschreiben(const char* deutsch, const char* englisch, Generatordienste& dienste);

// Opens the page at `pos` with a window (or data only) to be made again and empties its text
// list; its slot, 0 when it could not be loaded (the loader's messages go to `dienste`).
int16_t OeffneZumNeumachen(int16_t pos, bool nurDaten, Generatordienste& dienste);

// Names the page-list entry (unless `name` is empty), gives its window that caption and marks the
// slot modified.
void BenenneSeite(int16_t pos, int16_t slot, const std::string& name);

// A measured size: the label's size × 1.1, rounded half to even, as a 2-byte value.
[[nodiscard]] int16_t Messwert(int pixel);

// A text element at `nr` of the slot's page: text and displayed text, the style (its size 0 becomes
// 9 and an empty font "Arial" when `ersatz`), the place and the size measured for `messtext` (""
// measures the text itself).
void FuelleText(const Generatordienste& dienste, int16_t slot, int16_t nr, const std::string& text,
                const album::tSchrift& stil, bool ersatz, int16_t oben, int16_t links, const std::string& messtext = {});

// The page's HTML title, when empty (or the one title earlier versions gave every special page):
// the page's own name in the page list.
void SetzeHtmlTitel(int16_t slot);

// Rebuilds the slot's window from its record and the album explorer.
void SchliesseAb(int16_t slot);

// The page record of a slot in use.
[[nodiscard]] album::tSeite& Seitendaten(int16_t slot);

}  // namespace webexport
