#include "support/Albumschritte.h"

#include "album/Albumoperationen.h"
#include "album/Meldung.h"

namespace testhilfe {

album::Speicherergebnis SpeichereAlbum(bool speichernUnter)
{
    const auto ergebnis = album::AlbumSpeichern(speichernUnter);
    album::ZeigeMeldungen(ergebnis.nachrichten);
    return ergebnis.wert;
}

bool NeuesAlbum()
{
    const auto ergebnis = album::AlbumNeu([] { return SpeichereAlbum(false); });
    album::ZeigeMeldungen(ergebnis.nachrichten);
    return ergebnis.wert;
}

bool OeffneAlbum(const std::string& name)
{
    const auto ergebnis = album::AlbumOeffnen(name, [] { return SpeichereAlbum(false); }, album::ZeigeMeldungen);
    album::ZeigeMeldungen(ergebnis.nachrichten);
    return ergebnis.wert;
}

int16_t LadeSeite(int16_t pos, const std::string& name, bool nurDaten)
{
    return album::Melde(album::SeiteLaden(pos, name, nurDaten));
}

}  // namespace testhilfe
