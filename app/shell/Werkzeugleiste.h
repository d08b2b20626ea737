#pragma once
// The main toolbar `Toolbar1`: 25 items addressed by their index from 1 (other parts of the
// program enable, disable and press buttons by index), and the command each button's
// description word chooses. The tips stay German in both languages.

#include <array>
#include <string>
#include <string_view>

namespace shell {

struct Knopf {
    enum class Art { Knopf, Trenner, Umschalter, Platzhalter };
    Art art;
    const char* beschriftung;  // caption shown as text; "" for a picture button
    const char* bild;          // picture name for the six picture buttons, else ""
    const char* beschreibung;  // the word the click handler matches
    const char* tipp;
};

inline constexpr int kKnopfAnzahl = 25;
// Indexes other parts address.
inline constexpr int kKnopfNeueSeite = 1, kKnopfAlbumOeffnen = 3, kKnopfAlbumSpeichern = 4, kKnopfCut = 6,
                     kKnopfCopy = 7, kKnopfPaste = 8, kKnopfDelete = 9, kKnopfUndo = 11, kKnopfRedo = 12, kKnopfBold = 14, kKnopfItalic = 15, kKnopfUnderline = 16,
                     kKnopfPlatzhalter = 18, kKnopfColor = 19, kKnopfPlay = 21, kKnopfStop = 22;

// Item i (1 … 25) at index i − 1.
[[nodiscard]] const std::array<Knopf, kKnopfAnzahl>& Toolbar1Knoepfe();

// Disabled when the main window opens: 6, 7, 8, 9, 11, 12 and 22.
[[nodiscard]] bool AnfangsAktiv(int index);

enum class ToolbarBefehl {
    Keiner, Explorer, NeueSeite, AlbumOeffnen, AlbumSpeichern, Loeschen, Ausschneiden, Kopieren, Einfuegen,
    Schrift, Abspielen, Anhalten, Rueckgaengig, Wiederholen, Farbe, Assistent
};

// The command of a description word, compared in lower case; `Keiner` for any other word.
[[nodiscard]] ToolbarBefehl BefehlFuerBeschreibung(std::string_view beschreibung);

}  // namespace shell
