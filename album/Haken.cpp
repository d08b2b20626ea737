#include "album/Haken.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "album/KopflosesSeitenFenster.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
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
      Auswahlwerkzeuge([](bool) {}),
      Zeilenabstand([](const tSchrift&) { return 0; }),
      Grundlinienversatz([](const tSchrift&) { return 0; }),
      GezeichneteFamilie([](const tSchrift&) { return std::string(); }),
      IstGanzesBild([](int, const std::string&) { return false; }),
      IstSpielbarerKlang([](int, const std::string&) { return false; }),
      Nebenher([](std::string, Arbeit arbeit, Danach danach) {
          // Away from the calling thread even here: it may be a window's, where no file is read.
          std::thread([arbeit = std::move(arbeit), danach = std::move(danach)]() mutable {
              Fortgang fortgang;
              Ausgang ausgang;
              try {
                  arbeit(fortgang);
                  ausgang.vollendet = !fortgang.Angehalten();
              } catch (...) {
                  ausgang.fehler = std::current_exception();
              }
              platform::PosteAnFenster([danach = std::move(danach), ausgang] { danach(ausgang); });
          }).detach();
      }),
      Entferne([](const std::string& pfad) {
          std::error_code fehler;
          std::filesystem::remove(pfad, fehler);
      })
{
}

namespace {

std::atomic<int> gLaufend{0};

}  // namespace

void Nebenher(std::string text, Arbeit arbeit, Danach danach)
{
    ++gLaufend;
    // The reads and writes of the work stop inside their decoders when the user stops it.
    auto mitHalt = [arbeit = std::move(arbeit)](Fortgang& fortgang) {
        const platform::Lesehalt halt(fortgang.halt);
        arbeit(fortgang);
    };
    haken().Nebenher(std::move(text), std::move(mitHalt), [danach = std::move(danach)](Ausgang ausgang) {
        // Counted as running until the continuation has run, also when it throws.
        struct Ende {
            ~Ende() { --gLaufend; }
        } ende;
        danach(std::move(ausgang));
    });
}

int LaufendeArbeiten() { return gLaufend.load(); }

Haken& haken()
{
    static Haken instanz;
    return instanz;
}

}  // namespace album
