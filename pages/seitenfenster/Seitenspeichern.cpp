#include "pages/seitenfenster/Seitenspeichern.h"

#include <algorithm>
#include <atomic>
#include <memory>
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
#include "pages/seitenfenster/Albumbefehle.h"
#include "export/Exportzustand.h"
#include "export/SeitenHtml.h"
#include "export/Webbildwandler.h"
#include "platform/Fensterpost.h"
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

// After a save under a chosen name: the page takes the file's name, unless that name is another
// page's.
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

// The web page of the page open in `slot` (its order list checked first), as the album is now.
bool schreibeWebseite(const std::string& ziel, int16_t slot, webexport::Exportzustand& medien)
{
    const auto quelle = webexport::OffenesAlbum();
    const album::tSeite* offen = quelle.OffeneSeite(slot);
    if (!offen) {
        medien.Nachrichten.push_back(
            album::Schreibfehler(ziel, album::Text("Die Seite ist nicht geöffnet.", "The page is not open.")));
        return false;
    }
    album::PruefeReihenfolge(static_cast<int32_t>(slot));
    medien.Album = webexport::ExportalbumAus(quelle);
    // A copy: the page as it was when the save began, whatever the writer does to the page table.
    const album::tSeite seite = *offen;
    const int16_t pos = album::SucheSeite(slot, "");
    // The page's pictures are read whole, away from the window's thread.
    bool geschrieben = false;
    (void)album::Nebenher(album::Text("Die Webseite wird geschrieben ...", "Writing the web page ..."),
                          [&](album::Fortgang&) { geschrieben = webexport::SchreibeEinzelseiteHtml(ziel, seite, pos, quelle, medien); });
    return geschrieben;
}

// The page's own file, or its web page when the user chose an HTML name.
bool schreibeSeite(const std::string& ziel, int16_t slot, webexport::Exportzustand& medien)
{
    const std::string endung = platform::Endung(ziel);
    if (endung == ".htm" || endung == "html")
        return schreibeWebseite(ziel, slot, medien);
    return album::Melde(album::SpeichereDatei(ziel, slot));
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

// The page file written (`album::SpeichereSeite`) once the page's media are placed, and what
// follows: the page's name after a file chosen, the explorer, the page still modified while files
// stayed outside. The files that stayed outside go to `sammeln` when given, else a message names them.
Speicherausgang schreibeSeite(int16_t slot, const std::string& titel, bool unter, album::Seitenablage ablage,
                              album::Seitenablage* sammeln)
{
    auto& k = kern();
    // A web page written instead of the page file.
    webexport::Exportzustand medien;
    medien.Album = webexport::ExportalbumAus(webexport::OffenesAlbum());
    medien.Bildwandler = std::make_shared<webexport::Webbildwandler>();
    const auto schreibe = [&medien](const std::string& ziel, int16_t s) {
        const bool geschrieben = schreibeSeite(ziel, s, medien);
        album::ZeigeMeldungen(medien.NimmNachrichten());
        return geschrieben;
    };
    const auto gespeichert = album::SpeichereSeite(slot, unter, schreibe);
    album::ZeigeMeldungen(gespeichert.nachrichten);
    switch (gespeichert.wert) {
    case album::Speicherergebnis::Gespeichert:
        break;
    case album::Speicherergebnis::Abgebrochen:
        return Speicherausgang::Abgebrochen;
    case album::Speicherergebnis::Fehlgeschlagen:
        return Speicherausgang::Fehlgeschlagen;
    }
    if (unter)
        benenneNachDatei(slot);
    album::haken().AktualisiereAlbumExplorer();
    const bool unvollstaendig = !ablage.draussen.empty();
    if (unvollstaendig) {
        // Written, but not as the album keeps its pages: the next save tries the copies again.
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        k.AlbumDaten.Geaendert = album::kWahr;
    }
    if (sammeln) {
        sammeln->draussen.insert(sammeln->draussen.end(), ablage.draussen.begin(), ablage.draussen.end());
        sammeln->abgelehnt.insert(sammeln->abgelehnt.end(), ablage.abgelehnt.begin(), ablage.abgelehnt.end());
    } else if (unvollstaendig || !ablage.abgelehnt.empty()) {
        album::ZeigeMeldung(album::DraussenNachricht({{titel, std::move(ablage.draussen), std::move(ablage.abgelehnt)}}));
    }
    return unvollstaendig ? Speicherausgang::Unvollstaendig : Speicherausgang::Gespeichert;
}

void speichere(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
               album::Seitenablage* sammeln, std::function<void(Speicherausgang)> danach)
{
    auto& k = kern();
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenStatus.size())
        return danach(Speicherausgang::Fehlgeschlagen);
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos == 0)
        return danach(Speicherausgang::Unveraendert);
    const bool ohneDatei = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Dateiname.empty();
    const bool geaendert = k.SeitenStatus[static_cast<size_t>(slot)].Geaendert != 0;
    if (!ohneDatei && !geaendert && !unter)
        return danach(Speicherausgang::Unveraendert);

    const album::Antwort antwort =
        fragen ? album::ZeigeMeldung(Speicherfrage(titel, ohneDatei, k.AlbumDaten.Albumdatei.empty()), album::Stil::JaNeinAbbrechen | album::Stil::Ausrufezeichen, haupttitel)
               : album::Antwort::Ja;
    if (antwort == album::Antwort::Abbrechen)
        return danach(Speicherausgang::Abgebrochen);
    if (antwort == album::Antwort::Nein && ohneDatei) {
        NimmSeiteAusListe(slot);
        k.AlbumDaten.Geaendert = album::kWahr;
        album::haken().AktualisiereAlbumExplorer();
        return danach(Speicherausgang::Entfernt);
    }
    if (antwort != album::Antwort::Ja)
        return danach(Speicherausgang::NichtGespeichert);

    // An album never saved is saved first, and this page with it.
    if (k.AlbumDaten.Albumdatei.empty()) {
        SpeichereAlbum(false, [slot, unter, danach = std::move(danach)](album::Speicherergebnis ergebnis) {
            switch (ergebnis) {
            case album::Speicherergebnis::Gespeichert:
                break;
            case album::Speicherergebnis::Abgebrochen:
                return danach(Speicherausgang::Abgebrochen);
            case album::Speicherergebnis::Fehlgeschlagen:
                return danach(Speicherausgang::Fehlgeschlagen);
            }
            if (unter)
                benenneNachDatei(slot);
            album::haken().AktualisiereAlbumExplorer();
            danach(Speicherausgang::Gespeichert);
        });
        return;
    }
    // The page's media are copied into the album's folder beside the window's thread before its
    // file is written.
    const album::tSeite* seite = album::SeiteImSlot(slot);
    if (!seite)
        return danach(schreibeSeite(slot, titel, unter, {}, sammeln));
    auto sitzung = std::make_shared<album::Ablagesitzung>();
    album::LegeVorausAb({seite}, [sitzung, slot, titel, unter, sammeln, danach = std::move(danach)](bool fertig) {
        // The user stopped the copies: nothing is written, the page stays as it was.
        if (!fertig)
            return danach(Speicherausgang::Abgebrochen);
        album::Seitenablage ablage;
        if (album::tSeite* s = album::SeiteImSlot(slot))
            ablage = album::LegeSeitenmedienAb(*s);
        danach(schreibeSeite(slot, titel, unter, std::move(ablage), sammeln));
    });
}

}  // namespace

void SpeichereSeite(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen, bool unter,
                    std::function<void(Speicherausgang)> danach)
{
    speichere(slot, titel, haupttitel, fragen, unter, nullptr, std::move(danach));
}

Speicherausgang SpeicherDieseForm(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen,
                                  bool unter, album::Seitenablage* ablage)
{
    struct Ende {
        Speicherausgang ausgang = Speicherausgang::Fehlgeschlagen;
        std::atomic<bool> da{false};
    };
    const auto ende = std::make_shared<Ende>();
    speichere(slot, titel, haupttitel, fragen, unter, ablage, [ende](Speicherausgang ausgang) {
        ende->ausgang = ausgang;
        ende->da = true;
    });
    platform::WarteImFenster([&] { return ende->da.load(); });
    return ende->ausgang;
}

}  // namespace seitenfenster
