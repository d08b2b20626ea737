#include "app/shell/Explorerbaum.h"

#include <cerrno>

#include "album/Dateischreiber.h"
#include "album/Dateistand.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitendateien.h"
#include "export/Spezialseitennamen.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Text.h"

namespace shell {

using album::kern;
using album::Text;

namespace {

void meldeUnsicherenNamen()
{
    album::ZeigeMeldung(Text("Der Name darf nicht leer sein und weder \"/\" noch \"\\\" noch \"..\" enthalten.",
                             "The name must not be empty and must not contain \"/\", \"\\\" or \"..\"."),
                        album::Stil::Ok, Text("Ungültiger Name", "Name fault"));
}

// Renames a file in its folder; an existing target is replaced only when `ersetzen` and only when
// the user may write it. Reports a failure and returns false.
bool benenneDateiUm(const std::string& alt, const std::string& neu, bool ersetzen)
{
    const auto fehler = platform::BenenneUm(alt, neu, ersetzen);
    if (!fehler)
        return true;
    if (fehler->nummer == EEXIST)
        album::ZeigeMeldung(Text("Die Datei existiert bereits: ", "The file already exists: ") + neu, album::Stil::Ok,
                            Text("Fehler", "Error"));
    else
        album::ZeigeMeldung(Text("Die Datei kann nicht umbenannt werden: ", "The file cannot be renamed: ") + alt
                                + "\r" + album::Fehlertext(*fehler),
                            album::Stil::Ok, Text("Fehler", "Error"));
    return false;
}

Umbenennung albumUmbenennen(const std::string& neu)
{
    auto& a = kern().AlbumDaten;
    const std::string alt = a.Albumpfad + a.Albumdatei;
    if (a.Albumdatei.empty() || !album::Existiert(alt, true)) {
        a.Albumpfad.clear();
        a.Albumdatei.clear();
        a.Albumname = neu;
        a.Geaendert = -1;
        return {false, neu};
    }
    const std::string ziel = a.Albumpfad + neu + ".apr";
    if (ziel != alt) {
        // The lock goes with the name: a second program must not open the album under its new name.
        album::Sperrwechsel sperre(alt, ziel);
        if (const auto& nein = sperre.Verweigert()) {
            album::ZeigeMeldung(*nein);
            return {true, {}};
        }
        bool ersetzen = false;
        if (album::Existiert(ziel)) {
            const std::string text =
                album::Englisch() ? "The album allready exist with the name " + neu + " in the same directory\r\r"
                                        "Soll diese Datei überschrieben werden"
                                  : "Album existiert mit dem Namen " + neu + "in dem gleichen Verzeichnis bereits\r\r"
                                        "Soll diese Datei überschrieben werden";
            if (album::ZeigeMeldung(text, album::Stil::JaNein, "Warnung") != album::Antwort::Ja)
                return {true, {}};
            ersetzen = true;  // one rename replaces the other file; nothing is deleted first
        }
        if (!benenneDateiUm(alt, ziel, ersetzen))
            return {true, {}};
        sperre.Uebernimm();
    }
    a.Albumdatei = neu + ".apr";
    a.Albumname = neu;
    return {false, neu};
}

Umbenennung seiteUmbenennen(int position, const std::string& neu)
{
    auto& a = kern().AlbumDaten;
    for (int i = 1; i <= a.Seitenanzahl && i < static_cast<int>(a.Seitenliste.size()); ++i) {
        if (a.Seitenliste[i].Seitenname != neu)
            continue;
        if (i == position)
            return {false, neu};
        album::ZeigeMeldung(Text("Name darf nur einmal vorkommen", "The name could be only one times "), album::Stil::Ok,
                            Text("Ungültiger Name", "Name fault"));
        return {true, {}};
    }
    auto& e = a.Seitenliste[position];
    const std::string datei = album::Seitendatei(a, e);
    const bool dateiDa = !datei.empty() && album::Existiert(datei, true);

    e.Seitenname = neu;
    a.Geaendert = -1;
    const int slot = e.Slot;
    const bool offen = slot >= 1 && slot < static_cast<int>(kern().SeitenFenster.size());
    if (offen && kern().SeitenFenster[slot])
        kern().SeitenFenster[slot]->SetzeTitel(neu);
    if (dateiDa) {
        // The file keeps its name, which the album file on disk names, until the album is saved:
        // then it takes the page's name together with the album file (`DateienFolgenNamen`).
        e.DateiFolgtNamen = true;
    } else {
        // No file yet: the next save gives the page a free name in the album's folder, never a
        // file of the new name that is already there.
        e.Dateiname.clear();
        if (offen)
            kern().SeitenStatus[slot].Geaendert = -1;
    }
    return {false, neu};
}

}  // namespace

std::vector<Knoten> ExplorerKnoten(const album::tAlbum& album, const Knotentexte& texte)
{
    std::vector<Knoten> knoten;
    knoten.push_back({"", album.Albumname, 0, "AlbumZu", "Album", true});
    for (int p = 1; p <= album.Seitenanzahl && p < static_cast<int>(album.Seitenliste.size()); ++p)
        knoten.push_back({"", album.Seitenliste[p].Seitenname, 1, "Seite", "Seite", false});
    const int vorlagen = static_cast<int>(knoten.size()) + 1;
    knoten.push_back({"Vorlagen", texte.Vorlagen, 0, "VorlagenZu", "Vorlagen", false});
    knoten.push_back({"Allgemein", texte.Allgemein, vorlagen, "Vorlage", "Vorlage", false});
    knoten.push_back({"Seitenvorlage", texte.Seitenvorlage, vorlagen, "Vorlage", "Vorlage", false});
    knoten.push_back({"Umschlagvorlage", texte.Umschlagvorlage, vorlagen, "Vorlage", "Vorlage", false});
    return knoten;
}

Umbenennung BenenneKnotenUm(int index, const std::string& alterText, const std::string& neu)
{
    // A label left as it was renames nothing: there is nothing to refuse, to ask or to tell.
    if (neu == alterText)
        return {false, neu};
    if (webexport::IstSpezialseite(neu) || webexport::IstSpezialseite(alterText)) {
        album::ZeigeMeldung(Text("Der Name ist reserviert und darf nicht verändert werden!",
                                 "The name ist reserved und could not be changed!"),
                            album::Stil::Ausrufezeichen, Text("Hinweis", "Attention"));
        return {true, {}};
    }
    if (index < 1 || index > kern().AlbumDaten.Seitenanzahl + 1)
        return {true, {}};  // the template branch keeps its texts
    // A name that is empty, "." or "..", too long, or holds "/", "\" or a control character would
    // make the file's name a path outside the album's folder: refused with a message.
    if (!platform::IstSichererName(neu)) {
        meldeUnsicherenNamen();
        return {true, {}};
    }
    if (index == 1)
        return albumUmbenennen(neu);
    return seiteUmbenennen(index - 1, neu);
}

std::optional<std::pair<int, int>> SeitenZug(int p, int n, const std::string& beschreibung)
{
    if (p < 1 || p > n)
        return std::nullopt;
    const std::string wort = platform::KleinAscii(beschreibung);
    if (wort == "explup")
        return p > 1 ? std::pair{p, p - 1} : std::pair{1, n};
    if (wort == "expldown")
        return p < n ? std::pair{p, p + 1} : std::pair{n, 1};
    return std::nullopt;
}

}  // namespace shell
