/*
 * Runs the dialogs for exporting and importing a template and hands the slow work to a job beside
 * the window. Both commands follow the same path: ask for the files, remember the chosen folder,
 * start the job, and turn its result into the value and messages for `danach`. A cancelled choice
 * calls `danach` at once, before the command returns.
 */
#include "options/vorlagen/Vorlagenbefehle.h"

#include <memory>
#include <utility>

#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenimport.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Textteile.h"

namespace vorlagen {

void VorlageExportieren(Befehlsende danach)
{
    const std::string gewaehlt = WaehleKatalogvorlage();
    if (gewaehlt.empty() || !album::Existiert(gewaehlt)) {
        danach({});
        return;
    }
    // The choice may be the preview picture, so only its folder and bare name are used:
    // "Sommer.jpg" gives "Sommer", from which both the proposed "Sommer.brv" and the source
    // "Sommer.vor" are formed.
    const auto teile = platform::TeilePfad(gewaehlt);
    const std::string name = platform::OhneEndung(teile.datei);
    const std::string ziel = album::DialogSpeichernUnter(album::Startordner("brv") + name + ".brv", album::kArtVorlagenexport);
    if (ziel.empty()) {
        danach({});
        return;
    }
    album::MerkeOrdner("brv", ziel);
    // The job fills the result and the closing callback reads it, both possibly after this
    // function has returned, so they share ownership instead of referring to a local variable.
    auto ergebnis = std::make_shared<Exportergebnis>();
    // WerteFuerDenExport() runs while the capture is built, on the calling thread, so the job
    // works on copies and does not reach into the album's records for these values.
    album::Nebenher(
        album::Text("Die Vorlage wird exportiert ...", "Exporting the template ..."),
        [ergebnis, vorlage = teile.ordner + name + ".vor", ziel, werte = WerteFuerDenExport()](album::Fortgang& fortgang) {
            *ergebnis = ExportiereVorlage(vorlage, ziel, werte, fortgang);
        },
        [ergebnis, danach = std::move(danach)](const album::Ausgang& ausgang) {
            // This has to be asked first: a job that ended in an error may not have assigned its
            // result, and a fresh Exportergebnis already says Ok.
            if (ausgang.fehler) {
                danach({false, {{album::Text("Die Vorlage ließ sich nicht exportieren.", "The template could not be exported."),
                                 album::Stil::Stopp, album::Text("Fehler", "Error")}}});
                return;
            }
            // Messages travel with a success too, for example the warning about pictures left out
            // of the archive.
            danach({ergebnis->art == Exportergebnis::Art::Ok, std::move(ergebnis->nachrichten)});
        });
}

void VorlageImportieren(Befehlsende danach)
{
    album::DateiAnfrage anfrage;
    anfrage.art = album::DateiAnfrage::Art::Oeffnen;
    anfrage.ordner = album::Startordner("brv");
    anfrage.dokumente = true;
    anfrage.filter = album::LeseFilter(album::FilterVorlagenexport());
    const std::string archiv = album::dialogdienst().Datei(anfrage);
    if (archiv.empty()) {
        danach({});
        return;
    }
    album::MerkeOrdner("brv", archiv);
    // The archive is someone else's: opened, unpacked and its pictures judged beside the window.
    auto ergebnis = std::make_shared<Importergebnis>();
    album::Nebenher(
        album::Text("Die Vorlage wird importiert ...", "Importing the template ..."),
        [ergebnis, archiv](album::Fortgang& fortgang) { *ergebnis = ImportiereVorlage(archiv, fortgang); },
        [ergebnis, archiv, danach = std::move(danach)](const album::Ausgang& ausgang) {
            // The job may have ended before it stored a message of its own, so a general one with
            // the archive's path takes its place.
            if (ausgang.fehler)
                ergebnis->meldung = album::Text("Die Vorlage ließ sich nicht importieren: ", "The template could not be imported: ") + archiv;
            if (!ergebnis->ok)
                danach({false, {{std::move(ergebnis->meldung), album::Stil::Ausrufezeichen, album::Text("Achtung", "Attention")}}});
            else
                danach({true, {}});
        });
}

}  // namespace vorlagen
