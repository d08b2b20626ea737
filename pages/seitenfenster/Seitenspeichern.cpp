#include "pages/seitenfenster/Seitenspeichern.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "album/Albumkopie.h"
#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Reihenfolge.h"
#include "album/Seitendateien.h"
#include "album/Seitentabellen.h"
#include "album/Speicherjournal.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "export/Exportzustand.h"
#include "export/SeitenHtml.h"
#include "export/Seitenquelle.h"
#include "export/Webbildwandler.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace seitenfenster {

using album::kern;

std::string Speicherfrage(const std::string& titel, bool seiteOhneDatei, bool albumOhneDatei)
{
    const bool englisch = album::Englisch();
    std::string text = englisch ? "The page [" + titel + "] is changed.\n\rSave changes?"
                                : "Der Inhalt in [" + titel + "] wurde geändert.\n\rÄnderungen speichern?";
    if (albumOhneDatei)
        text += englisch ? "\r\rAttention: Before saving pages must be saved the album. Choose 'Yes' to start saving the album. "
                         : "\r\rHinweis: vor dem Speichern von Seiten muss das Album gespeichert werden. Bei Ja wird das "
                           "Album gespeichert. ";
    else if (seiteOhneDatei)
        text += englisch ? "\r\rAttention: this page (" + titel
                               + ") is until now not saved in a file. If you not save, this page will be deleted from the album!"
                         : "\r\rHinweis: diese Seite (" + titel
                               + ") wurde bisher in noch keiner Datei gespeichert. Wenn Sie nicht speichern wird diese Seite "
                                 "aus dem Album entfernt!";
    return text;
}

namespace {

// After a save under a chosen name, and only then (a plain save would undo a rename in the album
// tree): the page takes the file's name, unless that name is another page's; ".apg" counts in any
// letter case, as the file writer's ending does.
void benenneNachDatei(int16_t slot)
{
    auto& album = kern().AlbumDaten;
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos == 0)
        return;
    auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
    if (platform::Endung(eintrag.Dateiname) != ".apg")
        return;
    const std::string name = platform::OhneEndung(eintrag.Dateiname);
    if (name.empty() || name == eintrag.Seitenname || album::SeitennameVergeben(album, name))
        return;
    eintrag.Seitenname = name;
    album.Geaendert = album::kWahr;
}

// The web page of the page open in `slot` (its order list checked first), as the album is now,
// written beside the window's thread; `danach` gets how it ended.
void schreibeWebseite(const std::string& ziel, int16_t slot, const std::shared_ptr<webexport::Exportzustand>& medien,
                      std::function<void(album::Speicherergebnis)> danach)
{
    const auto quelle = webexport::OffenesAlbum();
    const album::tSeite* offen = quelle.OffeneSeite(slot);
    if (!offen) {
        medien->Nachrichten.push_back(
            album::Schreibfehler(ziel, album::Text("Die Seite ist nicht geöffnet.", "The page is not open.")));
        return danach(album::Speicherergebnis::Fehlgeschlagen);
    }
    album::PruefeReihenfolge(static_cast<int32_t>(slot));
    medien->Album = webexport::ExportalbumAus(quelle);
    // The worker reads copies: the album and its open pages as they were when the save began,
    // whatever the window's thread does to them meanwhile.
    struct Stand {
        album::tAlbum album;
        std::map<int16_t, album::tSeite> offene;
        album::Albumumzug umzug;
        std::string programmpfad;
        bool testmodus = false;
        bool geschrieben = false;
    };
    auto stand = std::make_shared<Stand>();
    stand->album = quelle.Album;
    stand->umzug = quelle.Umzug;
    stand->programmpfad = quelle.Programmpfad;
    stand->testmodus = quelle.Testmodus;
    for (int16_t s = 1; static_cast<size_t>(s) < kern().SeitenDaten.size(); ++s)
        if (const album::tSeite* seite = quelle.OffeneSeite(s))
            stand->offene.emplace(s, *seite);
    const int16_t pos = album::SucheSeite(slot, "");
    album::Nebenher(
        album::Text("Die Webseite wird geschrieben ...", "Writing the web page ..."),
        [ziel, slot, pos, stand, medien](album::Fortgang& fortgang) {
            const webexport::Exportquelle kopie{
                stand->album,
                [stand](int16_t s) -> const album::tSeite* {
                    const auto it = stand->offene.find(s);
                    return it == stand->offene.end() ? nullptr : &it->second;
                },
                stand->programmpfad, stand->testmodus, stand->umzug};
            // Escape stops the page's pictures too.
            medien->Halt = &fortgang.halt;
            stand->geschrieben = webexport::SchreibeEinzelseiteHtml(ziel, stand->offene.at(slot), pos, kopie, *medien);
            medien->Halt = nullptr;
        },
        [stand, danach = std::move(danach)](album::Ausgang ausgang) {
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            // The folder the page went to is the one the next web page is proposed in.
            kern().AlbumDaten.LetzterHTMLOrdner = stand->album.LetzterHTMLOrdner;
            danach(!ausgang.vollendet  ? album::Speicherergebnis::Abgebrochen
                   : stand->geschrieben ? album::Speicherergebnis::Gespeichert
                                        : album::Speicherergebnis::Fehlgeschlagen);
        });
}

}  // namespace

bool NimmSeiteAusListe(int16_t slot)
{
    if (slot < 1)
        return false;
    auto& album = kern().AlbumDaten;
    bool gefunden = false;
    for (int16_t i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size();) {
        if (album.Seitenliste[static_cast<size_t>(i)].Slot != slot) {
            ++i;
            continue;
        }
        album.Seitenliste.erase(album.Seitenliste.begin() + i);
        if (static_cast<size_t>(i) < album.ExportAuslassen.size())
            album.ExportAuslassen.erase(album.ExportAuslassen.begin() + i);
        album.Seitenanzahl = static_cast<int16_t>(album.Seitenanzahl - 1);
        gefunden = true;
    }
    album.Seitenliste.resize(static_cast<size_t>(album.Seitenanzahl) + 1);
    return gefunden;
}

namespace {

// What ends a page's save: how, and what stayed outside the album's folder.
using Speicherende = std::function<void(Speicherausgang, album::Seitenablage)>;

// How a save that wrote nothing ends; nullopt when it wrote.
std::optional<Speicherausgang> ungeschrieben(album::Speicherergebnis ergebnis)
{
    switch (ergebnis) {
    case album::Speicherergebnis::Gespeichert:
        return std::nullopt;
    case album::Speicherergebnis::Abgebrochen:
        return Speicherausgang::Abgebrochen;
    case album::Speicherergebnis::Fehlgeschlagen:
        break;
    }
    return Speicherausgang::Fehlgeschlagen;
}

// The page file written (`album::SpeichereSeite`) once the page's media are placed, or its web
// page when the user chose an HTML name, and what follows: the page's name after a file chosen,
// the explorer, the page still modified while files stayed outside. With `sammeln` the files that
// stayed outside go to `danach`, else a message names them.
void schreibeSeite(int16_t slot, const std::string& titel, bool unter, album::Seitenablage ablage, bool sammeln,
                   Speicherende danach)
{
    // A web page is written beside the window's thread once the file is chosen; a page file here.
    std::optional<std::string> webseite;
    const auto schreibe = [&webseite](const std::string& ziel, int16_t s) {
        const std::string endung = platform::Endung(ziel);
        if (endung == ".htm" || endung == "html") {
            webseite = ziel;
            return true;
        }
        return album::Melde(album::SpeichereDatei(ziel, s));
    };
    auto gespeichert = album::SpeichereSeite(slot, unter, schreibe);
    auto abschluss = [slot, titel, unter, ablage = std::move(ablage), sammeln, danach = std::move(danach)](
                         album::Ergebnis<album::Speicherergebnis> ergebnis) mutable {
        auto& k = kern();
        album::ZeigeMeldungen(ergebnis.nachrichten);
        if (const auto nein = ungeschrieben(ergebnis.wert))
            return danach(*nein, {});
        if (unter)
            benenneNachDatei(slot);
        album::haken().AktualisiereAlbumExplorer();
        const bool unvollstaendig = !ablage.draussen.empty();
        if (unvollstaendig) {
            // Written, but not as the album keeps its pages: the next save tries the copies again.
            k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
            k.AlbumDaten.Geaendert = album::kWahr;
        }
        if (!sammeln && (unvollstaendig || !ablage.abgelehnt.empty())) {
            album::ZeigeMeldung(album::DraussenNachricht({{titel, std::move(ablage.draussen), std::move(ablage.abgelehnt)}}));
            ablage = {};
        }
        danach(unvollstaendig ? Speicherausgang::Unvollstaendig : Speicherausgang::Gespeichert, std::move(ablage));
    };
    if (!webseite || gespeichert.wert != album::Speicherergebnis::Gespeichert)
        return abschluss(std::move(gespeichert));
    auto medien = std::make_shared<webexport::Exportzustand>();
    medien->Bildwandler = std::make_shared<webexport::Webbildwandler>();
    schreibeWebseite(*webseite, slot, medien,
                     [medien, gespeichert = std::move(gespeichert), abschluss = std::move(abschluss)](album::Speicherergebnis ende) mutable {
                         album::ZeigeMeldungen(medien->NimmNachrichten());
                         gespeichert.wert = ende;
                         abschluss(std::move(gespeichert));
                     });
}

void speichere(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
               bool sammeln, Speicherende danach)
{
    auto& k = kern();
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenStatus.size())
        return danach(Speicherausgang::Fehlgeschlagen, {});
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos == 0)
        return danach(Speicherausgang::Unveraendert, {});
    const bool ohneDatei = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Dateiname.empty();
    const bool geaendert = k.SeitenStatus[static_cast<size_t>(slot)].Geaendert != 0;
    if (!ohneDatei && !geaendert && !unter)
        return danach(Speicherausgang::Unveraendert, {});

    const album::Antwort antwort =
        fragen ? album::ZeigeMeldung(Speicherfrage(titel, ohneDatei, k.AlbumDaten.Albumdatei.empty()), album::Stil::JaNeinAbbrechen | album::Stil::Ausrufezeichen, haupttitel)
               : album::Antwort::Ja;
    if (antwort == album::Antwort::Abbrechen)
        return danach(Speicherausgang::Abgebrochen, {});
    if (antwort == album::Antwort::Nein && ohneDatei) {
        NimmSeiteAusListe(slot);
        k.AlbumDaten.Geaendert = album::kWahr;
        album::haken().AktualisiereAlbumExplorer();
        return danach(Speicherausgang::Entfernt, {});
    }
    if (antwort != album::Antwort::Ja)
        return danach(Speicherausgang::NichtGespeichert, {});

    // An album never saved is saved first, and this page with it.
    if (k.AlbumDaten.Albumdatei.empty()) {
        SpeichereAlbum(false, [slot, unter, danach = std::move(danach)](album::Speicherergebnis ergebnis) {
            if (const auto nein = ungeschrieben(ergebnis))
                return danach(*nein, {});
            if (unter)
                benenneNachDatei(slot);
            album::haken().AktualisiereAlbumExplorer();
            danach(Speicherausgang::Gespeichert, {});
        });
        return;
    }
    // The page's media are copied into the album's folder beside the window's thread before its
    // file is written.
    const album::tSeite* seite = album::SeiteImSlot(slot);
    if (!seite)
        return schreibeSeite(slot, titel, unter, {}, sammeln, std::move(danach));
    // The copies and the page file are one work: a start after the program was killed between
    // them removes the copies no page names (unless the album's save, which this page's is part
    // of, names them already).
    std::shared_ptr<platform::Anlagebuch> journal = album::BeginneSpeicherjournalWennNoetig(k.AlbumDaten.Albumpfad);
    danach = [journal, danach = std::move(danach)](Speicherausgang ausgang, album::Seitenablage ablage) mutable {
        journal.reset();
        danach(ausgang, std::move(ablage));
    };
    auto sitzung = std::make_shared<album::Ablagesitzung>();
    album::LegeVorausAb({seite}, [sitzung, slot, titel, unter, sammeln, danach = std::move(danach)](bool fertig) mutable {
        // The user stopped the copies: nothing is written, the page stays as it was.
        if (!fertig)
            return danach(Speicherausgang::Abgebrochen, {});
        // Placed ahead: the page's paths take their copies at once.
        album::LegeSeitenmedienAb([slot] { return album::SeiteImSlot(slot); },
                                  [sitzung, slot, titel, unter, sammeln, danach = std::move(danach)](album::Seitenablage ablage) mutable {
                                      if (ablage.abgebrochen)
                                          return danach(Speicherausgang::Abgebrochen, {});
                                      schreibeSeite(slot, titel, unter, std::move(ablage), sammeln, std::move(danach));
                                  });
    });
}

}  // namespace

void SpeichereSeite(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
                    std::function<void(Speicherausgang)> danach)
{
    speichere(slot, titel, haupttitel, fragen, unter, false,
              [danach = std::move(danach)](Speicherausgang ausgang, album::Seitenablage) { danach(ausgang); });
}

void SpeicherDieseForm(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
                       std::function<void(Speicherausgang, album::Seitenablage)> danach)
{
    speichere(slot, titel, haupttitel, fragen, unter, true, std::move(danach));
}

}  // namespace seitenfenster
