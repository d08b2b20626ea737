#pragma once
// The common look of the program's windows: the shared pictures of the hidden helper window
// (background tile, button face source, hand cursor), the styling of buttons, tiled backgrounds
// and a picture drawn into a picture box.

#include <string>

#include <QCursor>
#include <QPixmap>

class QLabel;
class QWidget;

namespace ui {

// The shared resources, made once on first use (a QGuiApplication must exist).
struct FrmDummy {
    static const QPixmap& PicBackround1();   // background tile, 600 × 120
    static const QPixmap& picQuellButton();  // button face source, 86 × 31
    static const QCursor& HandCursor();      // hot spot (6, 0)
};

// Every push button, check box and radio button of the window (and its children) gets the hand
// cursor. A push button with the property "grafisch" set gets faces drawn from its current caption
// and font (normal and disabled; flat when its "tag" is "flach"), unless its "tag" is "ichnicht".
// Captions must be set before the call.
void GestalteControls(QWidget& fenster);

// Tiles the picture over the window's whole background from the top-left corner.
void KachelFormHintergrund(QWidget& fenster, const QPixmap& kachel);
// The same for a picture box.
void KachelBoxHintergrund(QWidget& box, const QPixmap& kachel);

// Clears the picture box and draws the picture file, read by the program's one reading
// (`imaging::LadeBildDatei`, every format a page shows) on the picture workers: once it is in,
// upright by its EXIF orientation, scaled to the box's inner size, or with `proportional` as large
// as fits there, centred, in its own proportions, transparent parts on the box's background. A
// missing or unreadable file leaves the box empty, and so does a later call before the read is in.
void MaleBildInBox(QLabel& ziel, const std::string& pfad, bool proportional = false);

}  // namespace ui
