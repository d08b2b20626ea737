#include "pages/seitenfenster/Albumbefehle.h"

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "export/Suchdatei.h"

namespace seitenfenster {

album::Speicherergebnis SpeichereAlbum(bool speichernUnter)
{
    const auto ergebnis = album::AlbumSpeichern(speichernUnter);
    album::ZeigeMeldungen(ergebnis.nachrichten);
    if (ergebnis.wert == album::Speicherergebnis::Gespeichert)
        album::Melde(webexport::ErzeugeSuchdatei(album::kern().AlbumDaten.Albumpfad));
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

void AlbumGespeichert(const std::string& pfad)
{
    album::AlbumGespeichert(pfad);
    album::Melde(webexport::ErzeugeSuchdatei(album::kern().AlbumDaten.Albumpfad));
}

}  // namespace seitenfenster
