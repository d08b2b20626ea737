#include "options/vorlagen/Vorlagenbefehle.h"

#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenimport.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Textteile.h"

namespace vorlagen {

bool VorlageExportieren()
{
    const std::string gewaehlt = WaehleKatalogvorlage();
    if (gewaehlt.empty() || !album::Existiert(gewaehlt))
        return false;
    const auto teile = platform::TeilePfad(gewaehlt);
    const std::string name = platform::OhneEndung(teile.datei);
    const std::string ziel = album::DialogSpeichernUnter(album::Startordner("brv") + name + ".brv", album::kArtVorlagenexport);
    if (ziel.empty())
        return false;
    album::MerkeOrdner("brv", ziel);
    const auto ergebnis = ExportiereVorlage(teile.ordner + name + ".vor", ziel);
    album::ZeigeMeldungen(ergebnis.nachrichten);
    return ergebnis.art == Exportergebnis::Art::Ok;
}

bool VorlageImportieren()
{
    album::DateiAnfrage anfrage;
    anfrage.art = album::DateiAnfrage::Art::Oeffnen;
    anfrage.ordner = album::Startordner("brv");
    anfrage.dokumente = true;
    anfrage.filter = album::LeseFilter(album::FilterVorlagenexport());
    const std::string archiv = album::dialogdienst().Datei(anfrage);
    if (archiv.empty())
        return false;
    album::MerkeOrdner("brv", archiv);
    const auto ergebnis = ImportiereVorlage(archiv);
    if (!ergebnis.ok)
        album::ZeigeMeldung(ergebnis.meldung, album::Stil::Ausrufezeichen, album::Text("Achtung", "Attention"));
    return ergebnis.ok;
}

}  // namespace vorlagen
