#include "album/Albumladeumgebung.h"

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

}  // namespace album
