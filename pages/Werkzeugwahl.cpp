#include "pages/Werkzeugwahl.h"

#include <utility>

#include <QString>

#include "album/Kern.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenmauszeiger.h"
#include "pages/seitenfenster/Einfuegen.h"

namespace seiten {

void WaehleWerkzeug(const std::string& wort)
{
    const bool einfuegen = seitenfenster::IstEinfuegewerkzeug(wort);
    SetzeMauszeigerAlleSeiten(einfuegen ? 2 : 0);
    const std::string vorher = SetzeWerkzeugwort(einfuegen ? wort : std::string());
    if (wort == seitenfenster::kBilder)
        seitenbau().ZeigeStatus(QString::fromUtf8(
            album::Text("Viele Bilder: Klicken Sie auf der Seite dorthin, wo die Bilder beginnen sollen, und wählen Sie "
                        "dann die Bilder aus.",
                        "Many pictures: click on the page where the pictures are to begin, then choose the pictures.")));
    else if (vorher == seitenfenster::kBilder)
        seitenbau().ZeigeStatus(QString::fromUtf8(album::Text("Fertig ...", "Ready ...")));
}

std::string SetzeWerkzeugwort(std::string wort)
{
    Seitenbau& bau = seitenbau();
    std::string vorher = std::exchange(bau.Werkzeug, std::move(wort));
    if (bau.WerkzeugGewaehlt)
        bau.WerkzeugGewaehlt(bau.Werkzeug);
    return vorher;
}

}  // namespace seiten
