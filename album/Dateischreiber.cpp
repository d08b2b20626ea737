#include "album/Dateischreiber.h"

#include <cerrno>
#include <filesystem>
#include <functional>

#include "album/Albumdatei.h"
#include "album/Codec.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Protokoll.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

void MeldeSchreibfehler(const std::string& ziel, const std::string& beschreibung)
{
    ZeigeMeldung(Text("Fehler beim schreiben der Datei: ", "Error while writing the file: ") + ziel + "\r"
                     + beschreibung,
                 16, Text("Fehler", "Error"));
}

void MeldeSchreibfehler(const std::string& ziel, const platform::DateiFehler& fehler)
{
    MeldeSchreibfehler(ziel, Fehlertext(fehler));
}

std::string Fehlertext(const platform::DateiFehler& fehler)
{
    switch (fehler.nummer) {
    case EACCES:
        return Text("Die Datei oder ihr Ordner ist schreibgeschützt.", "The file or its folder is read-only.");
    case EPERM:
        return Text("Die Datei gehört einem anderen Benutzer.", "The file belongs to another user.");
    case EROFS:
        return Text("Das Dateisystem ist schreibgeschützt.", "The file system is read-only.");
    case ENOSPC:
    case EDQUOT:
        return Text("Auf dem Datenträger ist kein Platz mehr.", "There is no space left on the disk.");
    case ENOENT:
        return Text("Die Datei oder ihr Ordner existiert nicht.", "The file or its folder does not exist.");
    case EISDIR:
        return Text("Unter diesem Namen gibt es einen Ordner.", "There is a folder of that name.");
    case EINVAL:
        return Text("Das Ziel ist keine gewöhnliche Datei.", "The target is not a regular file.");
    case ENAMETOOLONG:
        return Text("Der Dateiname ist zu lang.", "The file name is too long.");
    default:
        return fehler.beschreibung;
    }
}

namespace {

// Encodes and writes; false after a reported failure.
bool schreibe(const std::string& ziel, const std::function<std::vector<uint8_t>()>& kodiere)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = kodiere();
    } catch (const Codecfehler& c) {
        MeldeSchreibfehler(ziel, c.art == Codecfehler::Art::ZuLang
                                ? Text("Ein Text ist länger als 65535 Bytes.", "A text is longer than 65535 bytes.")
                                : Text("Eine Liste hat zu viele Einträge.", "A list has too many entries."));
        return false;
    }
    if (const auto fehler = platform::SchreibeAtomar(ziel, bytes)) {
        MeldeSchreibfehler(ziel, *fehler);
        return false;
    }
    return true;
}

bool slotInBenutzung(int16_t slot)
{
    const auto& k = kern();
    return slot >= 1 && static_cast<size_t>(slot) < k.SeitenDaten.size()
           && k.SeitenStatus[static_cast<size_t>(slot)].Frei == 0;
}

}  // namespace

tAlbum AlsVorlage(const tAlbum& album)
{
    tAlbum vorlage = album;
    vorlage.Albumname.clear();
    vorlage.Seitenliste.assign(1, tSeitenEintrag{});
    vorlage.Seitenanzahl = 0;
    vorlage.Albumpfad.clear();
    vorlage.Albumdatei.clear();
    vorlage.LetzterHTMLOrdner.clear();
    vorlage.Reserve1.clear();
    vorlage.Reserve2.clear();
    vorlage.LetzterMailOrdner.clear();
    vorlage.ExportAuslassen.clear();
    vorlage.Geaendert = kWahr;
    return vorlage;
}

bool SpeichereDatei(const std::string& ziel, int16_t slot)
{
    auto& k = kern();
    if (k.Testmodus)
        SchreibeLog("Module 2 SpeichereDatei " + ziel);
    const std::string endung = platform::Endung(ziel);

    if (endung == ".apg") {
        if (!slotInBenutzung(slot)) {
            MeldeSchreibfehler(ziel, Text("Die Seite ist nicht geöffnet.", "The page is not open."));
            return false;
        }
        const tKopfdaten kopf = KopfFuer(Dateiart::Seite);
        const bool ok = schreibe(ziel, [&] { return SeiteAlsBytes(k.SeitenDaten[static_cast<size_t>(slot)], kopf); });
        if (ok)
            k.DateiKopf = kopf;
        return ok;
    }
    if (endung == ".apr") {
        const tKopfdaten kopf = KopfFuer(Dateiart::Album);
        if (!schreibe(ziel, [&] { return AlbumAlsBytes(k.AlbumDaten, kopf); }))
            return false;
        k.DateiKopf = kopf;
        std::error_code fehler;
        const auto absolut = std::filesystem::absolute(ziel, fehler);
        const auto teile = platform::TeilePfad(fehler ? ziel : absolut.string());
        k.AlbumDaten.Albumpfad = teile.ordner;
        k.AlbumDaten.Albumdatei = teile.datei;
        return true;
    }
    if (endung == ".vor") {
        const tKopfdaten kopf = KopfFuer(Dateiart::Vorlage);
        const bool ok = schreibe(ziel, [&] { return AlbumAlsBytes(AlsVorlage(k.AlbumDaten), kopf); });
        if (ok)
            k.DateiKopf = kopf;
        return ok;
    }
    ZeigeMeldung(Text("Unbekannter Dateityp: ", "Unknown file type: ") + ziel, 16, Text("Fehler", "Error"));
    return false;
}

}  // namespace album
