#pragma once
// The main window's size, place and maximised state between starts, in the user's settings store.

class QWidget;

namespace hauptfenster {

// Puts the window where it was when it was last closed, kept within the screen as it is now;
// on a first start (or when the stored value is unreadable) most of the screen's free area,
// centred. Call before the window is shown.
void StelleFensterlageHer(QWidget& fenster);

// Stores the window's size, place and maximised state.
void SpeichereFensterlage(const QWidget& fenster);

}  // namespace hauptfenster
