/*
 * Turns the album's continuation-style operations into calls that return their result. Each is
 * started with a continuation that stores what it gets, and `WarteBis` waits for that to arrive.
 * Results then go through `album::Melde`, except for the copy into the album's folder, which hands
 * its result back whole. Loading a page answers directly and needs no wait.
 */
#include "support/Albumschritte.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "album/Albumkopie.h"
#include "album/Albumoperationen.h"
#include "album/Meldung.h"
#include "support/WarteBis.h"

namespace testhilfe {

namespace {

// What the operation `starte` hands its continuation, once it has; a test that waits in vain fails.
template <class T, class Start>
T ergebnisVon(Start starte)
{
    // Shared with the continuation, which may still run after a wait given up has left this
    // function; a local variable would be gone by then.
    const auto ende = std::make_shared<std::optional<album::Ergebnis<T>>>();
    starte([ende](album::Ergebnis<T> ergebnis) { *ende = std::move(ergebnis); });
    if (!WarteBis([&] { return ende->has_value(); })) {
        ADD_FAILURE() << "the album operation never went on to its end";
        return T{};
    }
    return album::Melde(std::move(**ende));
}

// The save step handed to `AlbumNeu` and `AlbumOeffnen`. It does not wait itself but passes the
// reported result on to `danach`, so the outer operation continues from there.
void sichere(std::function<void(album::Speicherergebnis)> danach)
{
    album::AlbumSpeichern(false, [danach = std::move(danach)](album::Ergebnis<album::Speicherergebnis> ergebnis) {
        danach(album::Melde(std::move(ergebnis)));
    });
}

}  // namespace

album::Speicherergebnis SpeichereAlbum(bool speichernUnter)
{
    return ergebnisVon<album::Speicherergebnis>([&](auto danach) { album::AlbumSpeichern(speichernUnter, std::move(danach)); });
}

bool NeuesAlbum()
{
    return ergebnisVon<bool>([](auto danach) { album::AlbumNeu(sichere, std::move(danach)); });
}

bool OeffneAlbum(const std::string& name)
{
    return ergebnisVon<bool>([&](auto danach) {
        album::AlbumOeffnen(name, sichere, album::ZeigeMeldungen, album::FrageNachMeldungen, {}, std::move(danach));
    });
}

int16_t LadeSeite(int16_t pos, const std::string& name, bool nurDaten)
{
    return album::Melde(album::SeiteLaden(pos, name, nurDaten, album::FrageNachMeldungen));
}

album::Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle)
{
    const auto ende = std::make_shared<std::optional<album::Ergebnis<std::string>>>();
    album::KopiereInsAlbumordner(quelle, [ende](album::Ergebnis<std::string> ergebnis) { *ende = std::move(ergebnis); });
    if (!WarteBis([&] { return ende->has_value(); })) {
        ADD_FAILURE() << "the copy into the album's folder never went on to its end";
        // After a failed wait the caller gets its own source path back, with no messages.
        return {quelle, {}};
    }
    return std::move(**ende);
}

}  // namespace testhilfe
