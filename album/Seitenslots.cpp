/*
 * Ties a page's slot, its window and its page list entry together while the page opens and closes.
 * For a new page the slot is taken and its record filled first, then the factory makes the window,
 * and after that the page enters the list and is shown. When no window can be made, the slot is
 * handed straight back. The work is done on the shared state in `kern()`, whose slot tables must
 * stay equally long, because a slot checked against one of them indexes the others.
 */
#include "album/Seitenslots.h"

#include <exception>

#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitentabellen.h"
#include "platform/Pfade.h"

namespace album {

namespace {

bool inBenutzung(int16_t slot)
{
    const auto& k = kern();
    return slot >= 1 && static_cast<size_t>(slot) < k.SeitenStatus.size()
           && k.SeitenStatus[static_cast<size_t>(slot)].Frei == 0;
}

void zeigeFenster(ISeitenFenster& fenster, const std::string& seitenname)
{
    fenster.SetzeTitel(seitenname);
    fenster.NeuZeichnen();
    fenster.Aktiviere();
}

}  // namespace

std::shared_ptr<ISeitenFenster> FensterHolen(int16_t slot)
{
    if (!inBenutzung(slot))
        return nullptr;
    // An exception from the factory leaves the table entry empty and passes on to the caller;
    // `MacheFenster` turns it into a message instead.
    auto& fenster = kern().SeitenFenster[static_cast<size_t>(slot)];
    if (!fenster)
        fenster = haken().SeitenFensterFabrik(slot);
    return fenster;
}

Ergebnis<int16_t> NeueSeiteAusVorlage(const std::string& name)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    const int16_t slot = FreierSeitenIndex();
    k.SeitenDaten[static_cast<size_t>(slot)] = album.Seitenvorlage;
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = kWahr;  // never saved yet

    const bool frei = !name.empty() && platform::IstSichererName(name) && !SeitennameVergeben(album, name);
    const std::string seitenname = frei ? name : EindeutigerSeitenname(Text("Seite", "Page"));
    // Made before the list is touched: on failure `MacheFenster` has already given the slot back
    // and there is no entry to undo.
    auto gemacht = MacheFenster(slot);
    if (!gemacht.wert)
        return {0, std::move(gemacht.nachrichten)};
    auto& fenster = gemacht.wert;

    tSeitenEintrag eintrag;
    eintrag.Seitenname = seitenname;
    eintrag.Slot = slot;
    // Cuts entries beyond the count or adds a lacking placeholder, so that the new entry lands at
    // count + 1: with 3 pages the list is resized to 4 and the page becomes number 4.
    album.Seitenliste.resize(static_cast<size_t>(album.Seitenanzahl) + 1);
    album.Seitenliste.push_back(eintrag);
    album.Seitenanzahl = static_cast<int16_t>(album.Seitenanzahl + 1);
    // Kept as long as the page list, placeholder included, or the marks would not reach the new
    // page's position.
    if (!album.ExportAuslassen.empty())
        album.ExportAuslassen.resize(static_cast<size_t>(album.Seitenanzahl) + 1, kFalsch);
    if (album.Seitenanzahl > 1)
        album.Geaendert = kWahr;
    haken().AktualisiereAlbumExplorer();

    zeigeFenster(*fenster, seitenname);
    return {slot, {}};
}

Ergebnis<std::shared_ptr<ISeitenFenster>> MacheFenster(int16_t slot)
{
    // Stays empty when the factory returns nullptr; the message then ends without a description.
    std::string fehler;
    try {
        auto fenster = haken().SeitenFensterFabrik(slot);
        if (fenster) {
            kern().SeitenFenster[static_cast<size_t>(slot)] = fenster;
            return {fenster, {}};
        }
    } catch (const std::exception& e) {
        fehler = e.what();
    }
    haken().SchliesseStartfenster();
    GibSlotFrei(slot);
    return {nullptr,
            {{Text("Zu wenig Speicher um eine neue Seite zu laden!\rDetails: ", "Not enough memory to load the page!\rDetail: ")
                  + fehler,
              Stil::Stopp, Text("Speicher", "Memory")}}};
}

Erfolg OeffneFenster(int16_t slot, const std::string& seitenname)
{
    auto gemacht = MacheFenster(slot);
    // A failed `MacheFenster` carries exactly one message, so front() has something to take.
    if (!gemacht.wert)
        return gemacht.nachrichten.front();
    zeigeFenster(*gemacht.wert, seitenname);
    return {};
}

void GibSlotFrei(int16_t slot)
{
    auto& k = kern();
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenStatus.size())
        return;
    const auto s = static_cast<size_t>(slot);
    k.SeitenStatus[s].Frei = kWahr;
    k.SeitenStatus[s].Geaendert = kFalsch;
    k.SeitenStatus[s].AusDatei = false;
    k.SeitenDaten[s].Hintergrundbild.clear();
    // The window may be the caller; keep it alive until the caller returns.
    const auto fenster = std::move(k.SeitenFenster[s]);
    k.SeitenFenster[s].reset();
    auto& album = k.AlbumDaten;
    // Goes through the whole list, not just up to the count, so that no entry keeps a number the
    // next page may be given.
    for (size_t i = 1; i < album.Seitenliste.size(); ++i)
        if (album.Seitenliste[i].Slot == slot)
            album.Seitenliste[i].Slot = 0;
}

void SchliesseAlleSeiten()
{
    auto& k = kern();
    for (size_t s = 1; s < k.SeitenFenster.size(); ++s) {
        // The copied pointer keeps the window alive through its own closing, even if that empties
        // the table entry.
        if (const auto fenster = k.SeitenFenster[s])
            fenster->Schliesse(true);
    }
    // Index 0 remains as the placeholder, so the next page opened gets slot 1 again.
    k.SeitenFenster.assign(1, nullptr);
    k.SeitenStatus.assign(1, tSeitenStatus{});
    k.SeitenDaten.assign(1, tSeite{});
    for (auto& eintrag : k.AlbumDaten.Seitenliste)
        eintrag.Slot = 0;
}

bool AlbumUngespeichert()
{
    const auto& k = kern();
    if (k.AlbumDaten.Geaendert != 0)
        return true;
    const auto& album = k.AlbumDaten;
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        // A page that is not open has slot 0, which `inBenutzung` turns down before the status
        // table is read.
        const int16_t slot = album.Seitenliste[static_cast<size_t>(i)].Slot;
        if (inBenutzung(slot) && k.SeitenStatus[static_cast<size_t>(slot)].Geaendert != 0)
            return true;
    }
    return false;
}

}  // namespace album
