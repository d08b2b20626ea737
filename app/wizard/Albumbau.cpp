#include "app/wizard/Albumbau.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "album/Albumkopie.h"
#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "app/wizard/Assistentdaten.h"
#include "export/Spezialseitenwahl.h"
#include "options/vorlagen/Vorlageladen.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "platform/Fensterpost.h"

namespace assistent {

using album::kern;
using album::Text;

namespace {

bool abbruch()
{
    kern().AlbumDaten.Geaendert = album::kWahr;
    album::ZeigeMeldung(Text("Das Album konnte nicht vollständig erstellt werden und ist noch nicht gespeichert.",
                             "The album could not be completed and has not been saved."),
                        album::Stil::Stopp, Text("Fehler", "Error"));
    return false;
}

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

// The building under way: what its steps share, from the first to the last.
struct Bau {
    Uebergabe daten;
    Schritte schritte;
    webexport::Generatordienste generator;
    std::function<void(bool)> danach;
    // Pictures that could not be copied into the album's folder, or were refused for it, are
    // named once, after all pages.
    std::vector<album::Draussen> draussen;
};
using Baustelle = std::shared_ptr<Bau>;

// The building ends: `danach` hears whether the album is whole.
void ende(const Baustelle& bau, bool fertig)
{
    const auto danach = std::move(bau->danach);
    if (danach)
        danach(fertig);
}

// The next step goes on from the window's thread's event loop.
void weiter(Baustelle bau, void (*schritt)(const Baustelle&, size_t), size_t i = 0)
{
    platform::PosteAnFenster([bau = std::move(bau), schritt, i] { schritt(bau, i); });
}

// One wizard page: made from the page template, its pictures inserted, placed into the album's
// folder as a page save places them (what stays outside goes to `draussen`), written and closed.
bool baueSeite(const tWizzardSeite& wseite, const std::string& rahmen, Schritte& schritte,
               std::vector<album::Draussen>& draussen)
{
    auto& k = kern();
    const int16_t slot = album::haken().NeueSeite(wseite.Name);
    if (slot < 1)
        return false;
    std::vector<std::string> pfade;
    for (size_t j = 1; j < wseite.Bilder.size(); ++j)
        pfade.push_back(wseite.Bilder[j].Bilddatei);
    if (!pfade.empty()) {
        const auto fenster = album::FensterHolen(slot);
        album::tSeite* seite = album::SeiteImSlot(slot);
        if (!fenster || !seite)
            return false;
        // The insertion gives every picture the page's frame setting.
        seite->Navigation.Rahmen() = rahmen;
        const size_t bilder = pfade.size();
        size_t nr = 0;
        // Every picture the insertion takes over counts as a step.
        const auto zaehle = [&] {
            ++nr;
            schritte.weiter(wseite.Name + ": " + Text("Bild ", "picture ") + std::to_string(nr) + Text(" von ", " of ")
                            + std::to_string(bilder));
        };
        if (!fenster->FuegeBilderEin(std::move(pfade), 40, 120, zaehle))
            return false;
    }
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos < 1)
        return false;
    auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
    eintrag.Dateiname = eintrag.Seitenname + ".apg";
    eintrag.Ordner = k.AlbumDaten.Albumpfad;
    schritte.weiter(Text("Seite wird gespeichert: ", "Saving page: ") + wseite.Name);
    // The album must not depend on the card the photos came from, nor the picture index made from
    // these pages link to it.
    album::tSeite* seite = album::SeiteImSlot(slot);
    if (!seite)
        return false;
    auto ablage = album::LegeSeitenmedienAb(*seite);
    // The user stopped the copies: the album is not built further.
    if (ablage.abgebrochen)
        return false;
    if (!ablage.draussen.empty() || !ablage.abgelehnt.empty())
        draussen.push_back({wseite.Name, std::move(ablage.draussen), std::move(ablage.abgelehnt)});
    if (!album::Melde(album::SpeichereDatei(eintrag.Ordner + eintrag.Dateiname, slot)))
        return false;
    schliesse(slot);
    return true;
}

int anzahlSchritte(const Uebergabe& daten)
{
    int anzahl = 2;  // the special pages, the album file
    // A page's picture list holds its placeholder besides the pictures: one step for the page.
    for (size_t i = 1; i < daten.WizzardSeiten.size(); ++i)
        anzahl += static_cast<int>(daten.WizzardSeiten[i].Bilder.size());
    return anzahl;
}

void baueSpezialseiten(const Baustelle& bau, size_t);
void speichereAlbum(const Baustelle& bau, size_t);

// Page `i` of the wizard, then the next one; after the last, the special pages.
void baueSeiten(const Baustelle& bau, size_t i)
{
    if (i >= bau->daten.WizzardSeiten.size()) {
        bau->schritte.weiter(Text("Die Spezialseiten werden erstellt ...", "Making the special pages ..."));
        weiter(bau, baueSpezialseiten);
        return;
    }
    if (!baueSeite(bau->daten.WizzardSeiten[i], bau->daten.WizzardRahmen, bau->schritte, bau->draussen)) {
        ende(bau, abbruch());
        return;
    }
    weiter(bau, baueSeiten, i + 1);
}

void baueSpezialseiten(const Baustelle& bau, size_t)
{
    auto& k = kern();
    webexport::ErzeugeSpezialseiten(webexport::Spezialseitenwahl{}, bau->generator);
    album::ZeigeMeldungen(bau->generator.NimmNachrichten());

    for (size_t slot = 1; slot < k.SeitenFenster.size(); ++slot) {
        const auto s = static_cast<int16_t>(slot);
        auto fenster = k.SeitenStatus[slot].Frei == 0 ? album::FensterHolen(s) : nullptr;
        if (!fenster)
            continue;
        if (seitenfenster::VorlageVonTitel(fenster->Titel()) == seitenfenster::Vorlagenart::Keine) {
            fenster->Aktiviere();
            auto gesichert = fenster->SpeicherDieseForm(false, true);
            if (gesichert.ergebnis != album::Speicherergebnis::Gespeichert) {
                ende(bau, abbruch());
                return;
            }
            if (!gesichert.draussen.empty() || !gesichert.abgelehnt.empty())
                bau->draussen.push_back({fenster->Titel(), std::move(gesichert.draussen), std::move(gesichert.abgelehnt)});
        }
        schliesse(s);
    }
    if (!bau->draussen.empty())
        album::ZeigeMeldung(album::DraussenNachricht(bau->draussen));
    bau->schritte.weiter(Text("Das Album wird gespeichert ...", "Saving the album ..."));
    weiter(bau, speichereAlbum);
}

void speichereAlbum(const Baustelle& bau, size_t)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    if (album.Albumdatei.empty())
        album.Albumdatei = album.Albumname + ".apr";
    const std::string pfad = album.Albumpfad + album.Albumdatei;
    if (!album::Melde(album::SpeichereDatei(pfad, 0))) {
        ende(bau, abbruch());
        return;
    }
    k.ProgrammOptionen.AlbumOrdner = album.Albumpfad;
    seitenfenster::AlbumGespeichert(pfad);
    // Saved, but not all it shows lies in its folder yet: closing asks, and saving tries again.
    if (std::any_of(bau->draussen.begin(), bau->draussen.end(), [](const album::Draussen& d) { return !d.dateien.empty(); }))
        album.Geaendert = album::kWahr;
    // The new album shows itself: its first page open, its node chosen in the album explorer.
    if (album.Seitenanzahl >= 1 && album::Melde(album::SeiteLaden(1, "", false, album::FrageNachMeldungen)) > 0)
        album::haken().WaehleExplorerKnoten(2);
    ende(bau, true);
}

}  // namespace

void BaueAlbum(const Uebergabe& daten, Baufortschritt fortschritt, webexport::Generatordienste generator,
               std::function<void(bool fertig)> danach)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    const int anzahl = anzahlSchritte(daten);
    if (fortschritt)
        fortschritt(Text("Das Design wird geladen ...", "Loading the design ..."), 0, anzahl);
    auto bau = std::make_shared<Bau>(Bau{daten, Schritte(std::move(fortschritt), anzahl), std::move(generator),
                                         std::move(danach), {}});
    if (album.Albumdatei.empty())
        album.Albumdatei = album.Albumname + ".apr";
    if (!album.Albumpfad.empty() && album.Albumpfad.back() != '/')
        album.Albumpfad += '/';
    // Without a design of the catalogue the album keeps its standard template; a template that
    // cannot be read is reported here and changes nothing.
    const std::string& design = k.ProgrammOptionen.AssistentVorlage;
    if (album::Existiert(design, true))
        (void)album::Melde(vorlagen::LadeAlbumvorlage(design));
    weiter(bau, baueSeiten, 1);
}

}  // namespace assistent
