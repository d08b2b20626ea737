/*
 * Chooses what the program opens at its start, puts the questions before a close, and clears up
 * behind the main window. The close questions run as a chain of callbacks: `danach` is moved from
 * step to step and called where the chain ends, which may be long after the first function has
 * returned. `Beendenfrage` runs `Schliessfrage` first and then `frageSeiten`, and an answer of
 * `true` on the way stops the chain. Album data, page slots and page windows come from the shared
 * `kern()`. The folder functions append "Temp" straight to `programmpfad`, so that path has to end
 * with a separator.
 */
#include "app/shell/Lebenszyklus.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "album/Albumoperationen.h"
#include "album/Dateistand.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Wiederherstellung.h"
#include "app/Befehlszeile.h"
#include "app/Optionendatei.h"
#include "platform/Ordnerweg.h"
#include "platform/Prozessdateien.h"
#include "platform/Text.h"

namespace shell {

using album::kern;
namespace fs = std::filesystem;

std::vector<int> Schriftgroessen()
{
    std::vector<int> groessen{8, 9, 10, 11, 12};
    // Adds the eight sizes from 14 to 28, which gives 16 together with the five before and the
    // three after. The list stays in ascending order without duplicates.
    for (int g = 14; g <= 28; g += 2)
        groessen.push_back(g);
    groessen.insert(groessen.end(), {36, 48, 72});
    return groessen;
}

Kommando WerteKommandoAus(const std::vector<std::string>& argumente, const std::string& startordner)
{
    std::string name;
    // Puts a path back together that was split at its blanks: "my" and "album.apr" become "my
    // album.apr". While `name` is empty no blank is added, so leading empty arguments leave no
    // trace.
    for (const auto& argument : argumente)
        name += (name.empty() ? "" : " ") + argument;
    // A name of blanks alone has no first character to keep and becomes empty; without this test
    // `substr` would throw. Blanks inside the name stay.
    const auto anfang = name.find_first_not_of(' ');
    name = anfang == std::string::npos ? std::string() : name.substr(anfang, name.find_last_not_of(' ') - anfang + 1);
    // The path is cleaned as text, without looking at the disk: "../a.apr" from "/home/u" becomes
    // "/home/a.apr", and links are not resolved. From here on `name` is the joined path, which is
    // also what the messages and trace lines show. An absolute name, or an empty `startordner`,
    // leaves it as typed.
    if (!name.empty() && name.front() != '/' && !startordner.empty())
        name = (fs::path(startordner) / name).lexically_normal().string();

    // The empty name is tested first, so `Existiert` is not asked about it. Both cases end as
    // `Neu`, but an empty name brings no message.
    if (name.empty() || !album::Existiert(name, true)) {
        Kommando neu{Kommandofall::Neu, name, "MDILoad Command=\" -> Album Neu", {}};
        // The first argument alone is tested for a mode word, as typed, because `name` may already
        // carry the start folder in front. The test for empty `argumente` has to come before
        // `front()`.
        if (!name.empty() && (argumente.empty() || start::ModusAusWort(argumente.front()).empty()))
            neu.meldung = album::Text("Die Datei ", "The file ") + name
                          + album::Text(" wurde nicht gefunden.\rBrisora beginnt ein neues Album.",
                                        " was not found.\rBrisora starts a new album.");
        return neu;
    }
    // Compares three characters, without the dot. A shorter name is taken whole, since `size() -
    // 3` would wrap around to a huge position and `substr` would throw. "Urlaub.APR" gives "apr".
    const std::string endung = platform::KleinAscii(name.size() >= 3 ? name.substr(name.size() - 3) : name);
    if (endung == "apr")
        return {Kommandofall::Album, name, "MDILoad case apr Command=" + name, {}};
    if (endung == "apg")
        return {Kommandofall::Seite, name, "MDILoad case apg Command=" + name, {}};
    return {Kommandofall::Sonst, name, "MDILoad case else", {}};
}

void Schliessfrage(const Schliessdienste& dienste, std::function<void(bool bleibt)> danach)
{
    auto& k = kern();
    // An unmodified album is answered at once, inside this call. Callers must therefore be ready
    // for `danach` to run before `Schliessfrage` returns.
    if (k.AlbumDaten.Geaendert == 0)
        return danach(false);
    switch (dienste.frageUngespeichert()) {
    case album::Antwort::Abbrechen:
        return danach(true);
    case album::Antwort::Nein:
        // Slots count from 1, and `Frei == 0` marks one in use. The window list has its own length
        // and may hold empty entries, so both are tested before the call. The sizes are read anew
        // on each turn, as closing a page may change the shared state.
        for (size_t slot = 1; slot < k.SeitenStatus.size(); ++slot)
            if (k.SeitenStatus[slot].Frei == 0 && slot < k.SeitenFenster.size() && k.SeitenFenster[slot])
                k.SeitenFenster[slot]->Schliesse(true);
        return danach(false);
    case album::Antwort::Ja:
        // The answer may come after this function has returned, so the lambda owns `danach` and
        // holds no reference to `dienste` or to local variables. The `false` asks for a plain
        // save, not a save under a new name.
        dienste.albumSpeichern(false, [danach = std::move(danach)](album::Speicherergebnis ergebnis) {
            switch (ergebnis) {
            case album::Speicherergebnis::Gespeichert:
                return danach(false);
            case album::Speicherergebnis::Abgebrochen:
                album::ZeigeMeldung(album::SpeichernAbgebrochen());
                return danach(true);
            case album::Speicherergebnis::Fehlgeschlagen:
                return danach(true);  // the failure was reported where it happened; it was no cancel
            }
            // A result outside the three named ones keeps the window open, so that unsaved work is
            // not lost on an unclear outcome.
            danach(true);
        });
        return;
    default:
        return danach(false);
    }
}

namespace {

// Asks the page windows from slot `ab` on, one after the other, each once the one before has its
// answer.
void frageSeiten(size_t ab, std::function<void(bool bleibt)> danach)
{
    auto& k = kern();
    // Both lists bound the loop, since a status slot may have no matching window entry. Free slots
    // and empty windows are passed over without a question.
    for (size_t slot = ab; slot < k.SeitenStatus.size() && slot < k.SeitenFenster.size(); ++slot) {
        if (k.SeitenStatus[slot].Frei != 0)
            continue;
        const auto fenster = k.SeitenFenster[slot];  // held: the answer may close the window
        if (!fenster)
            continue;
        // The lambda takes over the rest of the round: on "stay" it ends the chain, otherwise it
        // goes on behind this slot with the state as it is by then. With pages in slots 1 and 3,
        // slot 1 is asked, the next call starts at 2, skips it and asks 3. `mutable` is needed so
        // that `danach` can really be moved on; in a const lambda the move would be a copy.
        fenster->Schliessfrage([fenster, slot, danach = std::move(danach)](bool bleibt) mutable {
            if (bleibt)
                return danach(true);
            frageSeiten(slot + 1, std::move(danach));
        });
        // The loop must stop here: `danach` has been moved into the lambda, and the next page may
        // be asked only after this answer.
        return;
    }
    // Reached when no open page is left from `ab` on, so nobody objected; with no pages open at
    // all this happens in the first call.
    danach(false);
}

}  // namespace

void Beendenfrage(const Schliessdienste& dienste, std::function<void(bool bleibt)> danach)
{
    // The lambda does not capture `dienste`, so the caller's object need not outlive the album
    // question on its account. The pages are asked only once the album's question, and a save if
    // there was one, has ended without "stay".
    Schliessfrage(dienste, [danach = std::move(danach)](bool bleibt) mutable {
        if (bleibt)
            return danach(true);
        frageSeiten(1, std::move(danach));
    });
}

namespace {

// What the offer of kept work says of the album's files: those another program changed or removed
// since the work was kept, or that what they held then is not known; "" when they are as they were.
std::string grundlageHinweis(const album::Sicherung& sicherung)
{
    // Restored and saved, they would replace that other work unasked: the save asks, as it does
    // before it writes over any file changed since it was read.
    const std::string fragt = album::Text("\rBeim Speichern fragt Brisora, bevor es sie überschreibt.",
                                          "\rSaving asks before it writes over them.");
    // Tested before the list of changed files: when the earlier state is unknown, the hint says so
    // and names no files, whatever `geaendert` holds.
    if (sicherung.grundlageUnbekannt)
        return album::Text("\r\rEine frühere Version von Brisora hat sie aufbewahrt; ob die Dateien des Albums seither "
                           "geändert wurden, ist nicht bekannt.",
                           "\r\rAn earlier version of Brisora kept them; whether the album's files were changed since "
                           "is not known.")
               + fragt;
    if (sicherung.geaendert.empty())
        return {};
    std::string dateien;
    // A line break goes before each name, so the list starts on its own line below the introducing
    // sentence and `fragt` can follow directly.
    for (const auto& datei : sicherung.geaendert)
        dateien += "\r" + datei;
    return album::Text("\r\rSeitdem hat ein anderes Programm (oder ein zweites Brisora) diese Dateien geändert oder "
                       "entfernt:",
                       "\r\rSince then another program (or a second Brisora) changed or removed these files:")
           + dateien + fragt;
}

}  // namespace

bool BieteSicherungenAn(const std::string& programmpfad)
{
    // The list is fetched once, before the first question, so dropping an entry inside the loop
    // does not disturb the walk through it.
    for (const auto& sicherung : album::LiegendeSicherungen(programmpfad)) {
        // Kept work without a name of its own is shown under its `album` value, so the question
        // does not quote an empty name.
        const std::string name = sicherung.name.empty() ? sicherung.album : sicherung.name;
        const album::Antwort antwort = album::ZeigeMeldung(
            album::Text("Brisora wurde beendet, ohne dass jemand gefragt werden konnte, bevor die Änderungen am Album \"",
                        "Brisora was ended with nobody to ask before the changes to the album \"")
                + name
                + album::Text("\" gespeichert waren. Sie wurden aufbewahrt.", "\" were saved. They were kept.")
                + grundlageHinweis(sicherung)
                + album::Text("\r\rSollen sie wiederhergestellt werden? Mit \"Nein\" werden sie verworfen.",
                              "\r\rShall they be restored? \"No\" drops them."),
            album::Stil::JaNeinAbbrechen | album::Stil::Frage,
            album::Text("Ungespeicherte Änderungen", "Unsaved changes"));
        if (antwort == album::Antwort::Nein)
            album::VerwirfSicherung(sicherung);
        // "Nein" comes through here too, after its entry was dropped, and so does a cancel, which
        // leaves the entry where it is. Both go on to the next offer.
        if (antwort != album::Antwort::Ja)
            continue;
        // The first "Ja" ends the round whatever comes of it: messages are shown, the outcome is
        // returned, and later entries stay kept without being offered in this run.
        const auto wieder = album::StelleWiederHer(sicherung, album::FrageNachMeldungen);
        album::ZeigeMeldungen(wieder.nachrichten);
        return wieder.wert;
    }
    return false;
}

void EntladeHauptfenster(const std::string& programmpfad)
{
    (void)start::SchreibeOptionen(programmpfad, kern().ProgrammOptionen);
    // The album is released as the last step, so another program can take it only after the
    // options are written and "Temp" has been cleared.
    LeereTemp(programmpfad);
    album::GibAlbumFrei();
}

void LeereTemp(const std::string& programmpfad)
{
    std::error_code fehler;
    // The `error_code` forms keep the loop free of exceptions: if "Temp" is missing or cannot be
    // read, the body does not run, and an error while stepping on ends the walk.
    for (fs::directory_iterator it(programmpfad + "Temp", fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        // Another program running on the same folder keeps its snapshots. Removed through the
        // program folder's descriptors: a "Temp" swapped for a link meanwhile leads nowhere.
        if (platform::GehoertAnderemLaufendenProzess(name))
            continue;
        // Anything not ending in exactly ".tmp" goes to the second branch, which needs both a
        // process number in the name and a real directory. `symlink_status` looks at the entry
        // itself, so a link to a folder does not count as one. If the status cannot be read, the
        // entry stays.
        if (it->path().extension() == ".tmp")
            (void)platform::EntferneImOrdner(programmpfad, "Temp/" + name, platform::NurEineDatei);
        // A working folder of the program's own (a scan's) carries its number too; a link is no such folder.
        else if (std::error_code art; platform::ProzessAusDateiname(name) &&
                                      it->symlink_status(art).type() == fs::file_type::directory)
            (void)platform::EntferneOrdnerbaum(it->path().string());
    }
}

void LegeTempAn(const std::string& programmpfad)
{
    std::error_code fehler;
    // Creates missing parent folders as well. An error ends up in `fehler` and is dropped, so
    // callers learn nothing of a folder that could not be made.
    fs::create_directories(programmpfad + "Temp", fehler);
}

}  // namespace shell
