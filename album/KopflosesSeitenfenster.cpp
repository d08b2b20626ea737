/*
 * Saves a page of the open album to its file, and builds the close and save of a page window
 * without widgets on that. `SpeichereSeite` finds the page's entry, forms the path, lets the user
 * change it if asked to, writes the file and then brings the entry and the modified flag up to
 * date.
 */
#include "album/KopflosesSeitenfenster.h"

#include <filesystem>

#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "album/Textteile.h"
#include "platform/Pfade.h"

namespace album {

void KopflosesSeitenFenster::Schliesse(bool)
{
    GibSlotFrei(mSlot);
}

bool KopflosesSeitenFenster::SpeicherDieseForm(bool speichernUnter, bool)
{
    return SpeichereSeite(mSlot, speichernUnter);
}

// False stands for a failure and for a cancelled dialog alike.
bool SpeichereSeite(int16_t slot, bool speichernUnter)
{
    auto& k = kern();
    const int16_t pos = SucheSeite(slot, "");
    if (slot < 1 || pos == 0)
        return false;
    // An album without a file is saved as a whole instead, and its result is returned as the
    // page's.
    if (k.AlbumDaten.Albumdatei.empty())
        return AlbumSpeichern(false);

    auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
    // A page named `Urlaub` without a file name gives `Urlaub.apg`.
    const std::string datei = eintrag.Dateiname.empty() ? eintrag.Seitenname + ".apg" : eintrag.Dateiname;
    // Tested before the path is put together, so a refused name reaches neither the dialog nor the
    // writer.
    if (!platform::IstSichererName(datei)) {
        ZeigeMeldung(Text("Ungültiger Dateiname: ", "Invalid file name: ") + datei, 16, Text("Fehler", "Error"));
        return false;
    }
    std::string ziel = (eintrag.Ordner.empty() ? k.AlbumDaten.Albumpfad : eintrag.Ordner) + datei;
    if (speichernUnter) {
        ziel = DialogSpeichernUnter(ziel, 4);
        if (ziel.empty())
            return false;
    }
    if (!SpeichereDatei(ziel, slot))
        return false;
    // A file with another ending is an extra output: the page keeps its file and stays modified.
    if (platform::Endung(ziel) == ".apg") {
        std::error_code fehler;
        const auto absolut = std::filesystem::absolute(ziel, fehler);
        const auto teile = TeilePfad(fehler ? ziel : absolut.string());
        // The entry may have moved while a dialog was open; look it up again.
        const int16_t jetzt = SucheSeite(slot, "");
        if (jetzt > 0) {
            auto& e = k.AlbumDaten.Seitenliste[static_cast<size_t>(jetzt)];
            e.Ordner = teile.ordner;
            e.Dateiname = teile.datei;
        }
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = kFalsch;
    }
    return true;
}

}  // namespace album
