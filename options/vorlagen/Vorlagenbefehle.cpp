#include "options/vorlagen/Vorlagenbefehle.h"

#include <utility>

#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenimport.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Textteile.h"

namespace vorlagen {

album::Ergebnis<bool> VorlageExportieren()
{
    const std::string gewaehlt = WaehleKatalogvorlage();
    if (gewaehlt.empty() || !album::Existiert(gewaehlt))
        return {};
    const auto teile = platform::TeilePfad(gewaehlt);
    const std::string name = platform::OhneEndung(teile.datei);
    const std::string ziel = album::DialogSpeichernUnter(album::Startordner("brv") + name + ".brv", album::kArtVorlagenexport);
    if (ziel.empty())
        return {};
    album::MerkeOrdner("brv", ziel);
    auto ergebnis = ExportiereVorlage(teile.ordner + name + ".vor", ziel);
    return {ergebnis.art == Exportergebnis::Art::Ok, std::move(ergebnis.nachrichten)};
}

album::Ergebnis<bool> VorlageImportieren()
{
    album::DateiAnfrage anfrage;
    anfrage.art = album::DateiAnfrage::Art::Oeffnen;
    anfrage.ordner = album::Startordner("brv");
    anfrage.dokumente = true;
    anfrage.filter = album::LeseFilter(album::FilterVorlagenexport());
    const std::string archiv = album::dialogdienst().Datei(anfrage);
    if (archiv.empty())
        return {};
    album::MerkeOrdner("brv", archiv);
    auto ergebnis = ImportiereVorlage(archiv);
    if (!ergebnis.ok)
        return {false, {{std::move(ergebnis.meldung), album::Stil::Ausrufezeichen, album::Text("Achtung", "Attention")}}};
    return {true, {}};
}

}  // namespace vorlagen
