/*
 * Fits a picture into a frame from their sizes alone: width first, then height, then the placing.
 */
#include "dialogs/navigation/Buttonplatz.h"

#include "platform/Zahlen.h"

namespace navigation {

using platform::Runde32;

Buttonplatz PasseButtonEin(int32_t rahmenBreite, int32_t rahmenHoehe, int32_t breite, int32_t hoehe)
{
    Buttonplatz p{{0, 0, breite, hoehe}, false};
    if (rahmenBreite <= 0 || rahmenHoehe <= 0)
        return p;
    const double W = rahmenBreite;
    const double H = rahmenHoehe;
    int32_t n = 1;
    if (W * 0.8 < p.platz.Width) {
        n = Runde32(p.platz.Width * 1.2 / W + 1);
        p.gestreckt = true;
        p.platz.Width = Runde32(static_cast<double>(p.platz.Width) / n);
        p.platz.Height = Runde32(static_cast<double>(p.platz.Height) / n);
    }
    if (H * 0.8 < p.platz.Height) {
        // `n` carries the first divisor on. A 100 × 300 picture in a 100 × 100 frame: n = 2 gives
        // 50 × 150, then 2 + 1.8 + 1 rounds to 5 and gives 10 × 30.
        n = Runde32(n + p.platz.Height * 1.2 / H + 1);
        p.gestreckt = true;
        p.platz.Width = Runde32(static_cast<double>(p.platz.Width) / n);
        p.platz.Height = Runde32(static_cast<double>(p.platz.Height) / n);
    }
    p.platz.Top = Runde32((H - p.platz.Height) / 2 + H * 0.04);
    p.platz.Left = Runde32((W - p.platz.Width) / 2);
    return p;
}

}  // namespace navigation
