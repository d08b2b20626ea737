#include "dialogs/navigation/Buttonplatz.h"

#include "platform/Zahlen.h"

namespace navigation {

using platform::Runde32;

Buttonplatz PasseButtonEin(int32_t rahmenBreite, int32_t rahmenHoehe, int32_t breite, int32_t hoehe)
{
    Buttonplatz p{breite, hoehe, 0, 0, false};
    if (rahmenBreite <= 0 || rahmenHoehe <= 0)
        return p;
    const double W = rahmenBreite;
    const double H = rahmenHoehe;
    int32_t n = 1;
    if (W * 0.8 < p.breite) {
        n = Runde32(p.breite * 1.2 / W + 1);
        p.gestreckt = true;
        p.breite = Runde32(static_cast<double>(p.breite) / n);
        p.hoehe = Runde32(static_cast<double>(p.hoehe) / n);
    }
    if (H * 0.8 < p.hoehe) {
        n += Runde32(p.hoehe * 1.2 / H + 1);
        p.gestreckt = true;
        p.breite = Runde32(static_cast<double>(p.breite) / n);
        p.hoehe = Runde32(static_cast<double>(p.hoehe) / n);
    }
    p.oben = Runde32((H - p.hoehe) / 2 + H * 0.04);
    p.links = Runde32((W - p.breite) / 2);
    return p;
}

}  // namespace navigation
