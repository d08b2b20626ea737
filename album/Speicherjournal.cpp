#include "album/Speicherjournal.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "platform/Prozessdateien.h"

namespace album {

namespace {

constexpr const char* kArt = "journal";

}  // namespace

std::unique_ptr<platform::Anlagebuch> BeginneSpeicherjournal(const std::string& ordner, const std::string& albumdatei)
{
    const std::string& programm = kern().Programmpfad;
    if (programm.empty())
        return nullptr;
    static std::atomic<unsigned> zaehler{0};
    return std::make_unique<platform::Anlagebuch>(
        programm + platform::Prozessdateiname(kArt, std::to_string(++zaehler)), ordner, albumdatei);
}

std::vector<std::string> VerwaisteSpeicherjournale(const std::string& programmordner)
{
    std::vector<std::string> journale;
    const std::string vorsilbe = std::string("bris") + kArt + "-";  // as `Prozessdateiname` names them
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(programmordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(vorsilbe) && it->is_regular_file(fehler) && !platform::GehoertAnderemLaufendenProzess(name))
            journale.push_back(it->path().string());
    }
    return journale;
}

void RaeumeSpeicherjournaleAuf(const std::string& programmordner, const std::function<Antwort(const Nachricht&)>& frage)
{
    // One killed save may leave two journals (its media run's and its own): one question for all.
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
            Stil::JaNein | Stil::Frage, Text("Unterbrochenes Speichern", "Interrupted save")};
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
