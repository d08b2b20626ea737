#include "support/Albumschritte.h"

#include "album/Albumoperationen.h"
#include "album/Meldung.h"

namespace testhilfe {

album::Speicherergebnis SpeichereAlbum(bool speichernUnter)
{
    return album::Melde(album::AlbumSpeichern(speichernUnter));
}

bool NeuesAlbum() { return album::Melde(album::AlbumNeu([] { return SpeichereAlbum(false); })); }

bool OeffneAlbum(const std::string& name)
{
    return album::Melde(album::AlbumOeffnen(name, [] { return SpeichereAlbum(false); }, album::ZeigeMeldungen, album::FrageNachMeldungen));
}

int16_t LadeSeite(int16_t pos, const std::string& name, bool nurDaten)
{
    return album::Melde(album::SeiteLaden(pos, name, nurDaten, album::FrageNachMeldungen));
}

}  // namespace testhilfe
