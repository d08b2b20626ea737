#pragma once
// Fields the user types numbers into. A text a field cannot take is refused where the user sees
// it: the message in the program's language, then the focus back in the field with its text
// selected. Which texts a field takes is the album's rule (`album::Ablehnung`).

#include "album/Eingabe.h"

class QLineEdit;

namespace ui {

// Shows `nachricht` once the event under way is done (never inside the focus change that refused
// the text), then gives the focus back to `feld` with its text selected.
void LehneAb(QLineEdit& feld, const album::Nachricht& nachricht);

// Watches a field whose window takes each keystroke as it comes (a half-typed "12," must pass):
// once the field is left or Return is pressed, a text `album::Ablehnung` refuses for the kind is
// refused (`LehneAb`) and the text the field had when it got the focus comes back as typed text,
// so the window's handlers take it as they take typing.
void BewacheZahlfeld(QLineEdit& feld, album::Zahlart art);

}  // namespace ui
