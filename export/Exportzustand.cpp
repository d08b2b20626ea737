#include "export/Exportzustand.h"

#include <algorithm>

#include "album/Dateischreiber.h"
#include "album/Meldungsstil.h"

namespace webexport {

bool Exportzustand::SeiteVerweigert(std::string_view seitenname) const
{
    return std::find(VerweigerteSeiten.begin(), VerweigerteSeiten.end(), seitenname) != VerweigerteSeiten.end();
}

void Exportzustand::DateiNichtGeschrieben(const std::string& pfad, const std::optional<platform::DateiFehler>& grund,
                                          album::Nachricht nachricht)
{
    NichtGeschriebeneDateien.push_back(grund ? pfad + " (" + album::Fehlertext(*grund) + ")" : pfad);
    if (grund && platform::IstPlatzmangel(*grund))
        KeinPlatz = true;
    if (!DateifehlerAmEnde)
        Nachrichten.push_back(std::move(nachricht));
}

album::Nachrichten Exportzustand::NimmNachrichten()
{
    return std::exchange(Nachrichten, {});
}

}  // namespace webexport
