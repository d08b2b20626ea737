#include "album/Albumladeumgebung.h"

#include <vector>

#include "album/Existenz.h"
#include "album/Hinweis.h"
#include "album/Kern.h"
#include "album/Protokoll.h"

namespace album {

platform::Ladeumgebung Ladeumgebung()
{
    platform::Ladeumgebung umgebung;
    umgebung.sucheDatei = [albumordner = kern().AlbumDaten.Albumpfad](std::string& pfad) {
        return SucheDatei(pfad, albumordner);
    };
    umgebung.spur = [](const std::string& zeile) {
        if (kern().Testmodus)
            SchreibeLog(zeile);
    };
    umgebung.hinweis = [](int nummer, const std::string& text) {
        if (!HinweisAus(nummer))
            ZeigeHinweis(nummer, text);
    };
    umgebung.sprache = kern().ProgrammOptionen.Sprache;
    return umgebung;
}

std::string BildWirdGelesen()
{
    return Text("Das Bild wird gelesen ...", "Reading the picture ...");
}

bool LiesNebenher(const std::function<void(const platform::Ladeumgebung& umgebung, Fortgang& fortgang)>& lesen,
                  const std::string& text)
{
    const platform::Ladeumgebung umgebung = Ladeumgebung();
    std::vector<platform::Ladehinweis> hinweise;
    const bool fertig = Nebenher(text, [&](Fortgang& fortgang) {
        lesen(platform::MitAbgelegtenHinweisen(umgebung, hinweise), fortgang);
    });
    platform::ZeigeLadehinweise(umgebung, hinweise);
    return fertig;
}

}  // namespace album
