#include "album/Albumkopie.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Textteile.h"

namespace album {

namespace fs = std::filesystem;

namespace {

bool gleicherInhalt(const std::string& a, const std::string& b)
{
    std::error_code fehler;
    if (!fs::is_regular_file(a, fehler) || !fs::is_regular_file(b, fehler)
        || fs::file_size(a, fehler) != fs::file_size(b, fehler) || fehler)
        return false;
    std::ifstream ea(a, std::ios::binary);
    std::ifstream eb(b, std::ios::binary);
    char pa[65536];
    char pb[65536];
    while (ea && eb) {
        ea.read(pa, sizeof pa);
        eb.read(pb, sizeof pb);
        if (ea.gcount() != eb.gcount() || !std::equal(pa, pa + ea.gcount(), pb))
            return false;
    }
    return ea.eof() && eb.eof();
}

std::string freierName(const std::string& ordner, const std::string& name)
{
    const std::string stamm = platform::OhneEndung(name);
    const std::string endung = name.substr(stamm.size());
    for (int n = 1;; ++n) {
        std::string kandidat = ordner + stamm + std::to_string(n) + endung;
        if (!Existiert(kandidat))
            return kandidat;
    }
}

}  // namespace

bool HatAlbumordner()
{
    const auto& a = kern().AlbumDaten;
    return !a.Albumdatei.empty() && !a.Albumpfad.empty();
}

Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle)
{
    const std::string& ordner = kern().AlbumDaten.Albumpfad;
    const std::string name = platform::TeilePfad(quelle).datei;
    if (quelle.empty() || ordner.empty() || name.empty())
        return {quelle, {}};
    std::string ziel = ordner + name;
    std::error_code fehler;
    if (fs::equivalent(quelle, ziel, fehler))
        return {ziel, {}};
    if (Existiert(ziel)) {
        if (gleicherInhalt(quelle, ziel))
            return {ziel, {}};
        ziel = freierName(ordner, name);
    }
    if (const auto kopierfehler = platform::KopiereAtomar(quelle, ziel)) {
        return {quelle,
                {{Text("Das Bild konnte nicht ins Albumverzeichnis kopiert werden: ",
                       "The picture could not be copied to the album directory: ")
                      + quelle + "\r" + Fehlertext(*kopierfehler),
                  Stil::Stopp, Text("Fehler", "error")}}};
    }
    return {ziel, {}};
}

}  // namespace album
