/*
 * Starts the journals that record what a save creates, and after an interrupted run uses those
 * left behind to clear up. Journal files lie in the program folder, not in the folder being saved
 * to, so a later start finds them in one place. Clearing up looks for journals whose program no
 * longer runs, removes what they list, asks once about files changed since, and deletes the
 * journals last. It must run before this program begins a journal of its own, because one bearing
 * its own process number counts as left behind.
 */
#include "album/Speicherjournal.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <system_error>

#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "platform/Pfade.h"
#include "platform/Prozessdateien.h"

namespace album {

namespace {

constexpr const char* kArt = "journal";

}  // namespace

std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournal(const std::string& ordner, const std::string& abschluss,
                                                             platform::Zuruecknahme umfang)
{
    const std::string& programm = kern().Programmpfad;
    // Without a program folder there is no place for the journal, so callers must cope with
    // nullptr and go on without one.
    if (programm.empty())
        return nullptr;
    // Counts across the whole process, so that journals open at the same time get different file
    // names; being atomic, it also holds when two threads begin one at once.
    static std::atomic<unsigned> zaehler{0};
    return std::make_unique<platform::Anlagebuch>(
        programm + platform::Prozessdateiname(kArt, std::to_string(++zaehler)), ordner, abschluss, umfang);
}

std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournalWennNoetig(const std::string& ordner,
                                                                      const std::string& abschluss)
{
    // The folder is already covered by a journal, so a second is not begun. The caller gets the
    // same nullptr as for an unknown program folder.
    if (platform::anlagebuch::Erfasst(ordner))
        return nullptr;
    return BeginneSpeicherjournal(ordner, abschluss);
}

Journale BeginneZwischendateienjournale(const std::vector<std::string>& ordner)
{
    Journale journale;
    std::set<std::string> begonnen;
    // The folders are compared with their closing separator, so "/a" and "/a/" get one journal
    // between them. Empty names are left out, and so is a folder whose journal could not be begun.
    for (const auto& o : ordner)
        if (!o.empty() && begonnen.insert(platform::MitTrenner(o)).second)
            if (auto journal = BeginneSpeicherjournal(o, {}, platform::Zuruecknahme::Zwischendateien))
                journale.push_back(std::move(journal));
    return journale;
}

std::vector<std::string> VerwaisteSpeicherjournale(const std::string& programmordner)
{
    std::vector<std::string> journale;
    const std::string vorsilbe = std::string("bris") + kArt + "-";  // as `Prozessdateiname` names them
    std::error_code fehler;
    // The error code keeps a folder that is absent or unreadable from throwing: the walk ends and
    // the journals found so far are returned.
    for (std::filesystem::directory_iterator it(programmordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(vorsilbe) || !it->is_regular_file(fehler))
            continue;
        // The program the journal names, by number and start time; where it names none (it was
        // cut before), the number in its name. This program's own are left by an earlier start.
        const auto journal = platform::LiesAnlagejournal(it->path().string());
        // The start time tells the journal's program from a later one that was given the same
        // process number. A journal with this process's own number counts as left behind without
        // any further test.
        const bool laeuft = journal && journal->prozess > 0
                                ? journal->prozess != platform::EigenerProzess()
                                      && platform::LaeuftProgramm(journal->prozess, journal->startzeit)
                                : platform::GehoertAnderemLaufendenProzess(name);
        if (!laeuft)
            journale.push_back(it->path().string());
    }
    return journale;
}

void RaeumeSpeicherjournaleAuf(const std::string& programmordner, const std::function<Antwort(const Nachricht&)>& frage)
{
    // Several works may have been killed at once (a save and an export): one question for all.
    std::vector<platform::Anlagejournal> gelesen;
    std::vector<std::string> veraendert;
    std::vector<std::string> draussen;
    // Two journals may name the same file, which should be listed once. The strings are moved out
    // of `neu`, so the source list is not to be used afterwards.
    const auto sammle = [](std::vector<std::string>& liste, std::vector<std::string>& neu) {
        for (auto& datei : neu)
            if (std::find(liste.begin(), liste.end(), datei) == liste.end())
                liste.push_back(std::move(datei));
    };
    const auto journale = VerwaisteSpeicherjournale(programmordner);
    for (const std::string& pfad : journale)
        if (auto journal = platform::LiesAnlagejournal(pfad)) {
            // The first pass, with false, leaves changed files in place and reports them; they go
            // only in the second pass, after the user has agreed.
            auto raeumung = platform::RaeumeAnlagenAuf(*journal, false);
            sammle(veraendert, raeumung.veraendert);
            sammle(draussen, raeumung.draussen);
            // Kept for that second pass, so the journal files need not be read again.
            gelesen.push_back(std::move(*journal));
        }
    const auto liste = [](const std::vector<std::string>& dateien) {
        std::string text;
        // Shows at most `kBefundZeilen` names, each on its own line; with three files more than
        // that, one closing line stands for the three.
        for (size_t i = 0; i < dateien.size() && i < kBefundZeilen; ++i)
            text += "\r" + dateien[i];
        if (dateien.size() > kBefundZeilen)
            text += "\r" + Weitere(dateien.size() - kBefundZeilen);
        return text;
    };
    // A journal names what lies outside its folder only when something else wrote it: told, never touched.
    const std::string fremd =
        draussen.empty() ? std::string()
                         : Text("Das Protokoll eines unterbrochenen Speicherns nennt diese Dateien außerhalb des Ordners, "
                                "in den es speicherte; sie bleiben, wie sie sind:\r",
                                "The journal of an interrupted save names these files outside the folder it saved "
                                "into; they stay as they are:\r")
                               + liste(draussen);
    const std::string titel = Text("Unterbrochenes Speichern", "Interrupted save");
    // Files outside the folder are told within the question when there is one, else in a notice of
    // their own. With neither kind of file the clearing up stays silent.
    if (!veraendert.empty()) {
        const Nachricht nachricht{
            (fremd.empty() ? std::string() : fremd + "\r\r")
                + Text("Brisora wurde beendet, während es ein Album speicherte. Was das Speichern angelegt hatte, ist "
                       "entfernt, bis auf diese Dateien, die seitdem geändert wurden:\r",
                       "Brisora was ended while it saved an album. What the save had made has been removed, but for "
                       "these files, which were changed since:\r")
                + liste(veraendert) + Text("\r\rSollen sie auch entfernt werden?", "\r\rShall they be removed too?"),
            Stil::JaNein | Stil::Frage | Stil::ZweiterKnopf, titel};
        // Any answer but yes keeps the changed files. The journals are deleted all the same, so
        // the question does not come back at the next start.
        if (frage(nachricht) == Antwort::Ja)
            for (const auto& journal : gelesen)
                (void)platform::RaeumeAnlagenAuf(journal, true);
    } else if (!fremd.empty()) {
        (void)frage(Nachricht{fremd, Stil::Ok | Stil::Information, titel});
    }
    // Comes last: if the program is ended during the clearing up, the journals are still there for
    // the next start. The list also holds journals that could not be read, which go without
    // anything being cleared for them.
    for (const std::string& pfad : journale) {
        std::error_code egal;
        // A journal that cannot be deleted is passed over without a message and is found again at
        // a later start.
        std::filesystem::remove(pfad, egal);
    }
}

}  // namespace album
