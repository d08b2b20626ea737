#include "export/Exportzustand.h"

#include <algorithm>

#include "album/Meldung.h"

namespace webexport {

bool Exportzustand::SeiteVerweigert(std::string_view seitenname) const
{
    return std::find(VerweigerteSeiten.begin(), VerweigerteSeiten.end(), seitenname) != VerweigerteSeiten.end();
}

int Exportzustand::Frage(const album::Nachricht& frage)
{
    if (!Rueckfrage)
        return album::AntwortNummer(album::AbbruchAntwort(frage.stil));
    return Rueckfrage(NimmNachrichten(), frage);
}

album::Nachrichten Exportzustand::NimmNachrichten()
{
    return std::exchange(Nachrichten, {});
}

}  // namespace webexport
