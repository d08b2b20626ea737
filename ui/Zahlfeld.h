#pragma once
// The one kind of field the user types a number into. Its window takes each keystroke as it comes
// (a half-typed "12," or "-" must pass); once the field is left or Return is pressed, the field
// judges its text by its rule (`album::Zahlregel`): a text the rule refuses is refused where the
// user sees it, the message in the program's language, and the field gets back the value it had,
// its text selected; a text the rule takes is shown in the program's language ("12.5" becomes
// "12,5" in the German program, "007" becomes "7"). Nothing is cleaned, rounded, clamped or
// rewritten from a slider while the user types: a number is never changed without a word.

#include <functional>

#include "album/Eingabe.h"

class QLineEdit;

namespace ui {

// Shows `nachricht` once the event under way is done (never inside the focus change that refused
// the text), then gives the focus back to `feld` with its text selected.
void LehneAb(QLineEdit& feld, const album::Nachricht& nachricht);

// Makes `feld` a field of numbers of the rule. The value it had is the text the window last put
// there, or the last text the field took. The field's text changes as typing changes it (the
// value taken back and the value shown in the language's form come as typed text, so the window's
// handlers take them as they take typing); `genommen`, when given, hears each value the field
// takes from the user. A pop-up menu or another window only borrows the focus: the field judges
// its text when the user leaves it for good, and before a shortcut key (Alt and a letter) runs a
// command of the window; a button whose press left the field with a text it refuses is not
// clicked. The field's check goes with the field.
void BewacheZahlfeld(QLineEdit& feld, const album::Zahlregel& regel, std::function<void(double)> genommen = {});

// Gives a field of numbers the rule of another setting (a range that follows a chosen design).
void SetzeZahlregel(QLineEdit& feld, const album::Zahlregel& regel);

}  // namespace ui
