#pragma once
// `CSubclass` (class id "Brisora.CSubclass"): gives push buttons of a window a painted face. The
// pixels of a button that show the button-face colour are replaced by a solid colour, a tiled
// picture or a two-colour gradient; caption, focus mark and edges stay as the style draws them.
// Each skinned widget gets the control as its event filter. A push button is drawn by the style
// into an image, its face pixels replaced by the fill, and painted in place of the button's own
// paint; any other widget gets the fill in place of its background, under its own paint. Pointer entry and exit, the space bar and mouse button presses repaint a button at
// once (entry and exit events take the place of a 1 ms hover timer).
//
// The settings live on each skinned widget as dynamic properties: "ImSubClassed" (1 while skinned,
// 0 after `Subclass_StopAll`), "MyStyle" (0 solid, 1 picture, 2 gradient), "MySolidColor",
// "MyPicture" (a QPixmap), "MyGradientColor1", "MyGradientColor2", "MyGradientDir" (1: from left
// to right, else from top to bottom). Colours are colour numbers with red in the low byte; a
// number with the high bit set names a system colour (its low bits the index) and is stored as
// that colour's value.

#include <cstdint>
#include <vector>

#include <QObject>
#include <QPointer>

class QImage;
class QPixmap;
class QWidget;

namespace knopfhaut {

inline constexpr const char* kKlassenId = "Brisora.CSubclass";

// A colour number as RGB (red in the low byte): system colours by the application's palette.
[[nodiscard]] int32_t UebersetzeFarbe(int32_t farbe);

// One line of a gradient: from (x1, y1) up to, not including, (x2, y2); colour red in the low byte.
struct Verlaufslinie {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t farbe = 0;
    bool operator==(const Verlaufslinie&) const = default;
};

// The lines `DrawGradient` draws: n + 1 of them for n = width (vertical lines) or height, each
// channel start + step × i rounded half to even with the step a single-precision quotient. A
// width or height below 1 gives none.
[[nodiscard]] std::vector<Verlaufslinie> Verlaufslinien(int32_t farbe1, int32_t farbe2, int32_t x, int32_t y,
                                                        int32_t breite, int32_t hoehe, bool vertikal);

// Draws the gradient into the image, one-pixel lines; both colours are translated and written
// back translated.
void DrawGradient(int32_t& farbe1, int32_t& farbe2, int32_t x, int32_t y, int32_t breite, int32_t hoehe, QImage& ziel,
                  bool vertikal);

class CSubclass : public QObject {
    Q_OBJECT
public:
    explicit CSubclass(QObject* eltern = nullptr);
    ~CSubclass() override;

    // Skins one widget; a widget skinned already loses its old skinning first. The picture is
    // taken when given; the colours only when not 0 (so black cannot be set).
    void SubClassMe(QWidget* fenster, int32_t stil, const QPixmap* bild, int32_t vollfarbe, int32_t richtung,
                    int32_t farbe1, int32_t farbe2);
    // Ends every skinning, last entry first; with nothing skinned it does nothing.
    void Subclass_StopAll();
    // Repaints every skinned widget.
    void Refresh_All();

    // The widget's face as the control paints it (for tests and the paint step).
    [[nodiscard]] QImage Gesicht(QWidget* fenster);
    // The hover flag shared by all skinned widgets.
    [[nodiscard]] bool Schwebt() const { return mSchwebt; }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void entferne(QWidget* fenster);

    std::vector<QPointer<QWidget>> mFenster;  // a null entry is free
    bool mSchwebt = false;
};

}  // namespace knopfhaut
