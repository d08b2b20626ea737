#pragma once
// The window that an album's pages open under, one page after another: each page is built in parts
// of a few milliseconds (`Seitenbau::Teilbau`), and the next page is loaded once the page before
// is built, from the event loop, so between two parts the album tree and each finished page show,
// the other windows repaint and the pictures read on the workers are drawn; the page being built
// shows once it is done. No event loop runs inside another. A small window
// (`ui::Fortschrittsfenster`) shows how far the open got, with "Abbrechen": at once for an album
// of several pages, and for any album once the open has taken half a second; that button, Escape,
// closing that window or closing the main window stops the open before the next page, the window
// staying until the page under way is done. Meanwhile the user's clicks and keys reach only that
// window and the modal questions the loading asks (with their popups), never the commands of the
// other windows, which could change the album while it opens; a click on the main window brings
// the open's window back to the front. A main window closed during the open closes once the open
// has stopped.

#include <functional>

#include "ui/Fortschrittsfenster.h"

namespace seiten {

class Oeffnungslauf : public ui::Fortschrittsfenster {
    Q_OBJECT
public:
    Oeffnungslauf();
    ~Oeffnungslauf() override;
    Oeffnungslauf(const Oeffnungslauf&) = delete;
    Oeffnungslauf& operator=(const Oeffnungslauf&) = delete;

    // Before page `geladen` + 1 of `anzahl`, and once after the last: once the pages built so far
    // are done, shows from the event loop how far the open got and tells `fortsetzen` whether to
    // go on (`album::Seitenfortgang`).
    void Weiter(int geladen, int anzahl, std::function<void(bool weiter)> fortsetzen);

private:
    // Hands the waiting step to the event loop.
    void geheWeiter();

    // The pages being built in parts.
    int mTeilbauten = 0;
    // The step that waits: the pages loaded, their number and how the open goes on.
    int mGeladen = 0;
    int mAnzahl = 0;
    std::function<void(bool)> mFortsetzen;
};

}  // namespace seiten
