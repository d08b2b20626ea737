#include "album/Haken.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "album/KopflosesSeitenFenster.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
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
      Nebenher([](const std::string&, const std::function<void(Fortgang&)>& arbeit) {
          // Away from the calling thread even here: it may be a window's, where no file is read.
          Fortgang fortgang;
          std::exception_ptr fehler;
          std::thread([&] {
              try {
                  arbeit(fortgang);
              } catch (...) {
                  fehler = std::current_exception();
              }
          }).join();
          if (fehler)
              std::rethrow_exception(fehler);
          return !fortgang.Angehalten();
      }),
      Entferne([](const std::string& pfad) {
          std::error_code fehler;
          std::filesystem::remove(pfad, fehler);
      })
{
}

bool Nebenher(const std::string& text, const std::function<void(Fortgang&)>& arbeit)
{
    // The reads and writes of the work stop inside their decoders when the user stops it.
    return haken().Nebenher(text, [&arbeit](Fortgang& fortgang) {
        const platform::Lesehalt halt(fortgang.halt);
        arbeit(fortgang);
    });
}

Haken& haken()
{
    static Haken instanz;
    return instanz;
}

}  // namespace album
