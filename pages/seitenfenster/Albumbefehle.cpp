/*
 * Wraps the album operations for the user's commands, so that results are reported and a saved
 * album gets its search file. New and open receive `sichere` as their way to save unsaved changes,
 * which leads back through `SpeichereAlbum` and so writes the search file too. Results arrive in
 * callbacks, pass through `album::Melde` and go on to `danach`.
 */
#include "pages/seitenfenster/Albumbefehle.h"

#include <memory>
#include <utility>

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "export/Suchdatei.h"

namespace seitenfenster {

namespace {

// Unsaved changes go through the save command.
void sichere(std::function<void(album::Speicherergebnis)> danach)
{
    SpeichereAlbum(false, std::move(danach));
}

}  // namespace

void SpeichereAlbum(bool speichernUnter, std::function<void(album::Speicherergebnis)> danach)
{
    album::AlbumSpeichern(speichernUnter, [danach = std::move(danach)](album::Ergebnis<album::Speicherergebnis> ergebnis) {
        const auto gespeichert = album::Melde(std::move(ergebnis));
        // A save that ends in any other way writes no search file, but `danach` still hears the
        // outcome. It is called without a check, so callers must pass a real function.
        if (gespeichert == album::Speicherergebnis::Gespeichert)
            album::Melde(webexport::ErzeugeSuchdatei(album::kern().AlbumDaten.Albumpfad, webexport::OffenesAlbum()));
        danach(gespeichert);
    });
}

void StarteNeuesAlbum(std::function<void(bool neu)> danach)
{
    album::AlbumNeu(sichere, [danach = std::move(danach)](album::Ergebnis<bool> ergebnis) {
        danach(album::Melde(std::move(ergebnis)));
    });
}

void StarteAlbumOeffnen(const std::string& name, const album::Seitenfortgang& weiter,
                        std::function<void(bool offen)> danach)
{
    album::AlbumOeffnen(name, sichere, album::ZeigeMeldungen, album::FrageNachMeldungen, weiter,
                        [danach = std::move(danach)](album::Ergebnis<bool> ergebnis) {
                            danach(album::Melde(std::move(ergebnis)));
                        });
}

void AlbumGespeichert(const std::string& pfad)
{
    album::AlbumGespeichert(pfad);
    // The path is read from the album data after `album::AlbumGespeichert` has run, not taken from
    // `pfad`, so the two calls must keep this order.
    album::Melde(webexport::ErzeugeSuchdatei(album::kern().AlbumDaten.Albumpfad, webexport::OffenesAlbum()));
}

}  // namespace seitenfenster
