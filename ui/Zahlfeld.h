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
// value taken back and the value shown in the language's form come as typed text). The field is
// the one place a typed text becomes a number: `genommen`, when given, hears each value the field
// takes from the user as it judges the text; `folgt`, when given, hears key by key each number the
// typing forms that the rule takes, before the field judges (a slider beside it follows it). A
// pop-up menu or another window only borrows the focus: the field judges its text when the user
// leaves it for good. Every way to press a button waits for that verdict: a button clicked, Return,
// a shortcut (Alt and a letter) or a click on a button that leaves the keyboard in the field make
// it judge first, and a text it refuses presses no button. The field's check goes with the field.
void BewacheZahlfeld(QLineEdit& feld, const album::Zahlregel& regel, std::function<void(double)> genommen = {},
                     std::function<void(double)> folgt = {});

// Gives a field of numbers the rule of another setting (a range that follows a chosen design).
void SetzeZahlregel(QLineEdit& feld, const album::Zahlregel& regel);

}  // namespace ui
