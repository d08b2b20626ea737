#include "pages/seitenfenster/Albumbefehle.h"

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "export/Suchdatei.h"

namespace seitenfenster {

album::Speicherergebnis SpeichereAlbum(bool speichernUnter)
{
    const auto gespeichert = album::Melde(album::AlbumSpeichern(speichernUnter));
    if (gespeichert == album::Speicherergebnis::Gespeichert)
        album::Melde(webexport::ErzeugeSuchdatei(album::kern().AlbumDaten.Albumpfad, webexport::OffenesAlbum()));
    return gespeichert;
}

bool NeuesAlbum() { return album::Melde(album::AlbumNeu([] { return SpeichereAlbum(false); })); }

bool OeffneAlbum(const std::string& name) { return OeffneAlbumSeitenweise(name, {}); }

bool OeffneAlbumSeitenweise(const std::string& name, const album::Seitenfortgang& weiter)
{
    return album::Melde(album::AlbumOeffnen(name, [] { return SpeichereAlbum(false); }, album::ZeigeMeldungen,
                                            album::FrageNachMeldungen, weiter));
}

void AlbumGespeichert(const std::string& pfad)
{
    album::AlbumGespeichert(pfad);
    album::Melde(webexport::ErzeugeSuchdatei(album::kern().AlbumDaten.Albumpfad, webexport::OffenesAlbum()));
}

}  // namespace seitenfenster
