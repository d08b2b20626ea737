/*
 * Takes a tool word to the page pointers, then to the shared word in `seitenbau()`, and last to
 * the status line, whose text depends on both the old and the new word.
 */
#include "pages/Werkzeugwahl.h"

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
    // Copied before SetzeWerkzeug overwrites it, or the last branch could not tell that the
    // many-pictures tool was left.
    const std::string vorher = seitenbau().Werkzeug;
    SetzeWerkzeug(einfuegen ? wort : std::string());
    if (wort == seitenfenster::kBilder)
        seitenbau().ZeigeStatus(QString::fromUtf8(
            album::Text("Viele Bilder: Klicken Sie auf der Seite dorthin, wo die Bilder beginnen sollen, und wählen Sie "
                        "dann die Bilder aus.",
                        "Many pictures: click on the page where the pictures are to begin, then choose the pictures.")));
    else if (vorher == seitenfenster::kBilder)
        seitenbau().ZeigeStatus(QString::fromUtf8(album::Text("Fertig ...", "Ready ...")));
}

void SetzeWerkzeug(const std::string& wort)
{
    if (seitenbau().Werkzeug == wort)
        return;
    seitenbau().Werkzeug = wort;
    // Called after the word is stored, and not at all when the same tool is chosen again.
    seitenbau().WerkzeugGewaehlt(wort);
}

}  // namespace seiten
