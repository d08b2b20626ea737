/*
 * Runs each picture order as a background job, kept in a map under its target path until a page
 * takes it or it is dropped. `Starte` fills a `Lauf` and launches its job, which writes only into
 * that `Lauf`. `Nimm` takes the entry out of the map and waits for it; `Verwirf` clears what
 * remains. The map itself has no lock, and the jobs never touch it.
 */
#include "export/Webbildvorlauf.h"

#include <algorithm>
#include <filesystem>

#include "platform/Fadenregel.h"

namespace webexport {

Webbildvorlauf::Webbildvorlauf(std::shared_ptr<IBildwandler> wandler, album::Versteckregel verstecke,
                               const std::atomic<bool>* halt)
    : mWandler(std::move(wandler)), mVerstecke(std::move(verstecke)), mHalt(halt)
{
}

// The jobs hold raw pointers to this object, its converter and their `Lauf`, so all of them must
// have ended before the members go.
Webbildvorlauf::~Webbildvorlauf()
{
    Verwirf();
}

void Webbildvorlauf::Starte(const Webbildauftrag& auftrag, const std::optional<Webrahmen>& rahmen, int16_t seite)
{
    if (!mWandler || mLaeufe.count(auftrag.ziel) != 0)
        return;
    auto lauf = std::make_unique<Lauf>();
    lauf->auftrag = auftrag;
    lauf->rahmen = rahmen;
    lauf->seite = seite;
    std::error_code fehler;
    // Looked up before the job exists, since the job itself may create the target.
    lauf->warDa = std::filesystem::exists(auftrag.ziel, fehler);
    // The `Lauf` lives on the heap, so this pointer stays good when its owner moves into the map.
    Lauf* l = lauf.get();
    IBildwandler* wandler = mWandler.get();
    // The page writer tells a failure where the picture is used: the write error goes with it.
    l->arbeit = std::make_unique<platform::Nebenarbeit>([l, wandler, this] {
        if (mHalt && *mHalt)
            return;  // the run is stopped: no page takes it
        const platform::Schreibfehlerfang fang;
        l->gemacht.ergebnis = MacheWebbild(*wandler, l->auftrag, l->rahmen, mVerstecke);
        if (l->gemacht.ergebnis == IBildwandler::Ergebnis::NichtGeschrieben)
            l->gemacht.schreibfehler = fang.Fehler();
    });
    mLaeufe.emplace(auftrag.ziel, std::move(lauf));
}

bool Webbildvorlauf::warte(Lauf& lauf)
{
    platform::MeldeWartenImFensterfaden("webexport::Webbildvorlauf::warte");
    try {
        lauf.arbeit->Warte();
        return true;
    } catch (...) {
        return false;
    }
}

void Webbildvorlauf::Warte(int16_t seite)
{
    for (auto& [ziel, lauf] : mLaeufe)
        if (lauf->seite <= seite)
            (void)warte(*lauf);
}

std::optional<Webbildvorlauf::Gemacht> Webbildvorlauf::Nimm(const Webbildauftrag& auftrag,
                                                             const std::optional<Webrahmen>& rahmen)
{
    const auto it = mLaeufe.find(auftrag.ziel);
    if (it == mLaeufe.end())
        return std::nullopt;
    // Once out of the map, the picture is beyond the reach of `Verwirf`, so its file stays.
    const std::unique_ptr<Lauf> lauf = std::move(it->second);
    mLaeufe.erase(it);
    const Webbildauftrag& a = lauf->auftrag;
    // `datei` is compared by pointer: the same file opened a second time counts as different.
    const bool gleich = a.quelle == auftrag.quelle && a.datei == auftrag.datei && a.breite == auftrag.breite
                        && a.hoehe == auftrag.hoehe && a.qualitaet == auftrag.qualitaet && lauf->rahmen == rahmen;
    // Waits even when the values differ, because the caller then writes the same target itself and
    // two writers must not meet there.
    if (!warte(*lauf) || !gleich)
        return std::nullopt;
    return lauf->gemacht;
}

void Webbildvorlauf::Verwirf(int16_t bisSeite)
{
    for (auto it = mLaeufe.begin(); it != mLaeufe.end();) {
        Lauf& lauf = *it->second;
        // The map is sorted by target, not by page, so the walk cannot stop at the first later
        // page: with `bisSeite` 3, a picture of page 4 may stand before one of page 2.
        if (lauf.seite > bisSeite) {
            ++it;
            continue;
        }
        // One no thread has taken yet is dropped; one being made is waited for and removed.
        platform::MeldeWartenImFensterfaden("webexport::Webbildvorlauf::Verwirf");
        if (lauf.arbeit->Lass() && lauf.gemacht.ergebnis == IBildwandler::Ergebnis::Ok && !lauf.warDa) {
            std::error_code fehler;
            std::filesystem::remove(lauf.auftrag.ziel, fehler);
        }
        it = mLaeufe.erase(it);
    }
}

}  // namespace webexport
