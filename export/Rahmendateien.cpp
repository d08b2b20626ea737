/*
 * Builds the frameset, the plain link menu and the script-driven tree menu of a web album as text,
 * and places them with the menu's script and images in the export folder. The three pages depend
 * on each other through fixed names: the frameset loads "menu.html" and "code.html" and names its
 * frames "menu", "code" and "text", and both menus open album pages in "text". One shared walk
 * over the album picks the pages for all three, so they agree on which pages exist. Each write
 * reports its outcome to the result list and to the export's state, and the step goes on after a
 * failure.
 */
#include "export/Rahmendateien.h"

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Schriftstapel.h"
#include "export/Exportnamen.h"
#include "export/Maskierung.h"
#include "export/Navigation.h"
#include "platform/Dateien.h"
#include "platform/Programmordner.h"
#include "platform/Textteile.h"

namespace webexport {

namespace {

constexpr const char* Z = "\r\n";

std::string hex(int32_t farbe)
{
    return platform::FarbeHex(farbe);
}

// The pages of the album, positions 1 .. page count, without those the export refuses.
template <class F>
void jedeSeite(const album::tAlbum& album, const Exportzustand& zustand, F f)
{
    // Position 0 of the list is skipped, and the walk ends at the smaller of the page count and
    // the list's end: a count of 5 with a list of size 4 visits positions 1 to 3.
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i)
        if (const auto& name = album.Seitenliste[static_cast<size_t>(i)].Seitenname; !zustand.SeiteVerweigert(name))
            f(name);
}

// An export again writes only what changed: the frame and menu files of an album as it was keep
// their files, so a sync tool does not upload them again.
std::optional<platform::DateiFehler> schreibe(const std::string& pfad, const std::string& text)
{
    return platform::SchreibeWennGeaendert(pfad, platform::Bytes(text.begin(), text.end()));
}

// A shipped file of the menu placed at `ziel` the same way.
std::optional<platform::DateiFehler> lege(const std::string& quelle, const std::string& ziel)
{
    // Filled by the read only for the failure case. The caller sees one kind of answer for reading
    // and writing: an empty optional means the file is in place, a value is the reason it is not.
    platform::DateiFehler fehler;
    const auto inhalt = platform::LeseDatei(quelle, &fehler);
    return inhalt ? platform::SchreibeWennGeaendert(ziel, *inhalt) : std::optional(fehler);
}

// A file shipped for the menu: the program folder's copy, else the one shipped with the program.
std::string menuequelle(const std::string& name, const std::string& programmpfad)
{
    const std::string eigen = programmpfad + "Menü/" + name;
    // `name` may hold a subfolder, as the images' names do, and is appended directly, so
    // `programmpfad` has to end with a separator. The choice is made for each file, so one menu
    // can mix files from both places.
    return album::Existiert(eigen, true) ? eigen : platform::ShippedRessourcen() + "Menü/" + name;
}

}  // namespace

const std::vector<std::string>& Menuebilder()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. `SchreibeRahmendateien` copies and lists by this order; another entry here also
    // changes the number of files it reports.
    static const std::vector<std::string> bilder{
        "menu_bar.gif",         "menu_corner.gif",     "menu_corner_minus.gif", "menu_corner_plus.gif",
        "menu_folder_close.gif", "menu_folder_open.gif", "menu_new_root.gif",     "menu_tee.gif",
        "menu_tee_minus.gif",   "menu_tee_plus.gif",   "menu_link_default.gif"};
    return bilder;
}

std::string FramesetHtml(const album::tAlbum& album, const Exportzustand& zustand)
{
    const std::string Q = "\"";
    std::string erste;
    // The walk cannot be left early, so it visits every page and keeps just the first one, which
    // the page frame shows at the start.
    jedeSeite(album, zustand, [&](const std::string& name) {
        if (erste.empty())
            erste = HtmlText(UrlPfad(name + ".htm"));
    });
    // Reached when the album has no pages or the export refuses them all; the frame then gets a
    // blank page in place of an empty source.
    if (erste.empty())
        erste = "about:blank";
    // A phone leaves a page little room beside a menu of 175 px: narrow windows give the menu a
    // quarter of their width, at least 90 px.
    std::string s;
    s += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\">" + std::string(Z);
    s += HtmlStart() + Z;
    s += "<head>" + std::string(Z);
    s += "<meta charset=\"utf-8\">" + std::string(Z);
    s += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">" + std::string(Z);
    s += "<title>" + HtmlText(album.Albumname) + " wurde mit brisora erstellt</title>" + Z;
    // A window 320 px wide gives the menu 90 px, since a quarter would be 80; 600 px gives 150. At
    // 699 px the quarter rounds to 175, so the width does not jump where the fixed 175 px takes
    // over at 700.
    s += "<script type=\"text/javascript\">function brMenuBreite(){var r=document.getElementById(\"brseiten\");"
         "var w=window.innerWidth;if(r)r.cols=(w<700?Math.max(90,Math.round(w/4)):175)+\",*\";}"
         "window.addEventListener(\"resize\",brMenuBreite);</script>" + std::string(Z);
    s += "</head>" + std::string(Z);
    // `onload` sets the menu width once at the start, and the resize listener keeps it up to date
    // afterwards.
    s += "<frameset cols=" + Q + "*" + Q + " rows=" + Q + "*" + Q + " onload=" + Q + "brMenuBreite()" + Q + ">" + Z;
    // The id is what `brMenuBreite` looks up; without it the script leaves the columns alone and
    // the 175 px given here stay.
    s += "<frameset id=" + Q + "brseiten" + Q + " cols=" + Q + "175,*" + Q + " rows=" + Q + "*" + Q
         + " frameborder=1 framespacing=5 border=5>" + Z;
    // The first row takes the full height and leaves none for the second: "code.html" is loaded
    // for its script, while "menu.html" fills the visible area.
    s += "<frameset cols=" + Q + "*" + Q + " rows=" + Q + "100%,*" + Q + " frameborder=0 framespacing=0 border=0>" + Z;
    // The frame name has to equal the value of `MTMenuFrame` in `CodeHtml`.
    s += "<frame marginwidth=0 marginheight=10 src=" + Q + "menu.html" + Q + " name=" + Q + "menu" + Q + " "
         + "scrolling=" + Q + "auto" + Q + " title=" + Q + album::Text("Menü", "Menu") + Q + ">" + Z;
    s += "<frame marginwidth=0 marginheight=0 src=" + Q + "code.html" + Q + " name=" + Q + "code" + Q
         + " scrolling=" + Q + "no" + Q + " title=" + Q + album::Text("Baummenü", "Tree menu") + Q + ">" + Z;
    s += "</frameset>" + std::string(Z);
    // Both menus use the frame name "text" as their link target. Renamed only here, their links
    // would no longer open in this frame.
    s += "<frame marginwidth=0 marginheight=0 src=" + Q + erste + Q + " name=" + Q + "text" + Q + " title=" + Q
         + album::Text("Seite", "Page") + Q + ">" + Z;
    s += "</frameset>" + std::string(Z);
    s += "<noframes>" + std::string(Z);
    s += "<body><p>The <code>NOFRAMES</code> could be help but sorry you have a very old browser change it</p></body>"
         + std::string(Z);
    s += "</noframes>" + std::string(Z);
    s += "</frameset>" + std::string(Z);
    s += "</html>" + std::string(Z);
    return s;
}

std::string MenueHtml(const album::tAlbum& album, const std::string& ordner, Exportzustand& zustand)
{
    const auto& schriften = album.Schriften;
    const auto& normal = schriften.NormalerText;
    std::string s;
    s += "<!DOCTYPE html>" + std::string(Z) + HtmlStart() + Z + "<head>" + Z + "<meta charset=\"utf-8\">" + Z
         + "<title>Brisora Ausweichmenü</title>" + Z;
    s += "</head>" + std::string(Z);
    s += "<body bgcolor=#FFFFFF";
    // Without an active link format the three colour attributes are left out, and the browser's
    // own link colours apply.
    if (schriften.LinkformatAktiv != 0)
        s += " link=#" + hex(schriften.LinkNeu.Farbe) + " vlink=#" + hex(schriften.LinkBesucht.Farbe) + " alink=#"
             + hex(schriften.LinkAktiv.Farbe);
    s += ">" + std::string(Z);
    s += "<div style=\"Color:#" + hex(normal.Farbe) + "; ";
    if (normal.Fett != 0)
        s += "font-weight:bold; ";
    if (normal.Kursiv != 0)
        s += "font-style:italic; ";
    if (normal.Unterstrichen != 0)
        s += "text-decoration:underline; ";
    s += " font-size:" + std::to_string(normal.Groesse) + "pt; font-family:" + album::CssSchriftstapel(normal.Schriftart)
         + ";\">" + Z;
    s += "<p>" + std::string(Z);
    jedeSeite(album, zustand, [&](const std::string& name) {
        // Position 0 is enough because a page name is resolved without it; only "<vor>" and
        // "<zurück>" need a position. The walk takes its names from `album.Seitenliste` but the
        // lookup uses `zustand.Album.Seitennamen`, so both must hold the same names for the links
        // to be filled.
        const std::string link = LoeseNavigation(name + ".htm", 0, ordner, zustand);
        s += "<a href=\"" + HtmlText(UrlPfad(link)) + "\" target=\"text\" style=\"white-space:nowrap\">"
             + HtmlText(name) + "</a><br>" + Z;
    });
    s += "</p>" + std::string(Z);
    s += "</div>" + std::string(Z) + "</body>" + Z + "</html>" + Z;
    return s;
}

std::string CodeHtml(const album::tAlbum& album, const Exportzustand& zustand)
{
    const std::string Q = "\"";
    // Puts the value between quotes as it is, so free text such as the album name has to pass
    // through `JsText` first. Booleans, numbers and null are written without this helper: quoted,
    // "false" would be a non-empty string, which JavaScript takes as true.
    auto var = [&](const std::string& name, const std::string& wert) { return "var " + name + " = " + Q + wert + Q + ";" + Z; };
    std::string s;
    s += "<!DOCTYPE html>" + std::string(Z);
    s += HtmlStart() + Z;
    s += "<head>" + std::string(Z);
    s += "<meta charset=\"utf-8\">" + std::string(Z);
    s += "<title>brisora das menü</title>" + std::string(Z);
    // Has to stand before the inline script, which already uses `IconList`, `MTMIcon` and `MTMenu`
    // while the head is being read; the page itself defines none of them.
    s += "<script type=" + Q + "text/javascript" + Q + " src=" + Q + "mtmcode.js" + Q + ">" + Z;
    s += "</script>" + std::string(Z);
    s += "<script type=" + Q + "text/javascript" + Q + ">" + Z;
    s += var("MTMTableWidth", "100%");
    s += var("MTMenuFrame", "menu");
    s += "var MTMSubsGetPlus = true;" + std::string(Z);
    s += "var MTMEmulateWE = false;" + std::string(Z);
    // The same folder name that `SchreibeRahmendateien` creates and fills; the two have to change
    // together.
    s += var("MTMenuImageDirectory", "menu-images/");
    s += var("MTMBGColor", "#" + hex(album.MenueHintergrund));
    s += var("MTMBackground", "");
    s += var("MTMTextColor", "white");
    s += var("MTMLinkColor", "#" + hex(album.MenueText));
    s += var("MTMAhoverColor", "#" + hex(album.MenueHover));
    s += "var MTMTrackColor =" + Q + "yellow" + Q + ";" + Z;
    s += var("MTMSubExpandColor", "white");
    s += var("MTMSubClosedColor", "white");
    s += var("MTMRootIcon", "menu_new_root.gif");
    s += var("MTMenuText", JsText(album.Albumname));
    s += var("MTMRootColor", "#" + hex(album.MenueText));
    s += var("MTMRootFont", "Arial, Helvetica, sans-serif");
    s += var("MTMRootCSSize", "84%");
    s += var("MTMRootFontSize", "-1");
    s += var("MTMenuFont", "Arial, Helvetica, sans-serif");
    s += var("MTMenuCSSize", "84%");
    s += var("MTMenuFontSize", "-1");
    s += "var MTMLinkedSS = false;" + std::string(Z);
    s += var("MTMSSHREF", "style/menu.css");
    s += "var MTMSubsAutoClose = false;" + std::string(Z);
    s += "var MTMTimeOut = 25;" + std::string(Z);
    s += "var MTMIconList = null;" + std::string(Z);
    s += "MTMIconList = new IconList();" + std::string(Z);
    s += "MTMIconList.addIcon(new MTMIcon(" + Q + "menu_link_external.gif" + Q + ", " + Q + "http://" + Q + ", " + Q
         + "pre" + Q + "));" + Z;
    s += "MTMIconList.addIcon(new MTMIcon(" + Q + "menu_link_pdf.gif" + Q + ", " + Q + ".pdf" + Q + ", " + Q + "post"
         + Q + "));" + Z;
    s += "var menu = null;" + std::string(Z);
    s += "menu = new MTMenu();" + std::string(Z);
    jedeSeite(album, zustand, [&](const std::string& name) {
        // The target is encoded as a URL first and then escaped for the script string, because the
        // script reader undoes the outer layer before the address is used. The visible name is
        // plain text and needs the script escaping alone.
        s += "menu.MTMAddItem(new MTMenuItem(" + Q + JsText(name) + Q + "," + Q
             + JsText(UrlPfad(name + ".htm")) + Q + ", " + Q + "text" + Q + "));" + Z;
    });
    s += "</script>" + std::string(Z);
    s += "</head>" + std::string(Z);
    // The menu starts only once the page has loaded; by then the script in the head has added
    // every item.
    s += "<body onload=" + Q + "MTMStartMenu()" + Q + " bgcolor=#" + hex(album.MenueHintergrund) + " text=" + Q + "#ffffcc" + Q + " link=" + Q
         + "yellow" + Q + " vlink=" + Q + "lime" + Q + " alink=" + Q + "red" + Q + ">" + Z;
    s += "</body>" + std::string(Z);
    s += "</html>" + std::string(Z);
    return s;
}

Rahmenergebnis SchreibeRahmendateien(const std::string& ordner, const album::tAlbum& album, Exportzustand& zustand)
{
    const std::string& programmpfad = zustand.Album.Programmpfad;
    Rahmenergebnis ergebnis;
    // A failure is kept twice: in the result for the caller, and in the export's state together
    // with a readable message.
    auto fehlt = [&](const std::string& pfad, const platform::DateiFehler& fehler) {
        ergebnis.fehler.emplace_back(pfad, fehler);
        zustand.DateiNichtGeschrieben(pfad, fehler, album::Schreibfehler(pfad, fehler));
    };
    // The path is listed whether or not the write worked, so `dateien` says what belongs to the
    // step and `fehler` what went wrong. `Platziere` is called only after success.
    auto merke = [&](const std::string& pfad, const std::optional<platform::DateiFehler>& fehler) {
        ergebnis.dateien.push_back(pfad);
        if (fehler)
            fehlt(pfad, *fehler);
        else
            zustand.Platziere(pfad);
    };

    const std::string frameset = ordner + AlbumDateiname(album.Albumname) + ".html";
    merke(frameset, schreibe(frameset, FramesetHtml(album, zustand)));

    const std::string skript = ordner + "mtmcode.js";
    merke(skript, lege(menuequelle("mtmcode.js", programmpfad), skript));

    // A link in its place gives way to a folder of our own; a failure shows at the images.
    (void)platform::LegeOrdnerAn(ordner + "menu-images");
    for (const auto& bild : Menuebilder()) {
        const std::string ziel = ordner + "menu-images/" + bild;
        // Listed before the source is looked for, so a missing image does not shorten the list: 1
        // frameset, 1 script, 11 images and 3 menu files make 16.
        ergebnis.dateien.push_back(ziel);
        const std::string quelle = menuequelle("menu-images/" + bild, programmpfad);
        // An image with no source is passed over without an error. The script above has no such
        // test, so its absence is reported as a failed read.
        if (album::Existiert(quelle, true)) {
            if (const auto fehler = lege(quelle, ziel))
                fehlt(ziel, *fehler);
            else
                zustand.Platziere(ziel);
        }
    }

    const std::string menue = ordner + "menu.html";
    merke(menue, schreibe(menue, MenueHtml(album, ordner, zustand)));
    // Entered directly and not through `merke`, which would also record the file as placed
    // although nothing is written for it.
    ergebnis.dateien.push_back(ordner + "menu_empty.html");
    const std::string code = ordner + "code.html";
    merke(code, schreibe(code, CodeHtml(album, zustand)));
    return ergebnis;
}

}  // namespace webexport
