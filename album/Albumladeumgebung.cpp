#include "album/Albumladeumgebung.h"

#include <memory>
#include <utility>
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

void LiesNebenher(Leseschritt lesen, Danach danach, const std::string& text)
{
    struct Lesung {
        platform::Ladeumgebung umgebung = Ladeumgebung();
        std::vector<platform::Ladehinweis> hinweise;
    };
    auto lesung = std::make_shared<Lesung>();
    Nebenher(
        text,
        [lesung, lesen = std::move(lesen)](Fortgang& fortgang) {
            lesen(platform::MitAbgelegtenHinweisen(lesung->umgebung, lesung->hinweise), fortgang);
        },
        [lesung, danach = std::move(danach)](Ausgang ausgang) {
            platform::ZeigeLadehinweise(lesung->umgebung, lesung->hinweise);
            danach(std::move(ausgang));
        });
}

bool LiesNebenher(const Leseschritt& lesen, const std::string& text)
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
