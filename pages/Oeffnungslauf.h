#pragma once
// The window that an album's pages open under, one page after another: between two pages, once a
// page's element controls are made, and while its elements are shown whenever a share of time has
// gone by, the event loop runs, so the album tree and each finished page show, the other windows
// repaint and the pictures read on the workers are drawn; the page being built shows once it is
// done. A small window (`ui::Fortschrittsfenster`) shows how far the open got, with "Abbrechen":
// at once for an album of several pages, and for any album once the open has taken half a second;
// that button, Escape, closing that window or closing the main window stops the open before the
// next page, the window staying until the page under way is done. Meanwhile the user's clicks and keys reach only that window and the modal questions
// the loading asks (with their popups), never the commands of the other windows, which could
// change the album while it opens; a click on the main window brings the open's window back to
// the front. A main window closed during the open closes once the open has stopped.

#include <QElapsedTimer>

#include "ui/Fortschrittsfenster.h"

namespace seiten {

class Oeffnungslauf : public ui::Fortschrittsfenster {
    Q_OBJECT
public:
    Oeffnungslauf();
    ~Oeffnungslauf() override;
    Oeffnungslauf(const Oeffnungslauf&) = delete;
    Oeffnungslauf& operator=(const Oeffnungslauf&) = delete;

    // Before page `geladen` + 1 of `anzahl`: shows how far the open got, lets the event loop run and
    // tells whether to go on (`album::Seitenfortgang`).
    bool Weiter(int geladen, int anzahl);

private:
    // Lets the event loop run once.
    void runde();

    // Since the event loop last ran.
    QElapsedTimer mSeitRunde;
};

}  // namespace seiten
