/*
 * Moves renamed pages to files of their new name in two steps around the writing of the album
 * file. `Kopiere` comes first; then `Schliesse` follows a written album file, or `NimmZurueck` one
 * that was not written. The list `mWechsel` links the steps: it holds the copies made, and both
 * endings empty it.
 */
#include "album/Namensfolge.h"

#include "album/Dateischreiber.h"
#include "album/Dateistand.h"
#include "album/Existenz.h"
#include "album/Seitendateien.h"
#include "platform/Dateien.h"
#include "platform/Ordnerweg.h"
#include "platform/Textteile.h"

namespace album {

Erfolg DateienFolgenNamen::Kopiere(tAlbum& album)
{
    // Without this, a failure below would also take back copies of an earlier run.
    mWechsel.clear();
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        if (!eintrag.DateiFolgtNamen)
            continue;
        const std::string datei = Seitendatei(album, eintrag);
        // A page whose file is gone, or lies where the album neither reads nor writes, has nothing
        // to follow its name; it waits for a file of its own.
        if (datei.empty() || !ImAlbumordner(album, datei) || !Existiert(datei, true))
            continue;
        const auto teile = platform::TeilePfad(datei);
        // A page renamed back to its file's name needs no copy, and so leaves nothing to take
        // back.
        if (teile.datei == eintrag.Seitenname + ".apg") {
            eintrag.DateiFolgtNamen = false;
            continue;
        }
        const std::string neu = FreieSeitendatei(album, teile.ordner, eintrag.Seitenname);
        platform::DateiFehler fehler;
        const auto inhalt = platform::LeseDatei(datei, &fehler);
        // A failed read passes its own error on, so both failures end in the same branch. The
        // failing page is not in `mWechsel` yet; only the pages before it are undone.
        if (const auto nein = inhalt ? platform::SchreibeAtomar(teile.ordner + neu, *inhalt) : std::optional(fehler)) {
            NimmZurueck(album);
            return Schreibfehler(teile.ordner + neu, *nein);
        }
        MerkeStand(teile.ordner + neu, StandVon(*inhalt));
        // The position is an index into `Seitenliste`, so the list must keep its order until the
        // save is closed or taken back.
        mWechsel.push_back({static_cast<size_t>(i), teile.ordner, teile.datei, neu});
        eintrag.Dateiname = neu;
        eintrag.DateiFolgtNamen = false;
    }
    return {};
}

void DateienFolgenNamen::NimmZurueck(tAlbum& album)
{
    for (const auto& w : mWechsel) {
        if (w.position < album.Seitenliste.size()) {
            auto& eintrag = album.Seitenliste[w.position];
            eintrag.Dateiname = w.alt;
            eintrag.DateiFolgtNamen = true;
        }
        (void)platform::EntferneImOrdner(w.ordner, w.neu, platform::NurEineDatei);
        // The record of the file's state goes with the file; `Schliesse` does the same for the old
        // names.
        MerkeStand(w.ordner + w.neu, std::nullopt);
    }
    mWechsel.clear();
}

void DateienFolgenNamen::Schliesse(bool alteBleiben)
{
    // An old name that cannot go loses nothing: no album file names it any more.
    if (!alteBleiben)
        for (const auto& w : mWechsel) {
            (void)platform::EntferneImOrdner(w.ordner, w.alt, platform::NurEineDatei);
            MerkeStand(w.ordner + w.alt, std::nullopt);
        }
    // Emptied even when the old files stay, so that a later `NimmZurueck` cannot remove copies the
    // album file now names.
    mWechsel.clear();
}

}  // namespace album
