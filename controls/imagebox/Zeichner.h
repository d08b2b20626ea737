#pragma once
// `Render` of the image kit: draws a picture scaled to a destination size, optionally turned
// about its centre, with an opacity, a grayscale formula and a light adjustment. The drawer keeps
// one copy of the picture at the drawn size (smoothly reduced, grey and lightened as asked), so
// repaints at an unchanged size only turn and blend that copy.

#include <cstdint>

#include <QImage>

class QPainter;

namespace bildbox {

class c32bppDIB;

struct Zeichenauftrag {
    int32_t x = 0;  // top-left corner, or with `zentriert` the centre of the drawn picture
    int32_t y = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;
    int32_t opacity = 100;  // percent; 0 or less draws nothing; v > 0 counts as |v| mod 100, 0 as 100
    bool hohequalitaet = false;
    int32_t grauformel = -1;  // -1 none, 0 to 7 the kit's formulas
    float licht = 0;          // -100 to 100; outside counts as 0
    float winkel = 0;         // degrees, clockwise on the screen
    bool zentriert = false;
};

// The weights (red, green, blue) of grayscale formula 0 to 7.
struct Grauformel {
    float rot, gruen, blau;
};
[[nodiscard]] const Grauformel& GrauGewichte(int32_t formel);

class Zeichner {
public:
    void Render(QPainter& maler, const c32bppDIB& bild, const Zeichenauftrag& auftrag);
    // Forgets the drawn copy.
    void Vergiss() { mKopie = QImage(); }

private:
    const QImage& kopie(const c32bppDIB& bild, const Zeichenauftrag& a);
    QImage mKopie;
    uint64_t mStand = ~uint64_t{0};
    int32_t mBreite = 0;
    int32_t mHoehe = 0;
    bool mHq = false;
    int32_t mGrau = -1;
    float mLicht = 0;
};

}  // namespace bildbox
