#include "app/wizard/Albumbau.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "album/Albumkopie.h"
#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "album/Speicherjournal.h"
#include "app/wizard/Assistentdaten.h"
#include "app/wizard/Bauruecknahme.h"
#include "export/Spezialseitenwahl.h"
#include "options/vorlagen/Vorlageladen.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "platform/Anlagebuch.h"
#include "platform/Dateien.h"
#include "platform/Fensterpost.h"

namespace assistent {

using album::kern;
using album::Text;

namespace {

void schliesse(int16_t slot)
{
    auto& status = kern().SeitenStatus;
    if (static_cast<size_t>(slot) < status.size())
        status[static_cast<size_t>(slot)].Geaendert = album::kFalsch;
    if (auto fenster = album::FensterHolen(slot))
        fenster->Schliesse(true);
}

// Counts the building's steps and reports them.
class Schritte {
public:
    Schritte(Baufortschritt melde, int anzahl) : mMelde(std::move(melde)), mAnzahl(anzahl) {}
    void weiter(const std::string& text)
    {
        ++mGetan;
        if (mMelde)
            mMelde(text, mGetan, mAnzahl);
    }

private:
    Baufortschritt mMelde;
    int mAnzahl;
    int mGetan = 0;
};

// The building under way: it waits for each page's pictures, which are read beside the window.
struct Bau {
    Bau(const Uebergabe& d, Baufortschritt fortschritt, int anzahl, webexport::Generatordienste g,
        std::function<void(bool)> f)
        : daten(d), schritte(std::move(fortschritt), anzahl), generator(std::move(g)), fertig(std::move(f))
    {
    }
    Uebergabe daten;
    Schritte schritte;
    webexport::Generatordienste generator;
    std::function<void(bool)> fertig;
    // Pictures that could not be copied into the album's folder, or were refused for it, are
    // named once, after all pages.
    std::vector<album::Draussen> draussen;
    // Why the building failed, where a step said it: told with the failure, in one message.
    std::optional<album::Nachricht> grund;
    std::string ordner;  // the album's
    size_t seite = 1;
    // What the building writes is new until the album file names it: a start after the program was
    // killed on the way removes the half album.
    std::unique_ptr<platform::Anlagebuch> journal;
};

// The rest of a wizard page once its pictures are in: placed into the album's folder as a page
// save places them (what stays outside goes to the building's `draussen`), written and closed;
// `weiter` runs with whether it was.
void schliesseSeiteAb(const std::shared_ptr<Bau>& bau, int16_t slot, const std::function<void(bool)>& weiter)
{
    auto& k = kern();
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos < 1)
        return weiter(false);
    auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
    eintrag.Dateiname = eintrag.Seitenname + ".apg";
    eintrag.Ordner = k.AlbumDaten.Albumpfad;
    const std::string name = bau->daten.WizzardSeiten[bau->seite].Name;
    bau->schritte.weiter(Text("Seite wird gespeichert: ", "Saving page: ") + name);
    // The album must not depend on the card the photos came from, nor the picture index made from
    // these pages link to it.
    if (!album::SeiteImSlot(slot))
        return weiter(false);
    album::LegeSeitenmedienAb([slot] { return album::SeiteImSlot(slot); }, [bau, slot, name, weiter](album::Seitenablage ablage) {
        // The user stopped the copies: the album is not built further.
        if (ablage.abgebrochen)
            return weiter(false);
        if (!ablage.draussen.empty() || !ablage.abgelehnt.empty())
            bau->draussen.push_back({name, std::move(ablage.draussen), std::move(ablage.abgelehnt)});
        const int16_t jetzt = album::SucheSeite(slot, "");
        if (jetzt < 1)
            return weiter(false);
        const auto& e = kern().AlbumDaten.Seitenliste[static_cast<size_t>(jetzt)];
        if (auto geschrieben = album::SpeichereDatei(e.Ordner + e.Dateiname, slot); !geschrieben) {
            bau->grund = geschrieben.grund();
            return weiter(false);
        }
        schliesse(slot);
        weiter(true);
    });
}

// One wizard page: made from the page template and its pictures inserted; `weiter` runs with
// whether the page was made, written and closed.
void baueSeite(const std::shared_ptr<Bau>& bau, const std::function<void(bool)>& weiter)
{
    const tWizzardSeite& wseite = bau->daten.WizzardSeiten[bau->seite];
    const int16_t slot = album::haken().NeueSeite(wseite.Name);
    if (slot < 1) {
        weiter(false);
        return;
    }
    std::vector<std::string> pfade;
    for (size_t j = 1; j < wseite.Bilder.size(); ++j)
        pfade.push_back(wseite.Bilder[j].Bilddatei);
    const auto abschluss = [bau, slot, weiter] { schliesseSeiteAb(bau, slot, weiter); };
    if (pfade.empty()) {
        abschluss();
        return;
    }
    const auto fenster = album::FensterHolen(slot);
    album::tSeite* seite = album::SeiteImSlot(slot);
    if (!fenster || !seite) {
        weiter(false);
        return;
    }
    // The insertion gives every picture the page's frame setting.
    seite->Navigation.Rahmen() = bau->daten.WizzardRahmen;
    // Every picture the insertion takes over counts as a step.
    const auto zaehle = [bau, name = wseite.Name, bilder = pfade.size(), nr = std::make_shared<size_t>(0)] {
        ++*nr;
        bau->schritte.weiter(name + ": " + Text("Bild ", "picture ") + std::to_string(*nr) + Text(" von ", " of ") +
                             std::to_string(bilder));
    };
    // A page that got fewer pictures than chosen is not the page the user asked for: the album is not
    // built further, as when its copies were stopped (the insertion named what it left out).
    const auto eingefuegt = [bau, abschluss, weiter, gewaehlt = pfade.size()](size_t platziert,
                                                                          std::optional<album::Nachricht> ausgelassen) {
        if (platziert < gewaehlt) {
            bau->grund = std::move(ausgelassen);
            return weiter(false);
        }
        if (ausgelassen)
            album::ZeigeMeldung(*ausgelassen);
        abschluss();
    };
    if (!fenster->FuegeBilderEin(std::move(pfade), 40, 120, zaehle, eingefuegt))
        weiter(false);
}

// The album file, once every page is saved; whether it was written.
bool speichereAlbum(Bau& bau)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    auto& draussen = bau.draussen;
    if (!draussen.empty())
        album::ZeigeMeldung(album::DraussenNachricht(draussen));

    if (album.Albumdatei.empty())
        album.Albumdatei = album.Albumname + ".apr";
    const std::string pfad = album.Albumpfad + album.Albumdatei;
    bau.schritte.weiter(Text("Das Album wird gespeichert ...", "Saving the album ..."));
    if (!album::Melde(album::SpeichereDatei(pfad, 0)))
        return false;
    k.ProgrammOptionen.AlbumOrdner = album.Albumpfad;
    seitenfenster::AlbumGespeichert(pfad);
    // Saved, but not all it shows lies in its folder yet: closing asks, and saving tries again.
    if (std::any_of(draussen.begin(), draussen.end(), [](const album::Draussen& d) { return !d.dateien.empty(); }))
        album.Geaendert = album::kWahr;
    // The new album shows itself: its first page open, its node chosen in the album explorer.
    if (album.Seitenanzahl >= 1 && album::Melde(album::SeiteLaden(1, "", false, album::FrageNachMeldungen)) > 0)
        album::haken().WaehleExplorerKnoten(2);
    return true;
}

// The pages open in windows from slot `slot` on saved and closed, one after another, then the
// album file; `fertig` runs with whether the album was built.
void speichereSeitenAb(const std::shared_ptr<Bau>& bau, size_t slot, std::function<void(bool)> fertig)
{
    auto& k = kern();
    for (; slot < k.SeitenFenster.size(); ++slot) {
        const auto s = static_cast<int16_t>(slot);
        auto fenster = k.SeitenStatus[slot].Frei == 0 ? album::FensterHolen(s) : nullptr;
        if (!fenster)
            continue;
        if (seitenfenster::VorlageVonTitel(fenster->Titel()) == seitenfenster::Vorlagenart::Keine) {
            fenster->Aktiviere();
            fenster->SpeicherDieseForm(false, true, [bau, slot, titel = fenster->Titel(), fertig](album::Seitensicherung gesichert) {
                if (gesichert.ergebnis != album::Speicherergebnis::Gespeichert)
                    return fertig(false);
                if (!gesichert.draussen.empty() || !gesichert.abgelehnt.empty())
                    bau->draussen.push_back({titel, std::move(gesichert.draussen), std::move(gesichert.abgelehnt)});
                schliesse(static_cast<int16_t>(slot));
                speichereSeitenAb(bau, slot + 1, fertig);
            });
            return;
        }
        schliesse(s);
    }
    fertig(speichereAlbum(*bau));
}

// The special pages, their saves and the album file, once every wizard page is built; `fertig`
// runs with whether the album was built.
void vollende(const std::shared_ptr<Bau>& bau, std::function<void(bool)> fertig)
{
    bau->schritte.weiter(Text("Die Spezialseiten werden erstellt ...", "Making the special pages ..."));
    // The picture index's thumbnails are made beside the window; the rest follows once they are.
    webexport::ErzeugeSpezialseiten(webexport::Spezialseitenwahl{}, bau->generator, webexport::Generatoraufrufe(),
                                    [bau, fertig = std::move(fertig)] {
                                        album::ZeigeMeldungen(bau->generator.NimmNachrichten());
                                        speichereSeitenAb(bau, 1, fertig);
                                    });
}

// The building failed: the half album goes, as the start after a program killed on the way takes
// it back. Nothing of it is the user's: a new album takes its place without a question, and what
// the building made in the album's folder (copies, page files, the folders it made) is removed
// beside the window, as its journal proves it made it. Then the user is told, in one message, why
// and what stayed; the journal of what stayed is left for the next start.
void scheitere(const std::shared_ptr<Bau>& bau)
{
    auto& k = kern();
    k.AlbumDaten.Geaendert = album::kFalsch;
    for (auto& status : k.SeitenStatus)
        status.Geaendert = album::kFalsch;
    album::AlbumNeu([](std::function<void(album::Speicherergebnis)> danach) { danach(album::Speicherergebnis::Abgebrochen); },
                    [](album::Ergebnis<bool> neu) { album::ZeigeMeldungen(neu.nachrichten); });
    const std::string journal = bau->journal && bau->journal->Offen() ? bau->journal->Journal() : std::string();
    auto ruecknahme = std::make_shared<Ruecknahme>();
    album::Nebenher(
        Text("Was für das Album angelegt wurde, wird entfernt ...", "Removing what was made for the album ..."),
        [journal, ruecknahme](album::Fortgang&) { *ruecknahme = NimmBauZurueck(journal); },
        [bau, ruecknahme, ordner = bau->ordner](album::Ausgang ausgang) {
            // Stopped on the way (the program ends), or something stayed: the journal stays for
            // the next start, which finishes the clean-up.
            const bool vollendet = ausgang.vollendet;
            if (bau->journal && (!vollendet || !ruecknahme->geblieben.empty()))
                bau->journal->Hinterlasse();
            bau->journal.reset();
            album::ZeigeMeldung(Scheitermeldung(bau->grund, vollendet ? std::optional(*ruecknahme) : std::nullopt, ordner));
            if (bau->fertig)
                bau->fertig(false);
        });
}

// Builds the wizard pages from `bau->seite` on, one after another, then the rest.
void baueWeiter(const std::shared_ptr<Bau>& bau)
{
    if (bau->seite >= bau->daten.WizzardSeiten.size()) {
        vollende(bau, [bau](bool gebaut) {
            if (!gebaut)
                return scheitere(bau);
            bau->journal.reset();
            if (bau->fertig)
                bau->fertig(true);
        });
        return;
    }
    baueSeite(bau, [bau](bool gemacht) {
        if (!gemacht)
            return scheitere(bau);
        ++bau->seite;
        baueWeiter(bau);
    });
}

// Begins the building's journal and makes the album's folder `ordner` with the folders above it
// that are missing (the pictures folder and "Brisora" of a new user): the journal's folder is the
// topmost of them, named before it is made, so every folder the building makes lies in it and is
// recorded as it is made (`platform::LegeOrdnerAn`). A start after the program was killed removes
// those still empty, never a folder that was there before. Whether the album's folder is there.
bool legeOrdnerAn(Bau& bau, const std::string& ordner, const std::string& albumdatei)
{
    namespace fs = std::filesystem;
    fs::path p = fs::path(ordner).lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    std::vector<fs::path> fehlend;  // the album's folder and those missing above it, the topmost last
    std::error_code fehler;
    for (; !p.empty() && !fs::exists(p, fehler); p = p.parent_path()) {
        fehlend.push_back(p);
        if (p == p.parent_path())
            break;
    }
    bau.journal = album::BeginneSpeicherjournal(fehlend.empty() ? ordner : fehlend.back().string(), albumdatei);
    for (auto neu = fehlend.rbegin(); neu != fehlend.rend(); ++neu) {
        if (neu != fehlend.rbegin()) {
            if (platform::LegeOrdnerAn(neu->string()))
                return false;
        } else if (fs::create_directory(*neu, fehler) && bau.journal) {
            bau.journal->OrdnerIstNeu();
        } else if (fehler) {
            return false;
        }
    }
    return album::Existfolder(ordner);
}

int anzahlSchritte(const Uebergabe& daten)
{
    int anzahl = 2;  // the special pages, the album file
    // A page's picture list holds its placeholder besides the pictures: one step for the page.
    for (size_t i = 1; i < daten.WizzardSeiten.size(); ++i)
        anzahl += static_cast<int>(daten.WizzardSeiten[i].Bilder.size());
    return anzahl;
}

}  // namespace

void BaueAlbum(const Uebergabe& daten, const Baufortschritt& fortschritt, webexport::Generatordienste generator,
               std::function<void(bool)> fertig)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    const int anzahl = anzahlSchritte(daten);
    if (fortschritt)
        fortschritt(Text("Das Design wird geladen ...", "Loading the design ..."), 0, anzahl);
    if (album.Albumdatei.empty())
        album.Albumdatei = album.Albumname + ".apr";
    if (!album.Albumpfad.empty() && album.Albumpfad.back() != '/')
        album.Albumpfad += '/';
    // Without a design of the catalogue the album keeps its standard template; a template that
    // cannot be read is reported here and changes nothing.
    const std::string& design = k.ProgrammOptionen.AssistentVorlage;
    if (album::Existiert(design, true))
        (void)album::Melde(vorlagen::LadeAlbumvorlage(design));
    // What the building writes is new until the album file names it: a start after the program
    // was killed on the way removes the half album, and the folders it made for it.
    auto bau = std::make_shared<Bau>(daten, fortschritt, anzahl, std::move(generator), std::move(fertig));
    bau->ordner = album.Albumpfad;
    if (!legeOrdnerAn(*bau, album.Albumpfad, album.Albumpfad + album.Albumdatei)) {
        platform::PosteAnFenster([bau] { scheitere(bau); });
        return;
    }
    // The pages follow from the event loop, which first shows the design's step.
    platform::PosteAnFenster([bau] { baueWeiter(bau); });
}

}  // namespace assistent
