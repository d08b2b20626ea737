#include "album/Haken.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "album/KopflosesSeitenFenster.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Fensterpost.h"
#include "platform/Lesehalt.h"

namespace album {

Haken::Haken()
    : SeitenFensterFabrik([](int16_t slot) { return std::make_shared<KopflosesSeitenFenster>(slot); }),
      NeueSeite([](const std::string& name) { return Melde(NeueSeiteAusVorlage(name)); }),
      AktualisiereAlbumExplorer([] {}),
      WaehleExplorerKnoten([](int) {}),
      NeueLetzteDatei([](const std::string&) {}),
      SucheImAlbum([](const std::string&) {}),
      SchliesseStartfenster([] {}),
      UebernimmVorlagenfenster([] {}),
      StatusAktualisieren([] {}),
      Toolbar1Knopf([](int, bool) {}),
      Auswahlwerkzeuge([](int) {}),
      Zeilenabstand([](const tSchrift&) { return 0; }),
      Grundlinienversatz([](const tSchrift&) { return 0; }),
      GezeichneteFamilie([](const tSchrift&) { return std::string(); }),
      IstGanzesBild([](int, const std::string&) { return false; }),
      IstSpielbarerKlang([](int, const std::string&) { return false; }),
      Nebenher([](std::string, Arbeit arbeit, Danach danach) {
          // A job the user sees leads its work: a thread of the pool's own, beside its computing ones.
          platform::StarteArbeit(std::make_shared<Fortgang>(), std::move(arbeit), std::move(danach),
                                 platform::Auftragsart::Wartend());
      }),
      Entferne([](const std::string& pfad) {
          std::error_code fehler;
          std::filesystem::remove(pfad, fehler);
      })
{
}

namespace {

// The record of running jobs: the count, the stops of those stopped through it, and who reads it,
// on the window's thread.
struct Laufende {
    std::atomic<int> anzahl{0};
    std::mutex sperre;
    std::map<uint64_t, std::function<void(int)>> beobachter;
    std::map<uint64_t, Arbeitsart> arten;
    std::map<uint64_t, std::function<void()>> halte;
    uint64_t naechster = 1;
};

Laufende& laufende()
{
    // Lives as long as the process: a job may end while the program ends.
    static Laufende* l = new Laufende;
    return *l;
}

// Tells the windows the count, on the window's thread.
void meldeWechsel()
{
    if (platform::AbseitsDesFensters()) {
        platform::PosteAnFenster(meldeWechsel);
        return;
    }
    Laufende& l = laufende();
    std::vector<std::function<void(int)>> beobachter;
    {
        const std::lock_guard sperre(l.sperre);
        for (const auto& [nummer, b] : l.beobachter)
            beobachter.push_back(b);
    }
    const int anzahl = l.anzahl.load();
    for (const auto& b : beobachter)
        b(anzahl);
}

}  // namespace

LaufendeArbeit::LaufendeArbeit()
{
    ++laufende().anzahl;
    meldeWechsel();
}

LaufendeArbeit::LaufendeArbeit(Arbeitsart art, std::function<void()> halte)
{
    Laufende& l = laufende();
    {
        const std::lock_guard sperre(l.sperre);
        mNummer = l.naechster++;
        l.arten.emplace(mNummer, art);
        l.halte.emplace(mNummer, std::move(halte));
    }
    ++l.anzahl;
    meldeWechsel();
}

LaufendeArbeit::~LaufendeArbeit()
{
    Laufende& l = laufende();
    if (mNummer != 0) {
        const std::lock_guard sperre(l.sperre);
        l.arten.erase(mNummer);
        l.halte.erase(mNummer);
    }
    --l.anzahl;
    meldeWechsel();
}

bool LaeuftArbeit(Arbeitsart art)
{
    Laufende& l = laufende();
    const std::lock_guard sperre(l.sperre);
    return std::any_of(l.arten.begin(), l.arten.end(), [art](const auto& eintrag) { return eintrag.second == art; });
}

void HalteLaufendeArbeiten()
{
    // Taken out before they run: a stop may end its work, and with it its entry, at once.
    std::map<uint64_t, std::function<void()>> halte;
    {
        Laufende& l = laufende();
        const std::lock_guard sperre(l.sperre);
        halte.swap(l.halte);
    }
    for (auto& [nummer, halt] : halte)
        if (halt)
            halt();
}

void Nebenher(std::string text, Arbeit arbeit, Danach danach)
{
    auto marke = std::make_shared<LaufendeArbeit>();
    // The reads and writes of the work stop inside their decoders when the user stops it.
    auto mitHalt = [arbeit = std::move(arbeit)](Fortgang& fortgang) {
        const platform::Lesehalt halt(fortgang.halt);
        arbeit(fortgang);
    };
    haken().Nebenher(std::move(text), std::move(mitHalt),
                     [danach = std::move(danach), marke = std::move(marke)](Ausgang ausgang) mutable {
                         // Counted as running until the continuation has run, also when it throws.
                         const std::shared_ptr<LaufendeArbeit> bisZumEnde = std::move(marke);
                         danach(std::move(ausgang));
                     });
}

int LaufendeArbeiten() { return laufende().anzahl.load(); }

std::shared_ptr<void> BeobachteArbeiten(std::function<void(int laufend)> beobachter)
{
    Laufende& l = laufende();
    uint64_t nummer = 0;
    {
        const std::lock_guard sperre(l.sperre);
        nummer = l.naechster++;
        l.beobachter.emplace(nummer, std::move(beobachter));
    }
    return std::shared_ptr<void>(nullptr, [nummer](void*) {
        Laufende& record = laufende();
        const std::lock_guard sperre(record.sperre);
        record.beobachter.erase(nummer);
    });
}

Haken& haken()
{
    static Haken instanz;
    return instanz;
}

}  // namespace album
