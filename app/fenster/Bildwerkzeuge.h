#pragma once
// The picture tools that both the start modes and the picture explorer open: the red-eye window
// for one picture and the photo design assistant for a list of pictures. They open modally in this
// program, so they speak its current language and share its options.

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace hauptfenster {

// Shows a tool window modally and returns when it has closed (tests close it from there).
using ZeigeModal = std::function<void(QDialog&)>;

// A fresh red-eye window (empty eye slots, lasso off) with the picture, read beside the window:
// returns at once and shows the window once the picture is in. `danach` runs on the window's
// thread after the window has closed, or without it when the picture could not be read (the window
// reported it) or the user stopped the read; false after a stop.
void ZeigeRoteAugen(const std::string& bild, ZeigeModal zeige, std::function<void(bool weiter)> danach,
                    QWidget* eltern = nullptr);

// The photo design assistant over the pictures; its "..." chooses the target folder through the
// folder chooser.
void ZeigeBildbearbeitung(std::vector<std::string> bilder, const ZeigeModal& zeige, QWidget* eltern = nullptr);

}  // namespace hauptfenster
