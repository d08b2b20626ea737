#include "tools/explorer/Dateiablage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// GIO moves files to the desktop's trash as file managers do (the home trash, or the trash at the
// top of another file system) and says why it cannot; its headers name a member like Qt's keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"
#include "tools/explorer/Ordnerliste.h"

namespace explorer {

namespace {

constexpr char CR = '\r';

bool gleicheDatei(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool vorhanden(const std::string& pfad)
{
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0;
}

// Moves by a rename, or across file systems by a copy whose source is removed once it is complete.
std::optional<platform::DateiFehler> verschiebe(const std::string& quelle, const std::string& ziel, bool ersetzen)
{
    auto f = platform::BenenneUm(quelle, ziel, ersetzen);
    if (!f || f->nummer != EXDEV)
        return f;
    if (!ersetzen && vorhanden(ziel))
        return platform::DateiFehler{std::strerror(EEXIST), EEXIST};
    if (auto k = platform::KopiereAtomar(quelle, ziel))
        return k;
    if (::unlink(quelle.c_str()) != 0)
        return platform::Eintragsfehler(errno, quelle);
    return std::nullopt;
}

album::Nachricht kopierfehler(const std::string& quelle, const std::string& ziel, const platform::DateiFehler& f)
{
    const std::string cr(1, CR);
    return {album::Englisch() ? "Error while copying the file: " + cr + quelle + cr + " to " + cr + ziel + cr + cr +
                                    "Description: " + album::Fehlertext(f)
                              : "Fehler beim kopieren der Datei: " + cr + quelle + cr + " zu " + cr + ziel + cr + cr +
                                    "Beschreibung: " + album::Fehlertext(f),
            album::Stil::Stopp, album::Text("Fehler", "Error")};
}

album::Nachricht bewegefehler(const std::string& quelle, const platform::DateiFehler& f)
{
    const std::string cr(1, CR);
    return {album::Englisch() ? "Error while copying / moving the file: " + quelle + " " + cr + cr + "Description: " +
                                    album::Fehlertext(f)
                              : "Fehler beim Kopieren / Bewegen der Datei " + quelle + " aufgetreten." + cr + cr +
                                    "Fehlerbeschreibung: " + album::Fehlertext(f),
            album::Stil::Stopp, album::Text("Fehler", "Error")};
}

// What happens to a file the trash refuses: the user is asked, or answered for all of them.
enum class OhnePapierkorb { Fragen, AlleLoeschen, AlleBehalten };

// Whether the user lets a file the trash refused be deleted for good; "ja alle" and "nein alle"
// answer for the rest of the files too.
bool endgueltigLoeschen(const std::string& pfad, const std::string& grund, OhnePapierkorb& ohne,
                        const album::Rueckfrage& frage)
{
    if (ohne == OhnePapierkorb::Fragen) {
        const std::string cr(1, CR);
        const std::string warum = grund.empty() ? std::string() : " (" + grund + ")";
        const album::Antwort antwort = frage(
            {},
            {album::Englisch() ? "The file " + pfad + " cannot be moved to the trash" + warum + "." + cr +
                                    "Delete it for good? It cannot be restored afterwards."
                              : "Die Datei " + pfad + " kann nicht in den Papierkorb gelegt werden" + warum + "." + cr +
                                    "Soll sie endgültig gelöscht werden? Sie lässt sich danach nicht wiederherstellen.",
             album::Stil::JaJaAlleNeinNeinAlle | album::Stil::Ausrufezeichen, album::Text("Papierkorb", "Trash")});
        if (antwort == album::Antwort::JaAlle)
            ohne = OhnePapierkorb::AlleLoeschen;
        else if (antwort == album::Antwort::NeinAlle)
            ohne = OhnePapierkorb::AlleBehalten;
        else
            return antwort == album::Antwort::Ja;
    }
    return ohne == OhnePapierkorb::AlleLoeschen;
}

// Moves the file to the trash; when the trash cannot take it, the reason in the user's language
// where it is known ("" otherwise: the desktop's own words are English).
std::optional<std::string> inDenPapierkorb(const std::string& pfad)
{
    GFile* datei = g_file_new_for_path(pfad.c_str());
    GError* fehler = nullptr;
    const bool ok = g_file_trash(datei, nullptr, &fehler);
    g_object_unref(datei);
    if (ok)
        return std::nullopt;
    const bool keiner = g_error_matches(fehler, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED);
    g_clear_error(&fehler);
    return keiner ? album::Text("auf diesem Laufwerk gibt es keinen Papierkorb", "there is no trash on this drive")
                  : std::string();
}

// To the trash where the desktop has one; removed for good only when the user agrees. A file the
// user keeps is no failure. A delete changes the folder: where the folder takes no change, neither
// the trash nor a delete for good can take the file, and nothing is asked.
std::optional<platform::DateiFehler> entferne(const std::string& pfad, OhnePapierkorb& ohne,
                                              const album::Rueckfrage& frage)
{
    if (!vorhanden(pfad))
        return platform::DateiFehler{std::strerror(ENOENT), ENOENT};
    if (auto f = platform::PruefeEntfernen(pfad))
        return f;
    const auto grund = inDenPapierkorb(pfad);
    if (!grund || !endgueltigLoeschen(pfad, *grund, ohne, frage))
        return std::nullopt;
    if (::unlink(pfad.c_str()) != 0)
        return platform::Eintragsfehler(errno, pfad);
    return std::nullopt;
}

// The folder the files lie in is named where it refused the delete.
album::Nachricht loeschfehler(const std::string& ordner, const std::string& name, const platform::DateiFehler& f)
{
    const std::string cr(1, CR);
    const std::string grund = album::Fehlertext(f, ordner);
    return {album::Englisch() ? "Error while deleting the file: " + name + cr + cr + "Errordescription: " + grund
                              : "Fehler beim Löschen der Datei " + name + " aufgetreten." + cr + cr +
                                    "Fehlerbeschreibung: " + grund,
            album::Stil::Stopp, album::Text("Fehler", "Error")};
}

}  // namespace

void Dateiablage::Kopieren(const std::string& ordner, std::vector<std::string> namen)
{
    mOrdner = ordner;
    mNamen = std::move(namen);
    mVerschieben = false;
}

void Dateiablage::Ausschneiden(const std::string& ordner, std::vector<std::string> namen)
{
    Kopieren(ordner, std::move(namen));
    mVerschieben = true;
}

std::string Dateiablage::KopierQuelle() const
{
    std::string text = platform::MitTrenner(mOrdner);
    for (size_t i = 0; i < mNamen.size(); ++i)
        text += (i ? ";" : "") + mNamen[i];
    return text;
}

std::string FreierKopiename(const std::string& ordner, const std::string& name)
{
    const std::string o = platform::MitTrenner(ordner);
    std::string kandidat = "Kopie von " + name;
    for (int n = 1; vorhanden(o + kandidat); ++n)
        kandidat = "Kopie" + std::to_string(n) + " von " + name;
    return kandidat;
}

album::Nachricht FremderName(const std::string& ordner, const std::string& name)
{
    return album::Fehlernachricht(album::Text("Die Datei wurde übergangen, ihr Name nennt keine Datei im Ordner ",
                                              "The file was left out, its name names no file in the folder ") +
                                  ordner + ": \"" + name + "\"");
}

void Dateiablage::Einfuegen(const std::string& zielordner, const album::Fehlerbericht& fehler,
                            const album::Rueckfrage& frage, const Statusanzeige& status)
{
    auto zeige = [&](const std::string& text) {
        if (status)
            status(text);
    };
    zeige("Start Einfügen");
    if (mOrdner.empty() || mNamen.empty())
        return;
    const std::string von = platform::MitTrenner(mOrdner), nach = platform::MitTrenner(zielordner);
    const std::string cr(1, CR);
    for (size_t i = 0; i < mNamen.size(); ++i) {
        const std::string& name = mNamen[i];
        std::string rest;
        for (size_t k = (i + 1 < mNamen.size() ? i + 1 : i); k < mNamen.size(); ++k)
            rest += (rest.empty() ? "" : ";") + mNamen[k];
        if (!platform::IstNameImOrdner(name)) {
            fehler(FremderName(von, name));
            continue;
        }
        const std::string quelle = von + name, ziel = nach + name;

        if (vorhanden(ziel) && gleicheDatei(quelle, ziel)) {
            // Pasted where it lies: a copy gets a new name, a move has nothing to do.
            if (mVerschieben)
                continue;
            const std::string kopie = nach + FreierKopiename(nach, name);
            zeige("Kopiere: " + rest);
            if (auto f = platform::KopiereAtomar(quelle, kopie))
                fehler(kopierfehler(quelle, kopie, *f));
            continue;
        }
        if (vorhanden(ziel)) {
            const album::Antwort antwort = frage(
                {},
                {album::Englisch() ? "File: " + ziel + cr + "allraedy exist!" + cr + "Should the existing file be overwrite?"
                                  : "Datei: " + ziel + cr + "existiert bereits!" + cr +
                                        "Soll die vorhandene Datei überschrieben werden?",
                 album::Stil::JaNeinAbbrechen, album::Text("Warnung", "Warning")});
            if (antwort == album::Antwort::Abbrechen)
                break;
            if (antwort != album::Antwort::Ja)
                continue;
            zeige("Kopiere: " + rest);
            // Replaced in one step: the old file stays until the new one is complete.
            const auto f = mVerschieben ? verschiebe(quelle, ziel, true) : platform::KopiereAtomar(quelle, ziel);
            if (f)
                fehler(bewegefehler(quelle, *f));
            continue;
        }
        zeige("Kopiere: " + rest);
        if (mVerschieben) {
            if (auto f = verschiebe(quelle, ziel, false))
                fehler(bewegefehler(quelle, *f));
        } else if (auto f = platform::KopiereAtomar(quelle, ziel)) {
            fehler(kopierfehler(quelle, ziel, *f));
        }
    }
    mVerschieben = false;
    zeige("Fertig Kopieren");
}

std::string Loeschfrage(const std::vector<std::string>& namen, bool vorlagen)
{
    std::string text = vorlagen ? album::Text("Wollen Sie die ausgewählte Albumvorlage löschen?",
                                              "Would you delete the selected albumtemplate?")
                                : album::Text("Wollen Sie alle ausgewählten Bilder (Dateien) löschen?",
                                              "Would you delete all selected Pictures (Files)?");
    // The question names what goes, so that a yes never takes a file the user did not mean: the
    // files below it (a template by its name), as many as a question can show.
    constexpr size_t kGenannt = 10;
    text += CR;
    for (size_t i = 0; i < namen.size() && i < kGenannt; ++i)
        text += CR + (vorlagen ? platform::OhneEndung(Anzeigename(namen[i])) : Anzeigename(namen[i]));
    if (namen.size() > kGenannt) {
        const std::string mehr = std::to_string(namen.size() - kGenannt);
        text += CR + (album::Englisch() ? "… and " + mehr + " more" : "… und " + mehr + " weitere");
    }
    return text;
}

bool LoescheDateien(const std::string& ordner, const std::vector<std::string>& namen, bool vorlagen,
                    const album::Fehlerbericht& fehler, const album::Rueckfrage& frage)
{
    // A question about nothing would read as if something were about to go.
    if (namen.empty())
        return false;
    const album::Antwort antwort =
        frage({}, {Loeschfrage(namen, vorlagen), album::Stil::JaNein, album::Text("Frage", "Question")});
    if (antwort != album::Antwort::Ja)
        return false;
    const std::string o = platform::MitTrenner(ordner);
    OhnePapierkorb ohne = OhnePapierkorb::Fragen;
    for (const std::string& name : namen) {
        if (!platform::IstNameImOrdner(name)) {
            fehler(FremderName(o, name));
            continue;
        }
        if (auto f = entferne(o + name, ohne, frage))
            fehler(loeschfehler(ordner, name, *f));
        if (vorlagen && name.size() > 3) {
            const std::string vorlage = name.substr(0, name.size() - 3) + "vor";
            if (auto f = entferne(o + vorlage, ohne, frage))
                fehler(loeschfehler(ordner, vorlage, *f));
        }
    }
    return true;
}

}  // namespace explorer
