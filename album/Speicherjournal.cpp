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
    if (programm.empty())
        return nullptr;
    static std::atomic<unsigned> zaehler{0};
    return std::make_unique<platform::Anlagebuch>(
        programm + platform::Prozessdateiname(kArt, std::to_string(++zaehler)), ordner, abschluss, umfang);
}

std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournalWennNoetig(const std::string& ordner,
                                                                      const std::string& abschluss)
{
    if (platform::anlagebuch::Erfasst(ordner))
        return nullptr;
    return BeginneSpeicherjournal(ordner, abschluss);
}

Journale BeginneZwischendateienjournale(const std::vector<std::string>& ordner)
{
    Journale journale;
    std::set<std::string> begonnen;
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
    for (std::filesystem::directory_iterator it(programmordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(vorsilbe) || !it->is_regular_file(fehler))
            continue;
        // The program the journal names, by number and start time; where it names none (it was
        // cut before), the number in its name. This program's own are left by an earlier start.
        const auto journal = platform::LiesAnlagejournal(it->path().string());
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
    const auto journale = VerwaisteSpeicherjournale(programmordner);
    for (const std::string& pfad : journale)
        if (auto journal = platform::LiesAnlagejournal(pfad)) {
            for (auto& datei : platform::RaeumeAnlagenAuf(*journal, false))
                if (std::find(veraendert.begin(), veraendert.end(), datei) == veraendert.end())
                    veraendert.push_back(std::move(datei));
            gelesen.push_back(std::move(*journal));
        }
    if (!veraendert.empty()) {
        std::string liste;
        for (size_t i = 0; i < veraendert.size() && i < kBefundZeilen; ++i)
            liste += "\r" + veraendert[i];
        if (veraendert.size() > kBefundZeilen)
            liste += "\r" + Weitere(veraendert.size() - kBefundZeilen);
        const Nachricht nachricht{
            Text("Brisora wurde beendet, während es ein Album speicherte. Was das Speichern angelegt hatte, ist "
                 "entfernt, bis auf diese Dateien, die seitdem geändert wurden:\r",
                 "Brisora was ended while it saved an album. What the save had made has been removed, but for "
                 "these files, which were changed since:\r")
                + liste + Text("\r\rSollen sie auch entfernt werden?", "\r\rShall they be removed too?"),
            Stil::JaNein | Stil::Frage | Stil::ZweiterKnopf, Text("Unterbrochenes Speichern", "Interrupted save")};
        if (frage(nachricht) == Antwort::Ja)
            for (const auto& journal : gelesen)
                (void)platform::RaeumeAnlagenAuf(journal, true);
    }
    for (const std::string& pfad : journale) {
        std::error_code egal;
        std::filesystem::remove(pfad, egal);
    }
}

}  // namespace album
