#include "album/Albumoperationen.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "album/Albumdatei.h"
#include "album/Albumkopie.h"
#include "album/Dateischreiber.h"
#include "album/Dateistand.h"
#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Medienorte.h"
#include "album/Namensfolge.h"
#include "album/Nebenlauf.h"
#include "album/Protokoll.h"
#include "album/Seitendateien.h"
#include "album/Seitenmedien.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "album/Speicherjournal.h"
#include "album/Standards.h"
#include "album/Ungespeichert.h"
#include "platform/Dateien.h"
#include "platform/Ordnerweg.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

Nachricht SpeichernAbgebrochen()
{
    // The program has this message in German only, and shows it so in either language.
    return {"Sie haben das Speichern von noch nicht gespeicherten Seiten abgebrochen", Stil::Ok, "Abbruch"};
}

namespace {

void protokoll(const std::string& text)
{
    if (kern().Testmodus)
        SchreibeLog(text);
}

std::string absolut(const std::string& pfad)
{
    std::error_code fehler;
    const auto a = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : a.lexically_normal().string();
}

bool gleicheDatei(const std::string& a, const std::string& b)
{
    std::error_code fehler;
    return !b.empty() && std::filesystem::equivalent(a, b, fehler) && !fehler;
}

// Offers to save unsaved changes; `danach(false)` when the album must stay as it is.
void darfAufgeben(const Albumsicherung& sichern, std::function<void(bool)> danach)
{
    if (!AlbumUngespeichert())
        return danach(true);
    switch (FrageUngespeichert()) {
    case Antwort::Abbrechen: return danach(false);
    case Antwort::Nein: return danach(true);
    default:
        sichern([danach = std::move(danach)](Speicherergebnis ergebnis) { danach(ergebnis == Speicherergebnis::Gespeichert); });
    }
}

// A template (or the defaults) as the record of a new album: named "Album" unless it has a name,
// without pages and without a file.
void alsNeuesAlbum(tAlbum& album)
{
    if (album.Albumname.empty())
        album.Albumname = "Album";
    album.Albumpfad.clear();
    album.Albumdatei.clear();
    album.Seitenliste.assign(1, tSeitenEintrag{});
    album.Seitenanzahl = 0;
    album.ExportAuslassen.clear();
}

// The album record of a fresh album: the standard template or the defaults (with the message why
// the template could not be read).
tAlbum neuesAlbum(Nachrichten& nachrichten)
{
    const auto& programm = kern().Programmpfad;
    tAlbum album;
    std::string vorlage = programm + "album.vor";
    if (!Existiert(vorlage, true))
        vorlage = programm + "Album.vor";
    bool gelesen = false;
    if (Existiert(vorlage, true)) {
        auto ergebnis = LeseAlbumDatei(vorlage);
        if (ergebnis) {
            album = std::move(*ergebnis.wert);
            gelesen = true;
        } else {
            nachrichten.push_back(Fehlernachricht(LesefehlerText(ergebnis.fehler, vorlage, Dateiart::Vorlage)));
        }
    }
    if (!gelesen)
        LadeStandards(album);
    alsNeuesAlbum(album);
    return album;
}

// Replaces the open album by `album` with one new page (or the message why its window could not
// be made).
void beginneMit(tAlbum album, Nachrichten& nachrichten)
{
    SchliesseAlleSeiten();
    kern().AlbumDaten = std::move(album);
    kern().Umzug = {};
    VergissStaende();
    GibAlbumFrei();
    auto neu = NeueSeiteAusVorlage("");
    nachrichten.insert(nachrichten.end(), neu.nachrichten.begin(), neu.nachrichten.end());
    const int16_t slot = neu.wert;
    // A template is stored marked modified, and a new page is unsaved; a fresh album holds nothing
    // of the user's yet, so opening another album right away asks nothing.
    kern().AlbumDaten.Geaendert = kFalsch;
    if (slot >= 1 && static_cast<size_t>(slot) < kern().SeitenStatus.size())
        kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert = kFalsch;
    haken().AktualisiereAlbumExplorer();
}

// Before the album moves into `ordner`: its page files follow it, so that they stay inside the
// album's folder. An open page gives up its file and is saved there with the others, under a free
// name; the file of a page that is not open is copied there under a free name. A file outside the
// album's old folder is not read: its entry stays as it is (and is refused when opened).
Erfolg nimmSeitenMit(const std::string& ordner)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    // A file below the new folder stays where it is, but not one of the old folder's in another
    // place below it (a save-as into a folder above the album's own): that stays the old album's.
    const auto bleibt = [&](const std::string& datei) {
        const auto unten = platform::RelativImOrdner(datei, ordner);
        return unten && (!ImAlbumordner(album, datei) || unten == platform::RelativImOrdner(datei, album.Albumpfad));
    };
    for (int i = 1; i <= album.Seitenanzahl; ++i) {
        auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        const std::string datei = Seitendatei(album, eintrag);
        if (datei.empty() || bleibt(datei))
            continue;
        // A file it gets there is named after the page already.
        eintrag.DateiFolgtNamen = false;
        const auto slot = static_cast<size_t>(eintrag.Slot);
        if (slot >= 1 && slot < k.SeitenStatus.size() && k.SeitenStatus[slot].Frei == 0) {
            eintrag.Ordner.clear();
            eintrag.Dateiname.clear();
            k.SeitenStatus[slot].Geaendert = kWahr;
            continue;
        }
        if (!ImAlbumordner(album, datei) || !Existiert(datei, true))
            continue;
        const std::string ziel = ordner + FreieSeitendatei(album, ordner, eintrag.Seitenname);
        platform::DateiFehler fehler;
        const auto inhalt = platform::LeseDatei(datei, &fehler);
        const auto schreibfehler = inhalt ? platform::SchreibeAtomar(ziel, *inhalt) : std::optional(fehler);
        if (schreibfehler)
            return Schreibfehler(ziel, *schreibfehler);
        const auto teile = platform::TeilePfad(ziel);
        eintrag.Ordner = teile.ordner;
        eintrag.Dateiname = teile.datei;
    }
    return {};
}

// The names a folder holds (not those in its sub-folders).
std::set<std::string> ordnerinhalt(const std::string& ordner)
{
    std::set<std::string> namen;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        namen.insert(it->path().filename().string());
    return namen;
}

// After a save-as into `ordner` that did not finish: the files there that the page list, the
// open pages and `gelegt` (the media of closed pages and templates) now name and that the folder
// did not hold before (`vorher`): the page files and media copies written on the way.
std::set<std::string> neuanlagen(const std::string& ordner, const std::set<std::string>& vorher,
                                 const std::vector<std::string>& gelegt)
{
    auto& k = kern();
    std::set<std::string> neu;
    // A file in a sub-folder is new where that whole sub-folder is.
    const auto merke = [&](const std::string& pfad) {
        const auto name = pfad.empty() ? std::nullopt : platform::RelativImOrdner(pfad, ordner);
        if (name && !vorher.contains(name->substr(0, name->find('/'))))
            neu.insert(*name);
    };
    for (int i = 1; i <= k.AlbumDaten.Seitenanzahl && static_cast<size_t>(i) < k.AlbumDaten.Seitenliste.size(); ++i)
        merke(Seitendatei(k.AlbumDaten, k.AlbumDaten.Seitenliste[static_cast<size_t>(i)]));
    for (size_t s = 1; s < k.SeitenDaten.size() && s < k.SeitenStatus.size(); ++s)
        if (k.SeitenStatus[s].Frei == 0)
            FuerJedesMedium(k.SeitenDaten[s], [&](std::string& pfad) { merke(pfad); });
    for (const auto& pfad : gelegt)
        merke(pfad);
    return neu;
}

// Removes `neu` from `ordner`, so that nothing half-done stays and the next save finds the names
// free, then runs `danach`. Removing gigabytes of copies waits on the disk: it runs beside the
// window's thread, behind a window that says so.
void entferne(const std::string& ordner, std::set<std::string> neu, std::function<void()> danach)
{
    if (neu.empty()) {
        danach();
        return;
    }
    // What this program wrote there and takes back is no file another one changed: a later save
    // writes it anew without asking.
    for (const auto& name : neu)
        MerkeStand(platform::MitTrenner(ordner) + name, std::nullopt);
    const std::string text = KopienEntfernenText();
    Nebenher(
        text,
        [ordner, neu = std::move(neu), text](Fortgang& fortgang) {
            fortgang.NimmtZurueck(text);
            for (const auto& name : neu) {
                std::error_code fehler;
                // Looked at and removed through the folder's descriptors: a sub-folder swapped for a
                // link meanwhile leads nowhere out of it.
                (void)platform::EntferneImOrdner(ordner, name, platform::NurEineDatei);
                // Its sub-folders go once empty.
                for (auto teil = std::filesystem::path(name).parent_path(); !teil.empty(); teil = teil.parent_path())
                    std::filesystem::remove(std::filesystem::path(ordner) / teil, fehler);
            }
        },
        [danach = std::move(danach)](Ausgang) { danach(); });
}

// Adds what a page left outside to `draussen`. A page its window saved in this save may be named
// there already (the files it refused stay refused when its file is placed again): each file once.
void nenne(std::vector<Draussen>& draussen, Draussen seite)
{
    const auto schon = std::find_if(draussen.begin(), draussen.end(), [&](const Draussen& d) { return d.seite == seite.seite; });
    if (schon == draussen.end()) {
        draussen.push_back(std::move(seite));
        return;
    }
    for (auto [liste, dazu] : {std::pair{&schon->dateien, &seite.dateien}, std::pair{&schon->abgelehnt, &seite.abgelehnt}})
        for (auto& datei : *dazu)
            if (std::find(liste->begin(), liste->end(), datei) == liste->end())
                liste->push_back(std::move(datei));
}

// A page file that no window is saving, read for the save: it keeps its media in the album's
// folder too.
struct GeschlosseneSeite {
    std::string name;
    std::string datei;
    tSeite gelesen;  // as the file holds it
    tSeite seite;    // its media pointed at the files to read
};

// The page files there (of a page not open, or open and unchanged), each read and its media
// pointed at the files to read (`VerorteMedien`: an album opened from another folder than it was
// saved in, a file found elsewhere). A changed open page is its window's to save; one whose save
// left media outside stays changed and keeps its file as its window wrote it. A page file that
// cannot be read is left to its opening, which says why.
std::vector<GeschlosseneSeite> liesGeschlosseneSeiten()
{
    auto& k = kern();
    const auto& album = k.AlbumDaten;
    std::vector<GeschlosseneSeite> seiten;
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        const auto slot = static_cast<size_t>(eintrag.Slot);
        if (slot >= 1 && slot < k.SeitenStatus.size() && k.SeitenStatus[slot].Frei == 0
            && k.SeitenStatus[slot].Geaendert != 0)
            continue;
        const std::string datei = Seitendatei(album, eintrag);
        if (datei.empty() || !ImAlbumordner(album, datei) || !Existiert(datei, true))
            continue;
        auto gelesen = LeseSeitenDatei(datei);
        if (!gelesen)
            continue;
        GeschlosseneSeite seite{eintrag.Seitenname, datei, *gelesen.wert, std::move(*gelesen.wert)};
        (void)VerorteMedien(seite.seite, k.Umzug, k.AlbumDaten.Albumpfad);
        seiten.push_back(std::move(seite));
    }
    return seiten;
}

// The records whose media the save places: the open pages of the page list, the pages read from
// their files and the two templates.
std::vector<const tSeite*> zuPlatzieren(const std::vector<GeschlosseneSeite>& geschlossen)
{
    auto& k = kern();
    const auto& album = k.AlbumDaten;
    std::vector<const tSeite*> seiten;
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto slot = static_cast<size_t>(album.Seitenliste[static_cast<size_t>(i)].Slot);
        if (slot >= 1 && slot < k.SeitenStatus.size() && slot < k.SeitenDaten.size() && k.SeitenStatus[slot].Frei == 0)
            seiten.push_back(&k.SeitenDaten[slot]);
    }
    for (const auto& g : geschlossen)
        seiten.push_back(&g.seite);
    seiten.push_back(&album.Seitenvorlage);
    seiten.push_back(&album.Umschlagvorlage);
    return seiten;
}

}  // namespace

void AlbumNeu(const Albumsicherung& sichern, std::function<void(Ergebnis<bool>)> danach)
{
    protokoll("Module 2 Album Neu Start");
    if (kern().Testmodus)
        haken().SchliesseStartfenster();
    darfAufgeben(sichern, [danach = std::move(danach)](bool aufgeben) {
        Ergebnis<bool> ergebnis;
        if (!aufgeben)
            return danach(std::move(ergebnis));
        tAlbum neu = neuesAlbum(ergebnis.nachrichten);
        beginneMit(std::move(neu), ergebnis.nachrichten);
        protokoll("Module 2 Album Neu Ende");
        ergebnis.wert = true;
        danach(std::move(ergebnis));
    });
}

namespace {

// The open of an album's pages, one after another; it lives in the continuations of `weiter`.
struct Seitenlauf : std::enable_shared_from_this<Seitenlauf> {
    Seitenmelder melde;
    Rueckfrage frage;
    Seitenfortgang weiter;
    std::function<void(Ergebnis<bool>)> danach;
    std::string pfad;

    // Loads the pages from position `i` on, then ends the open.
    void lade(int16_t i)
    {
        const int16_t anzahl = kern().AlbumDaten.Seitenanzahl;
        if (weiter) {
            weiter(i - 1, anzahl, [lauf = shared_from_this(), i, anzahl](bool ja) {
                if (!ja || i > anzahl)
                    return lauf->ende();
                lauf->melde(SeiteLaden(i, "", false, lauf->frage).nachrichten);
                lauf->lade(static_cast<int16_t>(i + 1));
            });
            return;
        }
        for (; i <= anzahl; ++i)
            melde(SeiteLaden(i, "", false, frage).nachrichten);
        ende();
    }

    void ende()
    {
        auto& k = kern();
        k.ProgrammOptionen.AlbumOrdner = k.AlbumDaten.Albumpfad;
        k.ProgrammOptionen.LetztesAlbum = pfad;
        haken().NeueLetzteDatei(pfad);
        haken().SchliesseStartfenster();
        k.AlbumDaten.Geaendert = kFalsch;
        Ergebnis<bool> ergebnis;
        ergebnis.wert = true;
        danach(std::move(ergebnis));
    }
};

// Opens the album read from `name` (its state `stand` taken before reading), once the open album
// may be given up; `danach` once its pages are loaded.
void oeffne(const std::string& name, std::optional<Dateistand> stand, tAlbum album, Seitenmelder melde, Rueckfrage frage,
            Seitenfortgang weiter, std::function<void(Ergebnis<bool>)> danach)
{
    auto& k = kern();
    Ergebnis<bool> ergebnis;
    auto fehler = [&](const std::string& text) {
        ergebnis.nachrichten.push_back(Fehlernachricht(text));
        danach(std::move(ergebnis));
    };
    const bool vorlage = platform::Endung(name) == ".vor";
    if (gleicheDatei(name, k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei)) {
        // The open album was just saved over the file being opened: take what is there now.
        stand = StandVon(name);
        auto gelesen = LeseAlbumDatei(name);
        if (!gelesen)
            return fehler(LesefehlerText(gelesen.fehler, name, Dateiart::Album));
        album = std::move(*gelesen.wert);
    }
    ergebnis.wert = true;

    if (vorlage) {
        // A template opened as an album starts a new album, so that saving never writes an album
        // under the template's name.
        alsNeuesAlbum(album);
        beginneMit(std::move(album), ergebnis.nachrichten);
        haken().SchliesseStartfenster();
        return danach(std::move(ergebnis));
    }
    const auto teile = platform::TeilePfad(absolut(name));
    // The folder the file says the album was saved in: its pages' media there are read here.
    const Albumumzug umzug = UmzugVon(album.Albumpfad, album.Albumdatei, teile.ordner);
    album.Albumpfad = teile.ordner;
    album.Albumdatei = teile.datei;
    for (int i = 1; i <= album.Seitenanzahl; ++i) {
        auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        const std::string datei = Seitendatei(album, eintrag);
        if (datei.empty() || (ImAlbumordner(album, datei) && Existiert(datei, true)))
            continue;
        if (Existiert(album.Albumpfad + eintrag.Dateiname, true))
            eintrag.Ordner = album.Albumpfad;  // the album folder was moved or copied
    }
    SchliesseAlleSeiten();
    k.AlbumDaten = std::move(album);
    k.Umzug = umzug;
    // New pages take the templates' background and buttons: they are looked for as the pages' are.
    // The album file is written from these records at every save, so nothing needs marking.
    (void)VerorteMedien(k.AlbumDaten.Seitenvorlage, k.Umzug, k.AlbumDaten.Albumpfad);
    (void)VerorteMedien(k.AlbumDaten.Umschlagvorlage, k.Umzug, k.AlbumDaten.Albumpfad);
    // The tree names this album's pages before their loading asks anything, never the pages of the
    // album given up.
    haken().AktualisiereAlbumExplorer();
    const std::string pfad = k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei;
    VergissStaende();
    MerkeStand(pfad, stand);
    melde(SperreAlbum(pfad));
    auto lauf = std::make_shared<Seitenlauf>();
    lauf->melde = std::move(melde);
    lauf->frage = std::move(frage);
    lauf->weiter = std::move(weiter);
    lauf->danach = std::move(danach);
    lauf->pfad = pfad;
    lauf->lade(1);
}

}  // namespace

void AlbumOeffnen(std::string name, const Albumsicherung& sichern, Seitenmelder melde, Rueckfrage frage,
                  Seitenfortgang weiter, std::function<void(Ergebnis<bool>)> danach)
{
    auto& k = kern();
    protokoll("Module 2 Album Oeffnen Start: " + name);
    const auto fehler = [&](const std::string& text) { danach({false, {Fehlernachricht(text)}}); };
    if (name.empty()) {
        name = DialogDateiOeffnen(k.ProgrammOptionen.AlbumOrdner, kArtAlbum, "");
        if (name.empty())
            return danach({});
    }
    if (!Existiert(name, true))
        return fehler(Text("Datei nicht vorhanden: ", "File not found: ") + name);
    const bool vorlage = platform::Endung(name) == ".vor";
    // Taken before reading: a write in between then shows as a change at the next save.
    auto stand = StandVon(name);
    auto gelesen = LeseAlbumDatei(name);
    if (!gelesen)
        return fehler(LesefehlerText(gelesen.fehler, name, vorlage ? Dateiart::Vorlage : Dateiart::Album));
    darfAufgeben(sichern, [name, stand, album = std::move(*gelesen.wert), melde = std::move(melde), frage = std::move(frage),
                           weiter = std::move(weiter), danach = std::move(danach)](bool aufgeben) mutable {
        if (!aufgeben)
            return danach({});
        oeffne(name, stand, std::move(album), std::move(melde), std::move(frage), std::move(weiter), std::move(danach));
    });
}

Ergebnis<bool> OeffneAlbumsatz(tAlbum album, std::map<int16_t, tSeite> seiten, const Grundstaende& grundlage,
                               const Rueckfrage& frage)
{
    auto& k = kern();
    Ergebnis<bool> ergebnis{true, {}};
    SchliesseAlleSeiten();
    for (auto& eintrag : album.Seitenliste)
        eintrag.Slot = 0;  // the windows of the program that kept it are gone
    k.AlbumDaten = std::move(album);
    k.Umzug = {};
    haken().AktualisiereAlbumExplorer();
    VergissStaende();
    GibAlbumFrei();
    // What the kept work was based on, not what the files hold now: another program may have saved
    // the album since, and the save must see that. Pages that were not kept are read below, now.
    const auto merkeGrundlage = [&grundlage](const std::string& datei) {
        if (!grundlage.bekannt)
            return MerkeUnbekanntenStand(datei);
        if (const auto stand = grundlage.staende.find(datei); stand != grundlage.staende.end())
            MerkeStand(datei, stand->second);
    };
    const std::string pfad = k.AlbumDaten.Albumdatei.empty() ? std::string() : k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei;
    if (!pfad.empty()) {
        merkeGrundlage(pfad);
        Sammle(Ergebnis<bool>{true, SperreAlbum(pfad)}, ergebnis.nachrichten);
    }
    for (int16_t i = 1; i <= k.AlbumDaten.Seitenanzahl && static_cast<size_t>(i) < k.AlbumDaten.Seitenliste.size(); ++i) {
        const auto gesichert = seiten.find(i);
        if (gesichert == seiten.end()) {
            Sammle(SeiteLaden(i, "", false, frage), ergebnis.nachrichten);
            continue;
        }
        auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(i)];
        const std::string datei = Seitendatei(k.AlbumDaten, eintrag);
        if (!datei.empty())
            merkeGrundlage(datei);
        const int16_t slot = FreierSeitenIndex();
        k.SeitenDaten[static_cast<size_t>(slot)] = std::move(gesichert->second);
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = kWahr;
        k.SeitenStatus[static_cast<size_t>(slot)].AusDatei = !datei.empty();
        eintrag.Slot = slot;
        if (const auto offen = OeffneFenster(slot, eintrag.Seitenname); !offen)
            ergebnis.nachrichten.push_back(*offen.grund());
    }
    k.AlbumDaten.Geaendert = kWahr;
    haken().AktualisiereAlbumExplorer();
    return ergebnis;
}

namespace {

// One album save, from the choice of its file to its end; it lives in the continuations of the
// copies it waits for.
struct Speicherlauf : std::enable_shared_from_this<Speicherlauf> {
    std::function<void(Ergebnis<Speicherergebnis>)> danach;
    // What a save-as that does not finish gives back.
    tAlbum vorher = kern().AlbumDaten;
    std::vector<Flag> geaendertVorher;
    bool unter = false;
    std::string pfad;
    // A save-as that does not finish takes back what it wrote into the new folder and where the
    // pages pointed before (their media copies there are gone again).
    std::string neuerOrdner;
    std::set<std::string> schonImOrdner;
    std::vector<tSeite> seitenVorher;
    std::optional<std::pair<tSeite, tSeite>> vorlagenVorher;
    std::vector<std::string> gelegt;  // media of closed pages and templates, maybe copied into the new folder
    // Media files of saved pages that stayed outside the album's folder: told once, at the end.
    std::vector<Draussen> draussen;
    // The placements of this save, and the pages no window saves.
    std::shared_ptr<Ablagesitzung> sitzung;
    std::vector<GeschlosseneSeite> geschlossen;
    // What the save makes, from its media to its album file (`BeginneSpeicherjournal`).
    std::unique_ptr<platform::Anlagebuch> journal;

    void beginne();
    void weiter(int pos);
    void legeGeschlosseneAb(size_t i);
    void legeVorlagenAb(size_t i);
    void schreibeAlbum();
    void scheitere(Speicherergebnis ausgang, Nachrichten nachrichten = {});
    void ende(Ergebnis<Speicherergebnis> ergebnis);
};

void Speicherlauf::beginne()
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    protokoll("Module 2 Album Speichern " + album.Albumpfad + album.Albumdatei);
    for (const auto& status : k.SeitenStatus)
        geaendertVorher.push_back(status.Geaendert);
    pfad = album.Albumpfad + album.Albumdatei;
    if (unter) {
        const std::string vorschlag =
            album.Albumpfad + (album.Albumdatei.empty() ? album.Albumname + ".apr" : album.Albumdatei);
        pfad = DialogSpeichernUnter(vorschlag, kArtAlbum);
        if (pfad.empty())
            return ende({Speicherergebnis::Abgebrochen, {}});
        if (platform::Endung(pfad) != ".apr")
            pfad += ".apr";
        pfad = absolut(pfad);
    }
    // The album file is the user's own: where it is a link, the file it leads to is written and
    // the link stays. An album file the user may not write is refused before any page is written for it.
    if (const auto nein = platform::PruefeSchreibziel(platform::GewaehlteDatei(pfad)))
        return scheitere(Speicherergebnis::Fehlgeschlagen, {Schreibfehler(pfad, *nein)});
    // Another program saved the album since it was read here (a second Brisora that added a page):
    // replacing it would drop that work unasked. A file chosen in the save dialog was asked about there.
    if (!unter && GeaendertSeitGelesen(pfad)) {
        switch (FrageGeaenderteDatei(pfad)) {
        case Ueberschreibwahl::Ueberschreiben:
            break;
        case Ueberschreibwahl::AndererName:
            return AlbumSpeichern(true, std::move(danach));
        case Ueberschreibwahl::Abbrechen:
            return ende({Speicherergebnis::Abgebrochen, {}});
        }
    }
    // What the save makes is new until the album file names it: a start after the program was
    // killed on the way removes it, but for what the pages written by then name.
    journal = BeginneSpeicherjournal(platform::TeilePfad(pfad).ordner, pfad);
    // Only while this save-as runs do the media it places keep the sub-folders of the folder it leaves.
    if (unter) {
        const auto teile = platform::TeilePfad(pfad);
        k.VorigerAlbumordner = album.Albumpfad;
        neuerOrdner = teile.ordner;
        schonImOrdner = ordnerinhalt(neuerOrdner);
        seitenVorher = k.SeitenDaten;
        if (const auto mitgenommen = nimmSeitenMit(teile.ordner); !mitgenommen)
            return scheitere(Speicherergebnis::Fehlgeschlagen, {*mitgenommen.grund()});
        album.Albumpfad = teile.ordner;
        album.Albumdatei = teile.datei;
    }
    haken().UebernimmVorlagenfenster();

    // The media of every page are placed in one run before any page is written, away from the
    // window's thread: stopped by the user, the save leaves the album and its folder as they were.
    sitzung = std::make_shared<Ablagesitzung>();
    geschlossen = liesGeschlosseneSeiten();
    LegeVorausAb(zuPlatzieren(geschlossen), [lauf = shared_from_this()](bool fertig) {
        if (!fertig)
            return lauf->scheitere(Speicherergebnis::Abgebrochen);
        lauf->gelegt.insert(lauf->gelegt.end(), lauf->sitzung->Neu().begin(), lauf->sitzung->Neu().end());
        lauf->weiter(1);
    });
}

// Once the media are placed: the pages from page list position `pos` on, one after another, then
// the closed pages, the templates and the album file. Pages first: a page saved for the first time
// gets its file name only now, and the album file must list it.
void Speicherlauf::weiter(int pos)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    for (; pos <= album.Seitenanzahl; ++pos) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
        const int16_t slot = eintrag.Slot;
        if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenStatus.size()
            || k.SeitenStatus[static_cast<size_t>(slot)].Frei != 0)
            continue;
        if (k.SeitenStatus[static_cast<size_t>(slot)].Geaendert == 0 && !eintrag.Dateiname.empty()) {
            // Media that still lie outside the album's folder (a copy that failed before, also in
            // an earlier run of the program) are placed by saving the page again.
            if (!HatMedienDraussen(k.SeitenDaten[static_cast<size_t>(slot)]))
                continue;
            k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = kWahr;
        }
        // Its media are placed: the window's save copies nothing.
        const auto fenster = FensterHolen(slot);
        if (!fenster)
            return scheitere(Speicherergebnis::Fehlgeschlagen);
        fenster->SpeicherDieseForm(false, true, [lauf = shared_from_this(), pos, titel = fenster->Titel()](Seitensicherung gesichert) {
            if (gesichert.ergebnis == Speicherergebnis::Abgebrochen)
                return lauf->scheitere(gesichert.ergebnis, {SpeichernAbgebrochen()});
            if (gesichert.ergebnis != Speicherergebnis::Gespeichert)
                return lauf->scheitere(gesichert.ergebnis);
            // A picture that stayed outside loses nothing: the page refers to it there and stays
            // modified, and the album goes on with its other pages.
            if (!gesichert.draussen.empty() || !gesichert.abgelehnt.empty())
                lauf->draussen.push_back({titel, std::move(gesichert.draussen), std::move(gesichert.abgelehnt)});
            lauf->weiter(pos + 1);
        });
        return;
    }
    legeGeschlosseneAb(0);
}

// The pages `liesGeschlosseneSeiten` read get their media placed (`LegeSeitenmedienAb`), from the
// `i`th on, and each file is written back when a path changed; so the album file never names a new
// folder while a page file names the old one. What stays outside goes to `draussen` under the
// page's name, and the paths the pages now name to `gelegt`. A page file that cannot be written
// stops the save with its message.
void Speicherlauf::legeGeschlosseneAb(size_t i)
{
    if (i >= geschlossen.size())
        return legeVorlagenAb(0);
    LegeSeitenmedienAb([lauf = shared_from_this(), i] { return &lauf->geschlossen[i].seite; },
                       [lauf = shared_from_this(), i](Seitenablage ablage) {
                           if (ablage.abgebrochen)
                               return lauf->scheitere(Speicherergebnis::Abgebrochen, {SpeichernAbgebrochen()});
                           auto& s = lauf->geschlossen[i];
                           if (!ablage.draussen.empty() || !ablage.abgelehnt.empty())
                               nenne(lauf->draussen, {s.name, std::move(ablage.draussen), std::move(ablage.abgelehnt)});
                           FuerJedesMedium(s.seite, [&](const std::string& p) { lauf->gelegt.push_back(p); });
                           if (s.seite != s.gelesen)
                               if (auto geschrieben = SpeichereSeitendatei(s.datei, s.seite); !geschrieben)
                                   return lauf->scheitere(Speicherergebnis::Fehlgeschlagen, {*geschrieben.grund()});
                           lauf->legeGeschlosseneAb(i + 1);
                       });
}

// New pages start from the templates: what they show travels with the album file. From the
// `i`th of the two on.
void Speicherlauf::legeVorlagenAb(size_t i)
{
    auto& album = kern().AlbumDaten;
    if (i == 0)
        vorlagenVorher.emplace(album.Seitenvorlage, album.Umschlagvorlage);
    if (i >= 2)
        return schreibeAlbum();
    const auto vorlage = [i]() -> tSeite* {
        auto& a = kern().AlbumDaten;
        return i == 0 ? &a.Seitenvorlage : &a.Umschlagvorlage;
    };
    LegeSeitenmedienAb(vorlage, [lauf = shared_from_this(), i, vorlage](Seitenablage ablage) {
        if (ablage.abgebrochen)
            return lauf->scheitere(Speicherergebnis::Abgebrochen, {SpeichernAbgebrochen()});
        if (!ablage.draussen.empty() || !ablage.abgelehnt.empty())
            lauf->draussen.push_back({i == 0 ? Text("Seitenvorlage", "Page template") : Text("Umschlagvorlage", "Cover template"),
                                      std::move(ablage.draussen), std::move(ablage.abgelehnt)});
        FuerJedesMedium(*vorlage(), [&](const std::string& p) { lauf->gelegt.push_back(p); });
        lauf->legeVorlagenAb(i + 1);
    });
}

// Once every page and template is placed: the album file.
void Speicherlauf::schreibeAlbum()
{
    auto& album = kern().AlbumDaten;
    DateienFolgenNamen namen;
    if (const auto kopiert = namen.Kopiere(album); !kopiert)
        return scheitere(Speicherergebnis::Fehlgeschlagen, {*kopiert.grund()});
    if (const auto geschrieben = SpeichereDatei(pfad, 0); !geschrieben) {
        namen.NimmZurueck(album);
        return scheitere(Speicherergebnis::Fehlgeschlagen, {*geschrieben.grund()});
    }
    namen.Schliesse(unter);
    AlbumGespeichert(pfad);
    if (draussen.empty())
        return ende({Speicherergebnis::Gespeichert, {}});
    // Saved, but not all it shows lies in its folder yet: closing still asks, and saving again
    // tries the copies again. What was refused stays outside for good.
    if (std::any_of(draussen.begin(), draussen.end(), [](const Draussen& d) { return !d.dateien.empty(); }))
        album.Geaendert = kWahr;
    ende({Speicherergebnis::Gespeichert, {DraussenNachricht(draussen)}});
}

void Speicherlauf::scheitere(Speicherergebnis ausgang, Nachrichten nachrichten)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    const bool zurueck = unter && album.Seitenliste.size() == vorher.Seitenliste.size();
    std::set<std::string> neu;
    if (zurueck) {
        if (!neuerOrdner.empty())
            neu = neuanlagen(neuerOrdner, schonImOrdner, gelegt);
        if (vorlagenVorher)
            std::tie(album.Seitenvorlage, album.Umschlagvorlage) = std::move(*vorlagenVorher);
        album.Albumpfad = vorher.Albumpfad;
        album.Albumdatei = vorher.Albumdatei;
        album.Seitenliste = vorher.Seitenliste;
        for (size_t s = 0; s < geaendertVorher.size() && s < k.SeitenStatus.size(); ++s)
            k.SeitenStatus[s].Geaendert = geaendertVorher[s];
        for (size_t s = 0; s < seitenVorher.size() && s < k.SeitenDaten.size(); ++s)
            k.SeitenDaten[s] = std::move(seitenVorher[s]);
    } else if (album.Seitenliste != vorher.Seitenliste) {
        album.Geaendert = kWahr;  // the album file on disk does not list what the pages now are
    }
    // What failed is not saved: closing still asks.
    if (ausgang == Speicherergebnis::Fehlgeschlagen)
        album.Geaendert = kWahr;
    // Pages written before stay written, pointing outside: the user learns of it all the same.
    if (!zurueck && !draussen.empty())
        nachrichten.insert(nachrichten.begin(), DraussenNachricht(draussen));
    // The album is as it was at once; the save ends once what it wrote is gone again.
    entferne(neuerOrdner, std::move(neu),
             [lauf = shared_from_this(), ergebnis = Ergebnis<Speicherergebnis>{ausgang, std::move(nachrichten)}]() mutable {
                 lauf->ende(std::move(ergebnis));
             });
}

void Speicherlauf::ende(Ergebnis<Speicherergebnis> ergebnis)
{
    kern().VorigerAlbumordner.clear();
    sitzung.reset();
    journal.reset();
    danach(std::move(ergebnis));
}

}  // namespace

void AlbumSpeichern(bool speichernUnter, std::function<void(Ergebnis<Speicherergebnis>)> danach)
{
    auto lauf = std::make_shared<Speicherlauf>();
    lauf->danach = std::move(danach);
    lauf->unter = speichernUnter || kern().AlbumDaten.Albumdatei.empty();
    lauf->beginne();
}

void AlbumGespeichert(const std::string& pfad)
{
    auto& k = kern();
    // The lock follows the album to a new file; the save dialog asked before that file was replaced.
    (void)SperreAlbum(pfad);
    k.AlbumDaten.Geaendert = kFalsch;
    // Its files now name where its media are.
    k.Umzug = {};
    k.ProgrammOptionen.LetztesAlbum = pfad;
    haken().NeueLetzteDatei(pfad);
    haken().AktualisiereAlbumExplorer();
}

Ergebnis<int16_t> SeiteLaden(int16_t pos, std::string name, bool nurDaten, const Rueckfrage& frage)
{
    auto& k = kern();
    protokoll("Module 2 SeiteLaden " + std::to_string(pos) + " " + name);
    const int16_t anzahl = k.AlbumDaten.Seitenanzahl;
    if (pos < 0 || pos > anzahl)
        return {0, {}};
    bool ausEintrag = false;  // the file is the one the entry names, not one the user chose
    bool ohneDatei = false;   // a page never saved: it has no file anywhere
    if (pos >= 1) {
        const int16_t offen = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot;
        if (offen >= 1 && static_cast<size_t>(offen) < k.SeitenStatus.size()
            && k.SeitenStatus[static_cast<size_t>(offen)].Frei == 0) {
            if (!nurDaten)
                if (const auto fenster = FensterHolen(offen))
                    fenster->Aktiviere();
            return {offen, {}};
        }
        if (name.empty()) {
            // "" for a page never saved: a file named after the page may belong to another album
            // in the same folder, or lie in the working folder, and is not this page's.
            name = Seitendatei(k.AlbumDaten, k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)]);
            ausEintrag = true;
            ohneDatei = name.empty();
        }
    } else if (name.empty()) {
        const std::string ordner = k.AlbumDaten.Albumpfad.empty() ? k.ProgrammOptionen.AlbumOrdner : k.AlbumDaten.Albumpfad;
        name = DialogDateiOeffnen(ordner, kArtSeite, "");
        if (name.empty())
            return {0, {}};
    }
    if (pos == 0) {
        // A file the album already lists is that page: a second entry would share its file, and
        // saving one would overwrite the other.
        for (int16_t i = 1; i <= anzahl; ++i) {
            const std::string datei = Seitendatei(k.AlbumDaten, k.AlbumDaten.Seitenliste[static_cast<size_t>(i)]);
            if (gleicheDatei(name, datei))
                return SeiteLaden(i, "", nurDaten, frage);
        }
    }

    tSeite seite;
    std::optional<Dateistand> stand;  // of the file read, taken before reading
    bool neu = ohneDatei;
    if (ohneDatei) {
        seite = k.AlbumDaten.Seitenvorlage;
    } else if (!SucheDatei(name)) {
        const Antwort antwort = frage(
            {}, {Text("Die Seitendatei ", "The page file ") + name
                     + Text(" wurde nicht gefunden.\rMöchten Sie die Datei suchen?", " was not found.\rDo you want to look for it?"),
                 Stil::JaNein | Stil::Frage, Text("Frage", "Question")});
        if (antwort == Antwort::Ja) {
            const auto teile = platform::TeilePfad(name);
            name = DialogDateiOeffnen(teile.ordner, kArtSeite, teile.datei);
            if (name.empty())
                return {0, {}};
            ausEintrag = false;
        } else {
            seite = k.AlbumDaten.Seitenvorlage;  // the page starts anew from the template
            neu = true;
        }
    }
    if (!neu) {
        if (ausEintrag && !ImAlbumordner(k.AlbumDaten, name))
            return {0, {Fehlernachricht(AusserhalbText(k.AlbumDaten, name))}};
        stand = StandVon(name);
        auto gelesen = LeseSeitenDatei(name);
        if (!gelesen)
            return {0, {Fehlernachricht(LesefehlerText(gelesen.fehler, name, Dateiart::Seite))}};
        seite = std::move(*gelesen.wert);
        // The page shows its media where they are now; its file follows at the next album save,
        // so opening a moved album changes nothing the user made.
        (void)VerorteMedien(seite, k.Umzug, k.AlbumDaten.Albumpfad);
    }

    const auto teile = platform::TeilePfad(absolut(name));
    // The page's own file: a page file inside the album's folder. Anything else was read as a copy,
    // and the page gets its file in the album's folder when it is saved.
    const bool eigeneDatei = !neu && ImAlbumordner(k.AlbumDaten, name) && platform::IstSichererName(teile.datei)
                             && platform::Endung(teile.datei) == ".apg";
    auto& album = k.AlbumDaten;
    const bool neuerEintrag = pos == 0;
    const Flag warGeaendert = album.Geaendert;
    if (neuerEintrag) {
        std::string seitenname = platform::OhneEndung(teile.datei);
        if (!platform::IstSichererName(seitenname))
            seitenname = EindeutigerSeitenname(Text("Seite", "Page"));
        else if (SeitennameVergeben(album, seitenname))
            seitenname = EindeutigerSeitenname(seitenname);
        album.Seitenliste.resize(static_cast<size_t>(album.Seitenanzahl) + 1);
        album.Seitenliste.push_back(tSeitenEintrag{seitenname, "", "", 0});
        album.Seitenanzahl = static_cast<int16_t>(album.Seitenanzahl + 1);
        if (!album.ExportAuslassen.empty())
            album.ExportAuslassen.resize(static_cast<size_t>(album.Seitenanzahl) + 1, kFalsch);
        album.Geaendert = kWahr;
        pos = album.Seitenanzahl;
    }

    const int16_t slot = FreierSeitenIndex();
    k.SeitenDaten[static_cast<size_t>(slot)] = std::move(seite);
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = eigeneDatei ? kFalsch : kWahr;
    k.SeitenStatus[static_cast<size_t>(slot)].AusDatei = !neu;
    auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
    eintrag.Slot = slot;
    eintrag.Ordner = eigeneDatei ? teile.ordner : std::string();
    eintrag.Dateiname = eigeneDatei ? teile.datei : std::string();
    if (eigeneDatei)
        MerkeStand(name, stand);
    if (const auto geoeffnet = nurDaten ? Erfolg{} : OeffneFenster(slot, eintrag.Seitenname); !geoeffnet) {
        if (neuerEintrag) {  // the page never came: the album stays as it was
            album.Seitenliste.pop_back();
            album.Seitenanzahl = static_cast<int16_t>(album.Seitenanzahl - 1);
            if (!album.ExportAuslassen.empty())
                album.ExportAuslassen.resize(static_cast<size_t>(album.Seitenanzahl) + 1);
            album.Geaendert = warGeaendert;
        }
        return {0, {*geoeffnet.grund()}};
    }
    if (neuerEintrag)
        haken().AktualisiereAlbumExplorer();
    return {slot, {}};
}

void VerschiebeSeite(int16_t von, int16_t nach)
{
    auto& album = kern().AlbumDaten;
    const int16_t anzahl = album.Seitenanzahl;
    if (von == nach || von < 1 || nach < 1 || von > anzahl || nach > anzahl)
        return;
    auto verschiebe = [&](auto& liste) {
        const auto a = liste.begin() + von;
        const auto b = liste.begin() + nach;
        if (von < nach)
            std::rotate(a, a + 1, b + 1);
        else
            std::rotate(b, a, a + 1);
    };
    verschiebe(album.Seitenliste);
    if (album.ExportAuslassen.size() > static_cast<size_t>(anzahl))
        verschiebe(album.ExportAuslassen);
    album.Geaendert = kWahr;
    haken().AktualisiereAlbumExplorer();
    haken().WaehleExplorerKnoten(nach + 1);
}

}  // namespace album
