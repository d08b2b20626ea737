/*
 * Saves a page of the open album to a file and lets a page window without widgets use this for its
 * own save. The window hands `SpeichereSeite` a writer; that function settles the target path,
 * asks the user where needed, calls the writer and only then updates the album's entry and the
 * modified flag. Failures found before writing travel back as messages in the result, while the
 * writer shows its own.
 */
#include "album/KopflosesSeitenFenster.h"

#include <filesystem>

#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Dateistand.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitendateien.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

void KopflosesSeitenFenster::Schliesse(bool)
{
    GibSlotFrei(mSlot);
}

void KopflosesSeitenFenster::SpeicherDieseForm(bool speichernUnter, bool, std::function<void(Seitensicherung)> danach)
{
    const auto schreibe = [](const std::string& ziel, int16_t slot) { return Melde(SpeichereDatei(ziel, slot)); };
    // `danach` is called before this method returns, and after a failure or a cancelled dialog
    // too, so the caller gets its answer in every case.
    danach({Melde(SpeichereSeite(mSlot, speichernUnter, schreibe)), {}});
}

Ergebnis<Speicherergebnis> SpeichereSeite(int16_t slot, bool speichernUnter, const Seitenschreiber& schreibe)
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    auto fehlgeschlagen = [](const std::string& text) {
        return Ergebnis<Speicherergebnis>{Speicherergebnis::Fehlgeschlagen, {Fehlernachricht(text)}};
    };
    const int16_t pos = SucheSeite(slot, "");
    // Position 0 means that no entry was found, so entries count from 1. A slot below 1 is refused
    // as well, before it can serve as an index.
    if (slot < 1 || pos == 0)
        return fehlgeschlagen(Text("Die Seite gehört zu keinem Eintrag des Albums.", "The page belongs to no entry of the album."));
    if (album.Albumdatei.empty())
        return fehlgeschlagen(Text("Das Album hat noch keine Datei.", "The album has no file yet."));

    // This reference is used only until the first dialog, since the list may change while one is
    // open.
    const auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
    std::string ziel = Seitendatei(album, eintrag);
    if (ziel.empty())
        ziel = album.Albumpfad + FreieSeitendatei(album, album.Albumpfad, eintrag.Seitenname);
    if (!platform::IstSichererName(platform::TeilePfad(ziel).datei))
        return fehlgeschlagen(Text("Ungültiger Dateiname: ", "Invalid file name: ") + ziel);
    // The branches exclude each other: a target chosen here is neither held to the album's folder
    // nor compared with what was last read.
    if (speichernUnter) {
        ziel = DialogSpeichernUnter(ziel, kArtSeite);
        if (ziel.empty())
            return {Speicherergebnis::Abgebrochen, {}};
    } else if (!ImAlbumordner(album, ziel)) {
        return fehlgeschlagen(AusserhalbText(album, ziel));
    } else if (GeaendertSeitGelesen(ziel)) {
        // Another program saved this page since it was read here.
        switch (FrageGeaenderteDatei(ziel)) {
        case Ueberschreibwahl::Ueberschreiben:
            break;
        case Ueberschreibwahl::AndererName:
            ziel = DialogSpeichernUnter(ziel, kArtSeite);
            if (ziel.empty())
                return {Speicherergebnis::Abgebrochen, {}};
            break;
        case Ueberschreibwahl::Abbrechen:
            return {Speicherergebnis::Abgebrochen, {}};
        }
    }
    // The message list stays empty because the writer has already reported. The entry and the
    // modified flag are untouched, so the page still counts as unsaved.
    if (!schreibe(ziel, slot))
        return {Speicherergebnis::Fehlgeschlagen, {}};
    // A web page or a copy outside the album's folder skips this block: it counts as saved, but
    // the page keeps its file and its modified flag.
    if (platform::Endung(ziel) == ".apg" && ImAlbumordner(album, ziel)) {
        std::error_code fehler;
        const auto absolut = std::filesystem::absolute(ziel, fehler);
        // Normalising turns a part such as `a/../b` into `b`, so the entry stores a plain folder.
        // If no absolute path can be made, the target is split as it is.
        const auto teile = platform::TeilePfad(fehler ? ziel : absolut.lexically_normal().string());
        // The entry may have moved while a dialog was open; look it up again.
        const int16_t jetzt = SucheSeite(slot, "");
        if (jetzt > 0) {
            auto& e = album.Seitenliste[static_cast<size_t>(jetzt)];
            // A file the user named is the page's file as named.
            if (Seitendatei(album, e) != teile.ordner + teile.datei)
                e.DateiFolgtNamen = false;
            // Set only after the comparison above, which needs the file the entry named before.
            e.Ordner = teile.ordner;
            e.Dateiname = teile.datei;
        }
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = kFalsch;
        // The program that held the album's lock when it was opened here may have ended (or died)
        // since: then this one takes it, so a third is told.
        NimmFreiGewordeneSperre(album.Albumpfad + album.Albumdatei);
    }
    return {Speicherergebnis::Gespeichert, {}};
}

}  // namespace album
