#include "album/Albumkopie.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitendateien.h"
#include "album/Seitenmedien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

namespace fs = std::filesystem;

std::string ErsterFreierName(const std::string& name, const std::function<bool(const std::string&)>& frei)
{
    const std::string stamm = platform::OhneEndung(name);
    const std::string endung = name.substr(stamm.size());
    std::string kandidat = name;
    for (int n = 2; !frei(kandidat); ++n)
        kandidat = stamm + "_" + std::to_string(n) + endung;
    return kandidat;
}

Ablage LegeAb(const std::string& quelle, const std::string& ordner, const std::string& wunschname,
              const std::function<bool(const std::string&)>& vergeben)
{
    bool kopieren = false;
    const std::string name = ErsterFreierName(wunschname, [&](const std::string& kandidat) {
        if (vergeben && vergeben(kandidat))
            return false;
        const std::string ziel = ordner + kandidat;
        std::error_code fehler;
        const auto art = fs::symlink_status(ziel, fehler).type();
        // Nothing there, or a folder that cannot be looked into (the copy then says why).
        if (art == fs::file_type::not_found || art == fs::file_type::none) {
            kopieren = true;
            return true;
        }
        return fs::equivalent(quelle, ziel, fehler) || platform::GleicherInhalt(quelle, ziel);
    });
    if (!kopieren)
        return {name, std::nullopt};
    bool anDerQuelle = false;
    if (auto fehler = platform::KopiereAtomar(quelle, ordner + name, &anDerQuelle))
        return {name, std::move(fehler), anDerQuelle};
    return {name, std::nullopt, false, true};
}

std::string Ablagegrund(const Ablage& ablage)
{
    if (!ablage.fehler)
        return {};
    return ablage.quelleUnlesbar ? Lesefehlertext(*ablage.fehler) : Fehlertext(*ablage.fehler);
}

Nachricht Kopierfehler(const std::string& quelle, const std::string& grund)
{
    return {Text("Das Bild konnte nicht ins Albumverzeichnis kopiert werden: ",
                 "The picture could not be copied to the album directory: ")
                + quelle + "\r" + grund,
            Stil::Stopp, Text("Fehler", "error")};
}

Nachricht DraussenNachricht(const std::vector<Draussen>& seiten)
{
    std::string text;
    const auto abschnitt = [&](const std::string& kopf, std::vector<std::string> Draussen::*dateien) {
        if (std::all_of(seiten.begin(), seiten.end(), [&](const Draussen& s) { return (s.*dateien).empty(); }))
            return false;
        text += (text.empty() ? "" : "\r\r") + kopf;
        for (const auto& seite : seiten) {
            if ((seite.*dateien).empty())
                continue;
            text += "\r\r[" + seite.seite + "]";
            for (const auto& datei : seite.*dateien)
                text += "\r" + datei;
        }
        return true;
    };
    const bool fehler =
        abschnitt(Text("Diese Dateien konnten nicht ins Albumverzeichnis kopiert werden. Ihre Seiten verweisen "
                       "weiter auf sie außerhalb davon und bleiben als geändert markiert; das nächste Speichern "
                       "versucht es erneut:",
                       "These files could not be copied to the album directory. Their pages still refer to them "
                       "outside it and stay marked as changed; the next save tries again:"),
                  &Draussen::dateien);
    abschnitt(Text("Diese Dateien wurden nicht ins Albumverzeichnis kopiert: Sie sind weder Bilder, die das Programm "
                   "lesen kann, noch Klänge, die es abspielen kann. Ihre Seiten verweisen weiter auf sie außerhalb "
                   "davon:",
                   "These files were not copied to the album directory: they are neither pictures the program can read "
                   "nor sounds it can play. Their pages still refer to them outside it:"),
              &Draussen::abgelehnt);
    if (fehler)
        return Fehlernachricht(std::move(text));
    return {std::move(text), Stil::Ok | Stil::Ausrufezeichen, Text("Warnung", "Attention")};
}

namespace {

// Whether `LegeSeitenmedienAb` places the file: it lies outside the album's folder, and the album
// keeps it there.
bool gehoertInsAlbum(const std::string& pfad)
{
    return !pfad.empty() && !ImAlbumordner(kern().AlbumDaten, pfad) && Existiert(pfad, true) && !IstMitgeliefert(pfad);
}

// Why the file is no picture the program reads; nothing when it is one.
std::optional<std::string> keinBild(const std::string& pfad)
{
    if (haken().IstLesbaresBild(pfad))
        return std::nullopt;
    return Text("keine lesbare Bilddatei", "not a picture file that can be read");
}

// Why a file the album would keep is no file for its place on the page `seite` (`pfad` one of its
// paths, as `FuerJedesMedium` hands them): the page's sound must be a sound the program plays, every
// other file a picture it reads. Nothing when it is one.
std::optional<std::string> passtNicht(const tSeite& seite, const std::string& pfad)
{
    if (&pfad != &seite.Seitenklang)
        return keinBild(pfad);
    if (haken().IstSpielbarerKlang(pfad))
        return std::nullopt;
    return Text("keine abspielbare Klangdatei", "not a sound file that can be played");
}

}  // namespace

Seitenablage LegeSeitenmedienAb(tSeite& seite)
{
    Seitenablage ergebnis;
    if (kern().AlbumDaten.Albumpfad.empty())
        return ergebnis;
    // Each source is placed (and named when it stays outside) once, however many elements show it.
    std::map<std::string, std::string> gelegt;
    FuerJedesMedium(seite, [&](std::string& pfad) {
        const auto [eintrag, neu] = gelegt.try_emplace(pfad, pfad);
        if (neu && gehoertInsAlbum(pfad)) {
            if (const auto grund = passtNicht(seite, pfad)) {
                ergebnis.abgelehnt.push_back(pfad + " (" + *grund + ")");
            } else {
                Albumablage ablage = LegeInsAlbum(pfad);
                if (ablage.grund)
                    ergebnis.draussen.push_back(pfad + " (" + *ablage.grund + ")");
                eintrag->second = std::move(ablage.pfad);
            }
        }
        pfad = eintrag->second;
    });
    return ergebnis;
}

bool HatMedienDraussen(const tSeite& seite)
{
    bool draussen = false;
    if (!kern().AlbumDaten.Albumpfad.empty())
        FuerJedesMedium(seite, [&](const std::string& pfad) {
            draussen = draussen || (gehoertInsAlbum(pfad) && !passtNicht(seite, pfad));
        });
    return draussen;
}

bool HatAlbumordner()
{
    const auto& a = kern().AlbumDaten;
    return !a.Albumdatei.empty() && !a.Albumpfad.empty();
}

namespace {

// The sub-folder (ending in '/') of the album's folder that a file below the folder a save-as
// leaves (`VorigerAlbumordner`) keeps there, made where missing: the picture index's thumbnails
// stay in theirs, where the export remakes them. "" for any other file, and where a part of it is
// anything but a folder of its own there (a link that leads elsewhere).
std::string unterordner(const std::string& quelle)
{
    const auto& k = kern();
    const auto unten = k.VorigerAlbumordner.empty() ? std::nullopt : platform::RelativImOrdner(quelle, k.VorigerAlbumordner);
    if (!unten)
        return {};
    std::string ordner;
    fs::path ziel = k.AlbumDaten.Albumpfad;
    for (const auto& teil : fs::path(*unten).parent_path()) {
        ziel /= teil;
        std::error_code fehler;
        fs::create_directory(ziel, fehler);
        if (!fs::is_directory(fs::symlink_status(ziel, fehler)))
            return {};
        ordner += teil.string() + "/";
    }
    return ordner;
}

}  // namespace

Albumablage LegeInsAlbum(const std::string& quelle)
{
    const auto& album = kern().AlbumDaten;
    const std::string name = platform::TeilePfad(quelle).datei;
    if (quelle.empty() || album.Albumpfad.empty() || name.empty() || ImAlbumordner(album, quelle))
        return {quelle, std::nullopt};
    const std::string ordner = album.Albumpfad + unterordner(quelle);
    const Ablage ablage = LegeAb(quelle, ordner, name);
    if (ablage.fehler)
        return {quelle, Ablagegrund(ablage)};
    return {ordner + ablage.name, std::nullopt};
}

Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle)
{
    // The dialogs' pictures (a background, a button) may be a received album's page's.
    if (!kern().AlbumDaten.Albumpfad.empty() && gehoertInsAlbum(quelle))
        if (const auto grund = keinBild(quelle))
            return {quelle, {Kopierfehler(quelle, *grund)}};
    Albumablage ablage = LegeInsAlbum(quelle);
    if (ablage.grund)
        return {std::move(ablage.pfad), {Kopierfehler(quelle, *ablage.grund)}};
    return {std::move(ablage.pfad), {}};
}

}  // namespace album
