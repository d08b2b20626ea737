/*
 * Makes a media file reachable from a web page in a target folder, either by a relative reference
 * to where it lies or by a copy. `KopiereMedium` finds the source first, tries the reference if
 * the album allows it, and otherwise copies. Answers that hold for all files are kept in the
 * program state, so they also apply to later calls.
 */
#include "album/Medien.h"

#include <filesystem>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Protokoll.h"
#include "album/Textteile.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace album {

namespace fs = std::filesystem;

namespace {

// The path of `datei` relative to `ordner` when it lies below it (or in it), else "".
std::string darunter(const fs::path& datei, const std::string& ordner)
{
    if (ordner.empty())
        return {};
    std::error_code f;
    // Only the folder is resolved here; `datei` must arrive already resolved, because the
    // comparison below works on the text of the paths.
    const auto basis = fs::weakly_canonical(fs::path(ordner), f);
    if (f)
        return {};
    const auto relativ = datei.lexically_relative(basis);
    // For the file `/a/b/c.jpg`, the folder `/a` gives `b/c.jpg`; the folder `/a/x` gives
    // `../b/c.jpg`, which counts as outside.
    if (relativ.empty() || *relativ.begin() == "..")
        return {};
    return relativ.generic_string();
}

bool ueberschreiben(const std::string& name)
{
    auto& k = kern();
    if (k.AlleUeberschreiben != 0)
        return true;
    if (k.KeineUeberschreiben != 0)
        return false;
    ZeigeMeldung(Text("Die Datei ", "The file ") + name
                     + Text(" gibt es im Zielordner bereits mit anderer Größe.\rSoll sie überschrieben werden?",
                            " already exists in the target folder with another size.\rOverwrite it?"),
                 6, Text("Frage", "Question"));
    if (k.Antwort == "ja alle")
        k.AlleUeberschreiben = kWahr;
    if (k.Antwort == "nein alle")
        k.KeineUeberschreiben = kWahr;
    // The answer is a word in the program state. A plain "ja" or "nein" settles this file only,
    // and the next conflict asks again.
    return k.Antwort == "ja" || k.Antwort == "ja alle";
}

}  // namespace

std::string KopiereMedium(const std::string& quelle, const std::string& zielOrdner, const std::string&,
                          const std::string&)
{
    auto& k = kern();
    // The search works on a copy, so the log line can still name the path that was asked for.
    std::string pfad = quelle;
    if (pfad.empty() || !SucheDatei(pfad)) {
        if (k.Testmodus)
            SchreibeLog("Module 2 KopiereMedium fehlt: " + quelle);
        return {};
    }
    std::error_code f;
    const fs::path datei = fs::weakly_canonical(fs::path(pfad), f);
    const std::string ordner = platform::MitTrenner(zielOrdner);

    if (k.AlbumDaten.RelBezugErlaubt != 0) {
        const bool erlaubt = k.AlbumDaten.RelPfad.empty() || !darunter(datei, k.AlbumDaten.RelPfad).empty();
        if (erlaubt) {
            if (!k.AlbumDaten.RelPfad.empty()) {
                // With `RelPfad` set, the reference may climb out of the target folder: with
                // `/web` as `RelPfad`, a page in `/web/seiten` refers to `/web/bilder/a.jpg` as
                // `../bilder/a.jpg`.
                const auto relativ = datei.lexically_relative(fs::weakly_canonical(fs::path(ordner), f));
                if (!relativ.empty())
                    return relativ.generic_string();
            } else if (auto relativ = darunter(datei, ordner); !relativ.empty()) {
                return relativ;
            }
        }
    }

    const std::string name = datei.filename().string();
    const std::string ziel = ordner + name;
    bool kopieren = true;
    if (Existiert(ziel, true)) {
        const auto groesseQuelle = fs::file_size(datei, f);
        const auto groesseZiel = fs::file_size(ziel, f);
        // The question stands last, so the user is asked only when the sizes differ.
        kopieren = !f && groesseQuelle != groesseZiel && ueberschreiben(name);
    }
    if (kopieren) {
        platform::DateiFehler fehler;
        const auto inhalt = platform::LeseDatei(datei.string(), &fehler);
        // Holds the read error or the write error, whichever occurred; empty means that the copy
        // succeeded.
        const auto schreibfehler = inhalt ? platform::SchreibeAtomar(ziel, *inhalt) : std::optional(fehler);
        if (schreibfehler) {
            ZeigeMeldung(Text("Fehler beim Kopieren der Datei ", "Error while copying the file ") + datei.string()
                             + "\r" + schreibfehler->beschreibung,
                         16, Text("Fehler", "Error"));
            return {};
        }
    }
    // Reached without a copy too, when the file already there is kept. Two calls for one picture
    // list its name twice.
    k.Medienliste += name + ";";
    return name;
}

}  // namespace album
