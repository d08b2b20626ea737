/*
 * Gathers, for each page slot, the files that gave no whole picture or sound, and passes their
 * names on to a message. `Beginne` opens a list in `mOffen`, `Unlesbar` adds names to it from the
 * page's build and from the worker's judgements, and `Fertig` or `Verwirf` takes it out again. A
 * list closes only when the build and the judgements are both through, in whichever order they
 * end. A single page then goes straight to `zeige`; a page of an album open waits in `mAlbum` for
 * `albumFertig`.
 */
#include "pages/Medienbericht.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Arbeitsauftrag.h"
#include "imaging/Bildurteil.h"
#include "pages/Hintergrund.h"
#include "pages/Seitenbau.h"
#include "platform/Klangpruefung.h"

namespace seiten {

Medienbericht& medienbericht() { return seitenbau().Medien; }

void Medienbericht::Beginne(int16_t slot, const album::tSeite& record)
{
    // A list still open for this slot is replaced by an empty one. Its judgements may still be
    // under way, which is why each list gets a number of its own: an answer for list 4 that finds
    // list 5 here is dropped in `geurteilt`.
    Liste& liste = mOffen[slot] = {};
    liste.imAlbum = mAlbumoeffnungen > 0;
    liste.nummer = ++mNummern;
    const auto& seiten = album::kern().AlbumDaten.Seitenliste;
    // Starts at 1, since position 0 stands for a page that is not in the list; the first hit ends
    // the search.
    for (size_t i = 1; i < seiten.size() && liste.position == 0; ++i)
        if (seiten[i].Slot == slot) {
            liste.position = i;
            liste.befund.seite = seiten[i].Seitenname;
        }
    // The files to judge, each with whether it is the sound.
    std::vector<std::pair<std::string, bool>> dateien;
    const auto bild = [&](const std::string& pfad) {
        if (!pfad.empty())
            dateien.emplace_back(pfad, false);
    };
    if (!record.Hintergrundbild.empty())
        bild(HintergrundPfad(record.Hintergrundbild));
    for (size_t i = 1; i < record.Panoramen.size(); ++i) {
        const auto& panorama = record.Panoramen[i];
        if (panorama.Frei != 0)
            continue;
        // `MaxBild` is the highest index, not a number of pictures, so the loop includes it: 3
        // judges pictures 0 to 3. The clamp keeps a damaged record within the table.
        for (int32_t k = 0; k <= std::clamp<int32_t>(panorama.MaxBild, 0, album::kPanoramaBilder - 1); ++k) {
            bild(panorama.Panoramabilder[static_cast<size_t>(k)].BildURL);
            bild(panorama.Panoramabilder[static_cast<size_t>(k)].AltBild);
        }
    }
    // A sound judged before is told at once.
    if (const auto befund = record.Seitenklang.empty() ? std::nullopt : platform::GemerkterKlang(record.Seitenklang)) {
        if (!befund->Spielt())
            Unlesbar(slot, record.Seitenklang);
    } else if (!record.Seitenklang.empty()) {
        dateien.emplace_back(record.Seitenklang, true);
    }
    // With nothing to judge `urteileOffen` stays false, and `Fertig` closes the list without
    // waiting.
    if (dateien.empty())
        return;
    liste.urteileOffen = true;
    // Judged on a worker; what it found comes back in the job's continuation, each file with how
    // its read ended.
    auto unlesbar = std::make_shared<std::vector<std::pair<std::string, imaging::Leseausgang>>>();
    // The job owns its file names and shares only `unlesbar` with the continuation. The list
    // itself may be gone by then, so slot and number travel by value and the list is looked up
    // anew.
    platform::StarteArbeit(
        nullptr,
        [unlesbar, dateien = std::move(dateien)](platform::Fortgang&) {
            for (const auto& [pfad, klang] : dateien) {
                const imaging::Leseausgang ausgang =
                    klang ? (platform::IstSpielbarerKlang(pfad) ? imaging::Leseausgang::Bild : imaging::Leseausgang::KeinBild)
                          : imaging::BeurteileBild(pfad);
                if (ausgang != imaging::Leseausgang::Bild)
                    unlesbar->emplace_back(pfad, ausgang);
            }
        },
        [slot, nummer = liste.nummer, unlesbar](const platform::Ausgang&) { medienbericht().geurteilt(slot, nummer, *unlesbar); });
}

void Medienbericht::geurteilt(int16_t slot, uint64_t nummer,
                              const std::vector<std::pair<std::string, imaging::Leseausgang>>& unlesbar)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end() || it->second.nummer != nummer)
        return;
    // The names go in before the flag falls: `Fertig` takes the list out of `mOffen`, after which
    // `Unlesbar` would find none.
    for (const auto& [datei, ausgang] : unlesbar)
        Unlesbar(slot, datei, ausgang);
    it->second.urteileOffen = false;
    // The build ended first and left only its mark, so the closing it asked for happens here.
    if (it->second.gebaut)
        Fertig(slot);
}

void Medienbericht::Unlesbar(int16_t slot, const std::string& datei, imaging::Leseausgang ausgang)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end())
        return;
    auto& dateien = it->second.befund.dateien;
    // A picture that a page shows twice is named once. The mark below is set even when the name
    // was listed already.
    if (std::find(dateien.begin(), dateien.end(), datei) == dateien.end())
        dateien.push_back(datei);
    if (ausgang == imaging::Leseausgang::NichtJetzt)
        it->second.befund.nichtJetzt.insert(datei);
}

void Medienbericht::Fertig(int16_t slot)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end())
        return;
    if (it->second.urteileOffen) {
        it->second.gebaut = true;
        return;
    }
    Liste liste = std::move(it->second);
    // Out of the map before anything is told: the message runs the event loop, where a new list
    // may begin for the same slot.
    mOffen.erase(it);
    // The pictures read on the workers come in in any order; the message names them by path.
    std::sort(liste.befund.dateien.begin(), liste.befund.dateien.end());
    if (!liste.imAlbum) {
        zeige({std::move(liste.befund)});
        return;
    }
    // A page without such files leaves nothing to tell, but still has to call `albumFertig`, as it
    // may be the last one the album waits for.
    if (!liste.befund.dateien.empty())
        mAlbum.push_back(std::move(liste));
    albumFertig();
}

void Medienbericht::Verwirf(int16_t slot)
{
    const auto it = mOffen.find(slot);
    if (it == mOffen.end())
        return;
    const bool imAlbum = it->second.imAlbum;
    mOffen.erase(it);
    // The album may have been waiting for this page alone; without the call its message would stay
    // out.
    if (imAlbum)
        albumFertig();
}

void Medienbericht::BeginneAlbum()
{
    // Opens may nest: with two begun the counter goes 2, 1, 0, and only the last end lets the
    // lists be told.
    ++mAlbumoeffnungen;
    mGenannt.clear();
}

void Medienbericht::EndeAlbum()
{
    mAlbumoeffnungen = std::max(mAlbumoeffnungen - 1, 0);
    albumFertig();
}

void Medienbericht::albumFertig()
{
    // Only lists begun during an album open hold the message back; a page opened on its own does
    // not.
    if (mAlbumoeffnungen > 0 || std::any_of(mOffen.begin(), mOffen.end(), [](const auto& e) { return e.second.imAlbum; }))
        return;
    // Taken out first: showing the message runs the event loop, where the next page may finish.
    std::vector<Liste> listen = std::move(mAlbum);
    mAlbum.clear();
    // The pages finish as their pictures come in; the message follows the album's order.
    std::stable_sort(listen.begin(), listen.end(), [](const Liste& a, const Liste& b) { return a.position < b.position; });
    std::vector<album::Seitenbefund> seiten;
    for (Liste& liste : listen)
        seiten.push_back(std::move(liste.befund));
    zeige(std::move(seiten));
}

void Medienbericht::zeige(std::vector<album::Seitenbefund> seiten)
{
    const auto& album = album::kern().AlbumDaten;
    // The names told belong to one album file; when path or name differs from the last time, they
    // are forgotten.
    if (const std::string datei = album.Albumpfad + album.Albumdatei; datei != mGenanntIn) {
        mGenannt.clear();
        mGenanntIn = datei;
    }
    bool etwas = false;
    for (auto& seite : seiten) {
        // Compared with earlier messages only, since `mGenannt` grows after this loop: a file
        // missing on two pages is named under both.
        std::erase_if(seite.dateien, [this](const std::string& d) { return mGenannt.contains(d); });
        etwas = etwas || !seite.dateien.empty();
    }
    if (!etwas)
        return;
    // Noted before the message shows, so that a page finishing in its event loop does not name the
    // same files again.
    for (const auto& seite : seiten)
        mGenannt.insert(seite.dateien.begin(), seite.dateien.end());
    album::ZeigeMeldung(album::BefundNachricht(seiten));
}

}  // namespace seiten
