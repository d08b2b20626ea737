/*
 * Builds the search script of an album in three stages: each page record is boiled down to a
 * search record, the records are put into one JavaScript text, and that text is written to the
 * export folder. Pages come through `LeseSeite`, so open pages count with their unsaved changes.
 * Raw values are kept in the records and escaped only when the script text is put together, so a
 * record must not be escaped beforehand.
 */
#include "export/Suchdatei.h"

#include <algorithm>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "export/Maskierung.h"
#include "export/Seitenquelle.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Text.h"
#include "platform/Textteile.h"

namespace webexport {

namespace {

constexpr const char* kZeilenende = "\r\n";

std::string dateiname(const std::string& pfad)
{
    return platform::TeilePfad(platform::VonFremdemPfad(pfad)).datei;
}

// Text of nothing but blanks counts as empty too.
bool leer(const std::string& text)
{
    return platform::Trimme(text).empty();
}

}  // namespace

Sucheintrag EintragFuer(const std::string& seitenname, const album::tSeite& seite)
{
    Sucheintrag e;
    e.seitenname = seitenname;
    // Element lists are used from index 1, and a `Frei` other than 0 marks a place not in use,
    // whose old content must not be found.
    for (size_t i = 1; i < seite.Bilder.size(); ++i)
        if (seite.Bilder[i].Frei == 0)
            e.bilder += dateiname(seite.Bilder[i].Bilddatei) + " ";
    for (size_t i = 1; i < seite.Panoramen.size(); ++i) {
        const auto& p = seite.Panoramen[i];
        if (p.Frei != 0)
            continue;
        // `MaxBild` comes from the page record and is brought into range before it serves as an
        // index: 0 or less gives no picture, too large a value stops at `kPanoramaBilder - 1`.
        const int letztes = std::clamp<int>(p.MaxBild, 0, album::kPanoramaBilder - 1);
        for (int k = 1; k <= letztes; ++k)
            e.bilder += dateiname(p.Panoramabilder[static_cast<size_t>(k)].BildURL) + " ";
    }
    for (size_t i = 1; i < seite.Texte.size(); ++i)
        if (seite.Texte[i].Frei == 0)
            e.woerter += seite.Texte[i].Eingabetext + " ";
    // "it's" becomes "it s", and a CR LF pair becomes two blanks, so words on neighbouring lines
    // stay apart. Title and description keep these characters and rely on `JsText` alone.
    std::replace_if(e.woerter.begin(), e.woerter.end(), [](char c) { return c == '\r' || c == '\n' || c == '\''; }, ' ');
    e.titel = seite.Titel;
    e.beschreibung = seite.Beschreibung;
    return e;
}

std::string SuchdateiText(const std::vector<Sucheintrag>& eintraege)
{
    std::string s = "var p = new Array(); // Sammlung aller Seiten" + std::string(kZeilenende) + kZeilenende;
    for (const auto& e : eintraege) {
        // This assignment makes `p` one longer, which is why the lines after it address
        // `p.length-1`. `Eintrag` is declared further down in the script; JavaScript makes
        // function declarations known before the code runs.
        s += "p[p.length]          = new Eintrag();" + std::string(kZeilenende);
        s += "p[p.length-1].kw     = 'Brisora," + JsText(e.woerter) + "';" + kZeilenende;
        s += "p[p.length-1].url    = '" + JsText(e.seitenname + ".htm") + "';" + kZeilenende;
        // No semicolon is written here, so the line end is what closes the statement in the
        // script.
        s += "p[p.length-1].Bilder = '" + JsText(e.bilder) + "'" + kZeilenende;
        // A field left out stays undefined in the browser, since `new Eintrag()` is called without
        // arguments.
        if (!leer(e.titel))
            s += "p[p.length-1].title  = '" + JsText(e.titel) + "';" + kZeilenende;
        if (!leer(e.beschreibung))
            s += "p[p.length-1].desc = '" + JsText(e.beschreibung) + "'" + kZeilenende;
        s += kZeilenende;
    }
    // The loop runs while the script loads, so `splitter` must be defined by then if there is any
    // record. It replaces each `kw` string by what `splitter` returns.
    for (const char* zeile :
         {"for (var i=0; i < p.length; i++)", "  p[i].kw = splitter(p[i].kw);", "function Eintrag(kw, url, title, Bilder, desc)",
          "{", "  this.kw     = kw;", "  this.url    = url;", "  this.title  = title;", "  this.Bilder  = Bilder;",
          "  this.desc   = desc;", "}", "", ""})
        s += std::string(zeile) + kZeilenende;
    return s;
}

album::Erfolg ErzeugeSuchdatei(const std::string& ordner, const Exportquelle& quelle,
                               const std::vector<std::string>& verweigert)
{
    const auto& album = quelle.Album;
    std::vector<Sucheintrag> eintraege;
    std::string fehler;  // the first failure, reported at the end
    for (int pos = 1; pos <= album.Seitenanzahl && static_cast<size_t>(pos) < album.Seitenliste.size(); ++pos) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
        if (std::find(verweigert.begin(), verweigert.end(), eintrag.Seitenname) != verweigert.end())
            continue;  // the export does not write it: no hit may lead there
        const Seitenlesung gelesen = LeseSeite(quelle, eintrag);
        // A missing page file or one outside the album's folder is passed over without a message;
        // only an unreadable one counts as a failure, and the loop goes on after it.
        if (gelesen.seite)
            eintraege.push_back(EintragFuer(eintrag.Seitenname, *gelesen.seite));
        else if (gelesen.art == Seitenlesung::Art::Unlesbar && fehler.empty())
            fehler = gelesen.grund;
    }
    const std::string ziel = platform::MitTrenner(ordner) + "daten.js";
    const std::string text = SuchdateiText(eintraege);
    if (const auto schreibfehler = platform::SchreibeWennGeaendert(ziel, platform::Bytes(text.begin(), text.end())))
        fehler = album::Fehlertext(*schreibfehler);
    if (fehler.empty())
        return {};
    return album::Fehlernachricht(album::Text("Fehler beim generieren der Suchdatei: ",
                                              "Error while generating the searchfile: ")
                                  + ziel + "\r" + fehler);
}

}  // namespace webexport
