/*
 * Turns the open album, a template made from it or a page into bytes, writes them to disk, and
 * words the reasons when that fails. `SpeichereDatei` chooses the branch by the target's ending;
 * album and template go straight to `schreibe`, a page first passes through
 * `SpeichereSeitendatei`, which informs the journal. `schreibe` encodes, replaces the file and
 * remembers its stand, and the new header reaches `kern().DateiKopf` only after that has
 * succeeded. Failures come back as a `Nachricht`, whose reason is worded by the `Fehlertext`
 * overloads, most of which end in the one with the errno switch.
 */
#include "album/Dateischreiber.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "album/Albumdatei.h"
#include "album/Codec.h"
#include "album/Dateistand.h"
#include "album/Kern.h"
#include "album/Protokoll.h"
#include "album/Seitenmedien.h"
#include "platform/Anlagebuch.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

Nachricht Schreibfehler(const std::string& ziel, const std::string& beschreibung)
{
    return Fehlernachricht(Text("Fehler beim schreiben der Datei: ", "Error while writing the file: ") + ziel + "\r"
                           + beschreibung);
}

// Passes no folder name on, so a folder that refused the write is described without its name.
Nachricht Schreibfehler(const std::string& ziel, const platform::DateiFehler& fehler)
{
    return Schreibfehler(ziel, Fehlertext(fehler));
}

std::string Fehlertext(const platform::DateiFehler& fehler, const std::string& ordner)
{
    // Tested before the switch, because the texts there speak of the file: for EPERM in a folder
    // the switch would blame a file of another user. Other numbers go on to the switch even when
    // `imOrdner` is set.
    if (fehler.imOrdner && (fehler.nummer == EACCES || fehler.nummer == EPERM))
        return ordner.empty() ? Text("In den Ordner darf nicht geschrieben werden.", "The folder may not be written to.")
                              : Text("In den Ordner ", "The folder ") + ordner +
                                    Text(" darf nicht geschrieben werden.", " may not be written to.");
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
    case EEXIST:
        return Text("Eine Datei dieses Namens gibt es schon.", "A file of that name exists already.");
    case ENOTDIR:
        return Text("Ein Teil des Pfades ist kein Ordner.", "A part of the path is not a folder.");
    case ELOOP:
        return Text("Ein Ordner auf dem Weg ist ein symbolischer Verweis, durch den nicht geschrieben wird.",
                    "A folder on the way is a symbolic link, which nothing is written through.");
    case EFBIG:
        return Text("Die Datei ist zu groß.", "The file is too large.");
    case EIO:
        return Text("Der Datenträger meldet einen Lese- oder Schreibfehler.", "The disk reports a read or write error.");
    case ENOMEM:
        return Text("Der Arbeitsspeicher reicht nicht.", "There is not enough memory.");
    case EBUSY:
    case ETXTBSY:
        return Text("Die Datei ist gerade in Benutzung.", "The file is in use.");
    default:
        // A number without a text above falls back to the description that came with it, or to
        // `strerror` where that is empty, as it is when the caller had just an errno.
        return fehler.beschreibung.empty() ? std::strerror(fehler.nummer) : fehler.beschreibung;
    }
}

Nachricht Laufschreibfehler(const std::string& ziel, const std::optional<platform::DateiFehler>& fehler)
{
    std::string text = Text("Fehler beim Schreiben der Datei: ", "Error while writing the file: ") + ziel;
    // Without a known reason the message ends after the path.
    if (fehler)
        text += "\r" + Fehlertext(*fehler);
    return {text, Stil::Stopp, Text("Fehler", "Error")};
}

// Works on its own copy of the message: the question is appended and the style replaced, while the
// title stays.
Nachricht Abbruchfrage(Nachricht fehler)
{
    fehler.text += Text("\r\rDen Lauf abbrechen?", "\r\rStop the run?");
    fehler.stil = Stil::JaNein | Stil::Stopp;
    return fehler;
}

std::string Fehlertext(const std::error_code& fehler)
{
    // The switch reads errno numbers, which these two categories carry. A value from another
    // category could equal an errno by chance and get a wrong text, so its own message is used.
    if (fehler.category() == std::generic_category() || fehler.category() == std::system_category())
        return Fehlertext(platform::DateiFehler{fehler.message(), fehler.value()});
    return fehler.message();
}

std::string Lesefehlertext(const platform::DateiFehler& fehler)
{
    // EACCES and EINVAL are caught here because their usual texts speak of writing. This also
    // happens before `imOrdner` is looked at, so a read refused in a folder gets the text about
    // the file.
    switch (fehler.nummer) {
    case EACCES:
        return Text("Die Datei darf nicht gelesen werden.", "The file may not be read.");
    case EINVAL:
        return Text("Die Datei ist keine gewöhnliche Datei.", "The file is not a regular file.");
    default:
        return Fehlertext(fehler);
    }
}

std::string Fehlertext(int nummer)
{
    return Fehlertext(platform::DateiFehler{{}, nummer});
}

std::string Fehlertext(const Codecfehler& fehler)
{
    // Any kind other than `ZuLang` is worded as a list with too many entries, so a further kind
    // would need a branch here.
    return fehler.art == Codecfehler::Art::ZuLang
               ? Text("Ein Text ist länger als 65535 Bytes.", "A text is longer than 65535 bytes.")
               : Text("Eine Liste hat zu viele Einträge.", "A list has too many entries.");
}

namespace {

// Encodes and writes; an album or page file's stand is remembered (`merken`), so that a later save
// tells another program's write from this one. The album file is the user's own (`eigene`): where
// it is a link, the file it leads to is written and the link stays.
Erfolg schreibe(const std::string& ziel, const std::function<std::vector<uint8_t>()>& kodiere, bool merken = true,
                bool eigene = false)
{
    std::vector<uint8_t> bytes;
    try {
        // The bytes are complete in memory before the disk is touched, so a record that cannot be
        // encoded leaves the old file as it was. Exceptions other than `Codecfehler` pass through
        // to the caller.
        bytes = kodiere();
    } catch (const Codecfehler& c) {
        return Schreibfehler(ziel, Fehlertext(c));
    }
    // The message names `ziel` as the caller gave it, even where the file written is the one a
    // link leads to.
    if (const auto fehler = platform::SchreibeAtomar(eigene ? platform::GewaehlteDatei(ziel) : ziel, bytes))
        return Schreibfehler(ziel, *fehler);
    // The stand comes from the bytes just encoded, not from reading the file back: if another
    // program replaces the file right afterwards, its content differs from this stand and the next
    // check notices.
    if (merken)
        MerkeStand(ziel, StandVon(bytes));
    return {};
}

// Guards the index into both lists. Zero and negative slots are refused before the cast to
// `size_t`, which would turn -1 into a huge index. With four entries in `SeitenDaten`, slots 1 to
// 3 pass if their `Frei` is 0.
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
    // One blank entry stays in the list although the page count becomes 0.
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

Erfolg SpeichereSeitendatei(const std::string& ziel, const tSeite& seite)
{
    // A save's journal learns what the page will name before it does: those copies stay then,
    // whatever becomes of the save.
    std::vector<std::string> medien;
    FuerJedesMedium(seite, [&](const std::string& pfad) {
        // Names that are not absolute paths are left out of what the journal is told.
        if (pfad.starts_with('/'))
            medien.push_back(pfad);
    });
    // When the journal cannot take the entry, the page is not written, since it would then name
    // copies the journal does not know of.
    if (const auto fehler = platform::anlagebuch::Verweist(ziel, medien))
        return Schreibfehler(ziel, *fehler);
    const tKopfdaten kopf = KopfFuer(Dateiart::Seite);
    auto ok = schreibe(ziel, [&] { return SeiteAlsBytes(seite, kopf); });
    if (ok)
        kern().DateiKopf = kopf;
    return ok;
}

Erfolg SpeichereDatei(const std::string& ziel, int16_t slot)
{
    auto& k = kern();
    if (k.Testmodus)
        SchreibeLog("Module 2 SpeichereDatei " + ziel);
    const std::string endung = platform::Endung(ziel);

    if (endung == ".apg") {
        // Must come before the access below, which uses the slot as an index unchecked.
        if (!slotInBenutzung(slot))
            return Schreibfehler(ziel, Text("Die Seite ist nicht geöffnet.", "The page is not open."));
        return SpeichereSeitendatei(ziel, k.SeitenDaten[static_cast<size_t>(slot)]);
    }
    if (endung == ".apr") {
        const tKopfdaten kopf = KopfFuer(Dateiart::Album);
        // The album is the user's own file, hence the second `true`: a link at `ziel` stays and
        // its target is written.
        if (auto ok = schreibe(ziel, [&] { return AlbumAlsBytes(k.AlbumDaten, kopf); }, true, true); !ok)
            return ok;
        k.DateiKopf = kopf;
        // Folder and name change only after the write, so a failed save leaves the album where it
        // was. A relative target is made absolute first: "x/a.apr" saved from "/home" gives a
        // folder under "/home" and the name "a.apr". If that fails, `ziel` is split as given.
        std::error_code fehler;
        const auto absolut = std::filesystem::absolute(ziel, fehler);
        const auto teile = platform::TeilePfad(fehler ? ziel : absolut.string());
        k.AlbumDaten.Albumpfad = teile.ordner;
        k.AlbumDaten.Albumdatei = teile.datei;
        return {};
    }
    if (endung == ".vor") {
        const tKopfdaten kopf = KopfFuer(Dateiart::Vorlage);
        // A template's stand is not remembered, so `GeaendertSeitGelesen` has nothing from this
        // write to compare with later.
        auto ok = schreibe(ziel, [&] { return AlbumAlsBytes(AlsVorlage(k.AlbumDaten), kopf); }, false);
        if (ok)
            k.DateiKopf = kopf;
        return ok;
    }
    return Fehlernachricht(Text("Unbekannter Dateityp: ", "Unknown file type: ") + ziel);
}

}  // namespace album
