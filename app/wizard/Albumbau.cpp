#include "app/wizard/Albumbau.h"

#include <string>
#include <vector>

#include <QGuiApplication>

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
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "platform/Ereignisse.h"

namespace assistent {

using album::kern;
using album::Text;

namespace {

struct Sanduhr {
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

bool abbruch()
{
    kern().AlbumDaten.Geaendert = album::kWahr;
    album::ZeigeMeldung(Text("Das Album konnte nicht vollständig erstellt werden und ist noch nicht gespeichert.",
                             "The album could not be completed and has not been saved."),
                        16, Text("Fehler", "Error"));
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

// One wizard page: made from the page template, its pictures inserted, written and closed.
bool baueSeite(const tWizzardSeite& wseite, const std::string& rahmen)
{
    auto& k = kern();
    const int16_t slot = album::haken().NeueSeite(wseite.Name);
    if (slot < 1)
        return false;
    std::vector<std::string> pfade;
    for (size_t j = 1; j < wseite.Bilder.size(); ++j)
        pfade.push_back(wseite.Bilder[j].Bilddatei);
    if (!pfade.empty()) {
        auto* fenster = dynamic_cast<seiten::frmNotePad*>(album::FensterHolen(slot).get());
        album::tSeite* seite = album::SeiteImSlot(slot);
        if (!fenster || !seite)
            return false;
        // The insertion gives every picture the page's frame setting.
        seite->Navigation.Rahmen() = rahmen;
        fenster->BilderEinreihen(std::move(pfade), 40, 120);
        fenster->showMaximized();
        fenster->tmrBilderEinfuegen_Timer();
    }
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos < 1)
        return false;
    auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
    eintrag.Dateiname = eintrag.Seitenname + ".apg";
    eintrag.Ordner = k.AlbumDaten.Albumpfad;
    if (!album::SpeichereDatei(eintrag.Ordner + eintrag.Dateiname, slot))
        return false;
    schliesse(slot);
    return true;
}

}  // namespace

bool BaueAlbum()
{
    Sanduhr sanduhr;
    auto& k = kern();
    auto& album = k.AlbumDaten;
    const Uebergabe& daten = uebergabe();
    if (album.Albumdatei.empty())
        album.Albumdatei = album.Albumname + ".apr";
    if (!album.Albumpfad.empty() && album.Albumpfad.back() != '/')
        album.Albumpfad += '/';
    // Without a design of the catalogue the album keeps its standard template; a template that
    // cannot be read is reported by the loader and changes nothing.
    const std::string& design = k.ProgrammOptionen.AssistentVorlage;
    if (album::Existiert(design, true))
        (void)vorlagen::LadeAlbumvorlage(design);
    platform::DoEvents();

    for (size_t i = 1; i < daten.WizzardSeiten.size(); ++i)
        if (!baueSeite(daten.WizzardSeiten[i], daten.WizzardRahmen))
            return abbruch();

    platform::DoEvents();
    webexport::ErzeugeSpezialseiten(webexport::Spezialseitenwahl{});

    for (size_t slot = 1; slot < k.SeitenFenster.size(); ++slot) {
        const auto s = static_cast<int16_t>(slot);
        auto fenster = k.SeitenStatus[slot].Frei == 0 ? album::FensterHolen(s) : nullptr;
        if (!fenster)
            continue;
        if (seitenfenster::VorlageVonTitel(fenster->Titel()) == seitenfenster::Vorlagenart::Keine) {
            fenster->Aktiviere();
            if (fenster->SpeicherDieseForm(false, true) != album::Speicherergebnis::Gespeichert)
                return abbruch();
        }
        schliesse(s);
    }

    if (album.Albumdatei.empty())
        album.Albumdatei = album.Albumname + ".apr";
    const std::string pfad = album.Albumpfad + album.Albumdatei;
    if (!album::SpeichereDatei(pfad, 0))
        return abbruch();
    k.ProgrammOptionen.AlbumOrdner = album.Albumpfad;
    album::AlbumGespeichert(pfad);
    return true;
}

}  // namespace assistent
