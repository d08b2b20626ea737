/*
 * Narrows a list of paths to those worth packing, hands the rest to the thread's archiver and
 * turns a refusal or a write error into a message for the user. The filters run first, on full
 * paths; only then is the root cut off. Callbacks and options are set before `ZpArchive`, on the
 * same thread, because the archiver keeps them per thread.
 */
#include "archiv/ZipArchiv.h"

#include <sys/stat.h>

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Textteile.h"

namespace archiv {

namespace {

double groesseKb(const std::string& pfad)
{
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 ? static_cast<double>(st.st_size) / 1024.0 : 0.0;
}

bool endetMit(const std::string& text, const std::string& ende)
{
    // The length test comes first: with a shorter text the subtraction would wrap and `compare`
    // would throw.
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

album::Ergebnis<ZipErgebnis> ErstelleZipArchiv(std::vector<std::string>& dateien, const std::string& archiv,
                              const std::string& wurzel, const std::string& auslassen, ZipMeldung fortschritt,
                              ZipWeiter weiter)
{
    if (dateien.size() > kZipHoechstzahl) {
        album::Ergebnis<ZipErgebnis> ergebnis;
        ergebnis.wert.art = ZipErgebnis::Art::NichtsZuPacken;
        ergebnis.nachrichten.push_back({album::Text("Zu viele Files zum erstellen eines Zip Archievs (> 1024)",
                                                    "To much files to create an zip archiv (> 1024)"),
                                        album::Stil::Information, album::Text("Achtung!", "Attention!")});
        return ergebnis;
    }
    const auto endungen = platform::TeileString(auslassen, {",", ";"});
    const double grenze = album::kern().AlbumDaten.MailIgnorGroesse;
    std::vector<std::string> namen;
    for (auto& pfad : dateien) {
        if (!album::Existiert(pfad))
            continue;
        // Strictly larger: with a limit of 2, a file of 2048 bytes stays. A failed `stat` counts
        // as 0 kB.
        if (groesseKb(pfad) > grenze) {
            bool weg = false;
            // An empty ending would match every path, so it is passed over.
            for (const auto& e : endungen)
                weg = weg || (!e.empty() && endetMit(pfad, e));
            if (weg)
                continue;
        }
        // With root "/a/", "/a/web/1.jpg" becomes "web/1.jpg", which the archiver finds again
        // through `Wurzel`.
        if (!wurzel.empty() && pfad.rfind(wurzel, 0) == 0)
            pfad.erase(0, wurzel.size());
        namen.push_back(pfad);
    }
    ZpInit(std::move(fortschritt), std::move(weiter));
    ZpOptionen optionen;
    optionen.Wurzel = wurzel;
    ZpSetOptions(optionen);
    album::Ergebnis<ZipErgebnis> ergebnis{ZpArchive(namen, archiv), {}};
    if (ergebnis.wert.art == ZipErgebnis::Art::Schreibfehler)
        ergebnis.nachrichten.push_back(album::Schreibfehler(archiv, ergebnis.wert.beschreibung));
    return ergebnis;
}

}  // namespace archiv
