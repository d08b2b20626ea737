#include "export/SeitenHtml.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "album/Dateischreiber.h"
#include "album/Elementart.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Linkansicht.h"
#include "album/Schriftstapel.h"
#include "album/Tagestipp.h"
#include "export/Maskierung.h"
#include "export/Medien.h"
#include "export/Navigation.h"
#include "export/Suchdatei.h"
#include "export/Webbild.h"
#include "export/Webeffekte.h"
#include "export/Webklang.h"
#include "imaging/FreeImageHuelle.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Pfade.h"
#include "platform/Programmordner.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"

namespace webexport {

using album::Stil;
using album::Effektangabe;
using album::Elementart;
using album::LiesEffekttag;
using album::CssSchriftstapel;
using album::Existiert;
using album::haken;
using album::HatRahmen;
using album::kPanoramaBilder;
using album::Schreibfehler;
using album::SucheDatei;
using album::tBildElement;
using album::Text;
using album::tSchrift;
using album::tSeite;
using album::tTextElement;

namespace {

constexpr const char* kZeile = "\r\n";

struct Platz {
    int32_t nr;
    Elementart art;
    size_t index;
};

// Every element in use, sorted by its order number; equal numbers keep the collecting order. An
// element whose number another shares, or lies beyond the list, follows it rather than being
// left off the web page.
std::vector<Platz> reihenfolge(const tSeite& seite)
{
    std::vector<Platz> plaetze;
    auto sammle = [&](const auto& liste, Elementart art) {
        for (size_t i = 1; i < liste.size(); ++i)
            if (liste[i].Frei == 0)
                plaetze.push_back({liste[i].ReihenfolgeNr(), art, i});
    };
    sammle(seite.Texte, Elementart::Text);
    sammle(seite.Bilder, Elementart::Bild);
    sammle(seite.Panoramen, Elementart::Panorama);
    sammle(seite.Suchmaschinen, Elementart::Suchmaschine);
    std::stable_sort(plaetze.begin(), plaetze.end(), [](const Platz& a, const Platz& b) { return a.nr < b.nr; });
    return plaetze;
}

std::string zahl(int64_t z)
{
    return std::to_string(z);
}

std::string box(int16_t links, int16_t oben, int16_t breite, int16_t hoehe, size_t ebene)
{
    return "left:" + zahl(links) + "px;top:" + zahl(oben) + "px;width:" + zahl(breite) + "px;height:" + zahl(hoehe)
           + "px;z-index:" + zahl(static_cast<int64_t>(ebene));
}

// The box of a text. The page sets a text on its lines as written and sizes the label to it; a
// browser sets it a little wider or taller, so the box grows with its text rather than cut it:
// its size on the page is the least size. Only a tip that wraps on the page (tip mode above 1)
// wraps at the element's width.
std::string textbox(const tTextElement& t, size_t ebene)
{
    const bool umbrechen = t.Tippmodus() > 1;
    return "left:" + zahl(t.Links) + "px;top:" + zahl(t.Oben) + "px;" + (umbrechen ? "width:" : "min-width:")
           + zahl(std::max<int16_t>(t.Breite, 0)) + "px;min-height:" + zahl(std::max<int16_t>(t.Hoehe, 0))
           + "px;z-index:" + zahl(static_cast<int64_t>(ebene)) + ";overflow:visible;white-space:"
           + (umbrechen ? "pre-wrap" : "pre");
}

// An attribute value for a link target: addresses as they are, file paths URL-encoded.
std::string href(const std::string& ziel)
{
    const std::string klein = platform::KleinAscii(ziel);
    const bool adresse = klein.rfind("http://", 0) == 0 || klein.rfind("https://", 0) == 0 || klein.rfind("mailto:", 0) == 0;
    if (!adresse)
        return HtmlText(UrlPfad(ziel));
    // A blank is no character of an address; written as typed it breaks the link in some places.
    std::string kodiert;
    for (char c : ziel)
        kodiert += c == ' ' ? std::string("%20") : std::string(1, c);
    return HtmlText(kodiert);
}

std::string mitZeilenumbruechen(const std::string& text)
{
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            aus += "<br>";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            aus += HtmlText(std::string_view(&text[i], 1));
        }
    }
    return aus;
}

std::string zielAttribut(int32_t verhalten)
{
    return verhalten == 1 ? " target=\"_top\"" : verhalten == 2 ? " target=\"_blank\"" : "";
}

std::string schriftStil(const tSchrift& s)
{
    std::string stil = ";color:#" + platform::FarbeHex(s.Farbe) + ";font-family:" + CssSchriftstapel(s.Schriftart, haken().GezeichneteFamilie(s));
    if (s.Groesse > 0)
        stil += ";font-size:" + zahl(s.Groesse) + "pt";
    if (const int abstand = haken().Zeilenabstand(s); abstand > 0) {
        stil += ";line-height:" + zahl(abstand) + "px";
        // A browser sets the first line at another height than the page; the box moves so the
        // lines sit where the page draws them.
        if (const int versatz = haken().Grundlinienversatz(s); versatz != 0)
            stil += ";margin-top:" + zahl(versatz) + "px";
    }
    if (s.Fett != 0)
        stil += ";font-weight:bold";
    if (s.Kursiv != 0)
        stil += ";font-style:italic";
    if (s.Unterstrichen != 0)
        stil += ";text-decoration:underline";
    return stil;
}

class Schreiber {
public:
    Schreiber(const tSeite& seite, const std::string& seitenname, int16_t pos, const std::string& ordner,
              webexport::Exportzustand& zustand)
        : mSeite(seite), mName(seitenname), mPos(pos), mOrdner(platform::MitTrenner(ordner)), mAlbum(zustand.Album),
          mZustand(zustand)
    {
    }

    std::string Html()
    {
        const auto plaetze = reihenfolge(mSeite);
        const bool suche = std::any_of(plaetze.begin(), plaetze.end(), [](const Platz& p) { return p.art == Elementart::Suchmaschine; });
        zeile("<!DOCTYPE html>");
        zeile(HtmlStart());
        zeile("<head>");
        zeile("<meta charset=\"utf-8\">");
        zeile("<title>" + HtmlText(mSeite.Titel.empty() ? mName : mSeite.Titel) + "</title>");
        weiterschalten();
        if (suche) {
            zeile("<script src=\"suchscr.js\"></script>");
            zeile("<script src=\"daten.js\"></script>");
        }
        for (const auto& skript : SeitenSkripte(mSeite))
            zeile("<script src=\"" + skript + "\" defer></script>");
        zeile("<style>body{margin:0}.e{position:absolute;overflow:hidden;box-sizing:border-box}"
              ".nav{position:absolute;top:2px;left:0;right:0;text-align:center;z-index:32767}</style>");
        zeile("</head>");
        zeile(koerper());
        navigation();
        macheWebbilder();
        for (size_t k = 0; k < plaetze.size(); ++k) {
            const auto& p = plaetze[k];
            switch (p.art) {
            case Elementart::Text: text(p.index, k + 1); break;
            case Elementart::Bild: bild(p.index, k + 1); break;
            case Elementart::Panorama: panorama(p.index, k + 1); break;
            case Elementart::Suchmaschine: suchfeld(p.index, k + 1); break;
            case Elementart::Keine: break;
            }
        }
        seitenklang();
        zeile("</body>");
        zeile("</html>");
        return mHtml;
    }

private:
    void zeile(const std::string& text) { mHtml += text + kZeile; }

    std::string medium(const std::string& pfad, Medienart art, const std::string& rahmen = {},
                       const std::string& effekt = {})
    {
        if (pfad.empty())
            return {};
        const std::string klein = platform::KleinAscii(pfad);
        if (klein.rfind("http://", 0) == 0 || klein.rfind("https://", 0) == 0)
            return pfad;
        return KopiereMedium(platform::VonFremdemPfad(pfad), mOrdner, art, mZustand, rahmen, effekt);
    }

    // The page sound, looping as the page plays it, and its speaker button (placed and shown by
    // its script, which starts the sound at the reader's first act).
    void seitenklang()
    {
        const std::string& pfad = mSeite.Seitenklang;
        const std::string klein = platform::KleinAscii(pfad);
        const std::string klang = pfad.empty() || klein.rfind("http://", 0) == 0 || klein.rfind("https://", 0) == 0
                                      ? pfad
                                      : PlatziereSeitenklang(platform::VonFremdemPfad(pfad), mOrdner, mZustand);
        if (klang.empty())
            return;
        const std::string wort = HtmlText(Text("Ton an oder aus", "Sound on or off"));
        const std::string an = HtmlText(Text("Ton an", "Sound on"));
        const std::string aus = HtmlText(Text("Ton aus", "Sound off"));
        zeile("<audio id=\"brklang\" src=\"" + href(klang) + "\" loop autoplay preload=\"auto\"></audio>");
        zeile("<button type=\"button\" id=\"brklangknopf\" hidden title=\"" + wort + "\" aria-label=\"" + wort
              + "\" data-an=\"" + an + "\" data-aus=\"" + aus
              + "\" style=\"position:absolute;left:4px;top:0;width:32px;height:32px;padding:0;line-height:0;"
                "z-index:32767\"><img src=\"" + kKlangBildAus + "\" alt=\"" + aus
              + "\" width=\"24\" height=\"24\" style=\"vertical-align:middle\"></button>");
    }

    std::string link(const std::string& ziel) { return LoeseNavigation(ziel, mPos, mOrdner, mZustand); }

    void weiterschalten()
    {
        const int64_t zeit = mSeite.Navigation.Weiterschaltzeit();
        if (zeit == 0)
            return;
        const std::string seite = link(zeit > 0 ? "<vor>" : "<zurück>");
        if (!seite.empty())
            zeile("<meta http-equiv=\"refresh\" content=\"" + zahl(zeit > 0 ? zeit : -zeit) + "; url=" + href(seite)
                  + "\">");
    }

    std::string koerper()
    {
        std::string tag = "<body bgcolor=#" + platform::FarbeHex(mSeite.Hintergrundfarbe);
        std::string hintergrund = mSeite.Hintergrundbild;
        // A bare name is a background shipped with the program.
        if (!hintergrund.empty() && hintergrund.find('/') == std::string::npos
            && hintergrund.find('\\') == std::string::npos)
            hintergrund = mAlbum.Programmpfad + hintergrund;
        if (const auto ref = medium(hintergrund, Medienart::Bild); !ref.empty())
            tag += " background=\"" + href(ref) + "\"";
        const auto& s = mAlbum.Schriften;
        if (s.LinkformatAktiv != 0)
            tag += " link=#" + platform::FarbeHex(s.LinkNeu.Farbe) + " vlink=#" + platform::FarbeHex(s.LinkBesucht.Farbe) + " alink=#"
                   + platform::FarbeHex(s.LinkAktiv.Farbe);
        return tag + ">";
    }

    void navigation()
    {
        const auto& n = mSeite.Navigation;
        const struct {
            const std::string& bild;
            const char* ziel;
            const char* wort;
        } knoepfe[] = {{n.BildZurueck, "<zurück>", Text("Zurück", "Back")},
                       {n.BildInhalt, "<inhalt>", Text("Inhalt", "Contents")},
                       {n.BildVor, "<vor>", Text("Vor", "Next")}};
        std::string leiste;
        for (const auto& k : knoepfe) {
            if (k.bild.empty())
                continue;
            const std::string ziel = link(k.ziel);
            if (ziel.empty())
                continue;  // no page to go to: no button, and its picture is not placed
            const std::string bild = medium(k.bild, Medienart::Bild);
            const std::string inhalt = bild.empty() ? HtmlText(k.wort)
                                                    : "<img src=\"" + href(bild) + "\" alt=\"" + HtmlText(k.wort) + "\">";
            leiste += "<a href=\"" + href(ziel) + "\">" + inhalt + "</a>";
        }
        if (!leiste.empty())
            zeile("<div class=\"nav\">" + leiste + "</div>");
    }

    void text(size_t i, size_t ebene)
    {
        const auto& t = mSeite.Texte[i];
        const std::string& anzeige = t.Anzeigetext().empty() ? t.Eingabetext : t.Anzeigetext();
        // An entry of a page list (the page's name, linked to it) goes with a page the export refuses.
        if (const std::string seite = VerlinkteSeite(t.Hyperlink, mAlbum);
            !seite.empty() && mZustand.SeiteVerweigert(seite) && platform::Trimme(anzeige) == seite)
            return;
        // A linked text in the album's link colour, underlined, as the album's page shows it: also
        // a text made before the album took another design, and one whose page is not exported.
        std::string stil = textbox(t, ebene) + schriftStil(album::GezeigteSchrift(t, mAlbum.Schriften));
        std::string inhalt = mitZeilenumbruechen(anzeige);
        if (t.Tippmodus() > 0) {
            const std::string id = "tipp" + zahl(static_cast<int64_t>(i));
            std::string liste;
            for (const auto& tipp : album::Tipps(t.Tippliste()))
                liste += (liste.empty() ? "\"" : ",\"") + JsText(tipp) + "\"";
            inhalt = "<span id=\"" + id + "\">" + inhalt + "</span><script>(function(){var t=[" + liste
                     + "];var s=t[new Date().getDate()-1];if(s)document.getElementById(\"" + id
                     + "\").textContent=s;})();</script>";
        }
        const std::string ziel = link(t.Hyperlink);
        if (!ziel.empty()) {
            // Without the album's link colours a link is pure blue, as the page shows it.
            const char* farbe = mAlbum.Schriften.LinkformatAktiv != 0 ? "" : " style=\"color:#0000FF\"";
            // Links that read alike ("zur Seite" under every picture of the index) are told apart by
            // the page they lead to.
            std::string name;
            if (const std::string seite = VerlinkteSeite(t.Hyperlink, mAlbum);
                !seite.empty() && anzeige.find(seite) == std::string::npos)
                name = " aria-label=\"" + HtmlText(std::string(platform::Trimme(anzeige)) + ": " + seite) + "\"";
            inhalt = "<a href=\"" + href(ziel) + "\"" + zielAttribut(t.LinkVerhalten()) + farbe + name + ">" + inhalt
                     + "</a>";
        }
        zeile("<div class=\"e\" id=\"text" + zahl(static_cast<int64_t>(i)) + "\" style=\"" + HtmlText(stil) + "\">"
              + inhalt + "</div>");
    }

    // The web picture of a picture element, at the size it is shown and with its frame (the page's
    // frame is part of its picture): made when the album reduces its pictures and for every framed
    // picture. Planned for all elements before the page is written, so that a page's pictures are
    // made at the same time; reported where each is used, in the page's order.
    struct Webbildplan {
        std::optional<Webbildauftrag> auftrag;  // none: the element shows its original
        std::string name;
        std::string begrenzt;  // the size asked and the size made, when it was too large
        IBildwandler::Ergebnis ergebnis = IBildwandler::Ergebnis::NichtLesbar;
    };

    Webbildplan planeWebbild(size_t i, const tBildElement& b)
    {
        Webbildplan plan;
        std::string quelle = platform::VonFremdemPfad(b.Bilddatei);
        if ((mAlbum.HTMLVerkleinern == 0 && !HatRahmen(b.RahmenTag())) || quelle.empty() || !SucheDatei(quelle))
            return plan;
        if (!MediumErlaubt(quelle, Medienart::Bild, mZustand))
            return plan;  // the reduced picture would publish the file's contents as well
        const Effektangabe effekt = LiesEffekttag(b.EffektTag());
        if (effekt.Art == album::Effektart::AnimatedGif || effekt.Art == album::Effektart::Pano)
            return plan;  // the animation lives only in the original file; the scroll needs its full width
        // A picture with transparency goes to the web as PNG, which keeps it, so the page shows
        // through it as it does on the album's page; a frame fills it, so a framed one stays JPEG.
        const bool durchsichtig = !HatRahmen(b.RahmenTag()) && imaging::FreeImageKopfDurchsichtig(quelle);
        plan.name = mName + "_b" + zahl(static_cast<int64_t>(i)) + (durchsichtig ? ".png" : ".jpg");
        const platform::Bildgroesse gezeichnet = b.SkaliertGezeichnet();
        int32_t breite = gezeichnet.breite > 0 ? gezeichnet.breite : b.Breite;
        int32_t hoehe = gezeichnet.hoehe > 0 ? gezeichnet.hoehe : b.Hoehe;
        const std::string verlangt = zahl(breite) + " × " + zahl(hoehe);
        if (BegrenzeWebbildgroesse(breite, hoehe))
            plan.begrenzt = quelle + " (" + verlangt + " → " + zahl(breite) + " × " + zahl(hoehe) + ")";
        plan.auftrag = Webbildauftrag{quelle, mOrdner + plan.name, breite, hoehe, mAlbum.HTMLJpegQualitaet,
                                      b.RahmenTag(), std::nullopt, {}, nullptr};
        return plan;
    }

    // The web pictures of the page, in the page's order, by picture element.
    std::vector<Webbildauftrag> PlaneWebbilder(std::vector<size_t>& elemente)
    {
        std::vector<Webbildauftrag> auftraege;
        for (const Platz& p : reihenfolge(mSeite)) {
            if (p.art != Elementart::Bild)
                continue;
            Webbildplan& plan = mWebbilder[p.index] = planeWebbild(p.index, mSeite.Bilder[p.index]);
            if (plan.auftrag) {
                auftraege.push_back(*plan.auftrag);
                elemente.push_back(p.index);
            }
        }
        return auftraege;
    }

    void macheWebbilder()
    {
        std::vector<size_t> elemente;
        std::vector<Webbildauftrag> auftraege = PlaneWebbilder(elemente);
        if (mZustand.Planung) {
            // Planned ahead: the pictures are started, and the page is planned as if each was made,
            // so the files it would take besides (a full-size picture its link shows) are asked for.
            StarteWebBilder(auftraege, mZustand, mPos);
            for (const size_t element : elemente)
                mWebbilder[element].ergebnis = IBildwandler::Ergebnis::Ok;
            return;
        }
        const auto ergebnisse = WandleWebBilder(auftraege, mZustand);
        for (size_t k = 0; k < elemente.size(); ++k) {
            Webbildplan& plan = mWebbilder[elemente[k]];
            plan.auftrag = auftraege[k];
            plan.ergebnis = ergebnisse[k];
        }
    }

    // Whether the element's picture is not published at all: the converter could not read it for
    // its web picture (it is named once at the end), or the file opened for it lies in a hidden
    // folder; its file does not go in its place. (Without a converter nothing was read.)
    bool unlesbar(size_t i)
    {
        const Webbildplan& plan = mWebbilder[i];
        return plan.auftrag && mZustand.Bildwandler
               && (plan.ergebnis == IBildwandler::Ergebnis::NichtLesbar || plan.ergebnis == IBildwandler::Ergebnis::Versteckt);
    }

    // The web picture's name, "" when the element has none.
    std::string verkleinert(size_t i)
    {
        const Webbildplan& plan = mWebbilder[i];
        if (!plan.auftrag)
            return {};
        if (mZustand.Planung)
            return plan.name;
        if (!plan.begrenzt.empty())
            mZustand.BegrenzteWebbilder.push_back(plan.begrenzt);
        if (unlesbar(i) && plan.ergebnis == IBildwandler::Ergebnis::NichtLesbar) {
            mZustand.BildFehlt(plan.auftrag->quelle, true);
            return {};
        }
        if (auto fehler = Webbildfehler(*plan.auftrag, plan.ergebnis)) {
            MeldeWebbildfehler(*plan.auftrag, plan.ergebnis, std::move(*fehler), mZustand);
            return {};
        }
        mZustand.Platziere(plan.auftrag->ziel, {}, plan.auftrag->machart);
        mZustand.Medienliste.push_back(plan.name);
        return plan.name;
    }

    void bild(size_t i, size_t ebene)
    {
        const auto& b = mSeite.Bilder[i];
        const std::string stil = box(b.Links, b.Oben, b.Breite, b.Hoehe, ebene);
        const std::string klein = verkleinert(i);
        const std::string quelle = platform::VonFremdemPfad(b.Bilddatei);
        const bool ohneBild = unlesbar(i);
        const std::string original = klein.empty() && !ohneBild ? medium(quelle, Medienart::Bild, b.RahmenTag(), b.EffektTag())
                                                                : std::string();
        const std::string src = klein.empty() ? original : klein;

        std::string bildstil = "width:100%;height:100%";
        const int32_t winkel = b.Block.Zahl[5];
        const int16_t w = platform::Saettige16(b.Zeichengroesse().breite);
        const int16_t h = platform::Saettige16(b.Zeichengroesse().hoehe);
        if (winkel != 0) {
            bildstil = w > 0 && h > 0 ? "position:absolute;left:50%;top:50%;width:" + zahl(w) + "px;height:" + zahl(h)
                                            + "px;transform:translate(-50%,-50%) rotate(" + zahl(winkel) + "deg)"
                                      : bildstil + ";transform:rotate(" + zahl(winkel) + "deg)";
        } else if (b.Proportional != 0) {
            bildstil += ";object-fit:contain";
        }
        // A picture that is refused or cannot be read leaves a visible gap, never an empty source.
        std::string inhalt = src.empty() ? "<span style=\"display:block;width:100%;height:100%;background:#ddd;color:#555\">"
                                               + HtmlText(platform::TeilePfad(quelle).datei) + "</span>"
                                         : "<img src=\"" + href(src) + "\" alt=\"" + HtmlText(platform::TeilePfad(quelle).datei)
                                               + "\" style=\"" + bildstil + "\">";

        std::string ziel;
        std::string fenster = zielAttribut(b.LinkVerhalten());
        if (platform::KleinAscii(b.Link) == "<vollbild>") {
            ziel = mAlbum.LinkAufVerkleinertesBild != 0 && !klein.empty()
                       ? klein
                       : (original.empty() && !ohneBild ? medium(quelle, Medienart::Bild, b.RahmenTag(), b.EffektTag())
                                                        : original);
            if (mAlbum.VollbildImNeuenFenster != 0)
                fenster = " target=\"_blank\"";
        } else if (b.LinkVerhalten() != -1) {
            ziel = link(b.Link);
        }
        if (!ziel.empty())
            inhalt = "<a href=\"" + href(ziel) + "\"" + fenster + ">" + inhalt + "</a>";
        Webeffekt effekt;
        const std::string attribute = !src.empty() && WebeffektAusTag(b.EffektTag(), b.RahmenTag(), effekt) ? EffektAttribute(effekt) : "";
        zeile("<div class=\"e\" id=\"bild" + zahl(static_cast<int64_t>(i)) + "\" style=\"" + HtmlText(stil) + "\""
              + attribute + ">" + inhalt + "</div>");
    }

    // The panorama element: its current picture as the still picture, and its picture table for
    // the viewer, one hidden entry per picture with its file, start view, next picture and hotspots.
    void panorama(size_t i, size_t ebene)
    {
        const auto& p = mSeite.Panoramen[i];
        const int16_t letztes = std::clamp<int16_t>(p.MaxBild, 0, kPanoramaBilder - 1);
        const int16_t aktuell = std::clamp<int16_t>(p.AktuellesBild, 0, letztes);
        std::string tabelle;
        std::string still;
        for (int16_t nr = 0; nr <= letztes; ++nr) {
            const auto& pb = p.Panoramabilder[static_cast<size_t>(nr)];
            const std::string src = medium(pb.AltBild.empty() ? pb.BildURL : pb.AltBild, Medienart::Bild);
            if (src.empty())
                continue;
            if (nr == aktuell)
                still = "<img src=\"" + href(src) + "\" alt=\"" + HtmlText(platform::TeilePfad(pb.BildURL).datei)
                        + "\" style=\"height:100%;max-width:none\">";
            std::string hotspots;
            for (size_t h = 0; h < 9; ++h) {
                const int16_t ziel = pb.HotZiel[h];
                if (ziel < 0 || ziel > letztes || pb.HotX2[h] <= pb.HotX1[h] || pb.HotY2[h] <= pb.HotY1[h])
                    continue;
                hotspots += (hotspots.empty() ? "" : ";") + zahl(pb.HotX1[h]) + " " + zahl(pb.HotY1[h]) + " "
                            + zahl(pb.HotX2[h]) + " " + zahl(pb.HotY2[h]) + " " + zahl(ziel);
            }
            const bool weiter = pb.NextZeit > 0 && pb.NextBild >= 0 && pb.NextBild <= letztes;
            tabelle += "<i hidden class=\"br-bild\" data-nr=\"" + zahl(nr) + "\" data-src=\"" + href(src)
                       + "\" data-rundum=\"" + (pb.Rundum != 0 ? "1" : "0") + "\" data-xstart=\""
                       + zahl(std::max(pb.XStart, 0)) + "\" data-ystart=\"" + zahl(std::max(pb.YStart, 0)) + "\""
                       + (weiter ? " data-next=\"" + zahl(pb.NextBild) + "\" data-nextzeit=\"" + zahl(pb.NextZeit) + "\"" : "")
                       + " data-hotspots=\"" + hotspots + "\"></i>";
        }
        const std::string stil = box(p.Links, p.Oben, p.Breite, p.Hoehe, ebene) + ";overflow-x:auto;overflow-y:hidden";
        const std::string effekt = tabelle.empty() ? "" : " data-effekt=\"spherama\" data-bild=\"" + zahl(aktuell) + "\"";
        zeile("<div class=\"e\" id=\"panorama" + zahl(static_cast<int64_t>(i)) + "\" style=\"" + HtmlText(stil) + "\""
              + effekt + ">" + still + tabelle + "</div>");
    }

    // The search element as the page window draws it: the field and its button in a row across
    // the element (2 px inside its edge, 6 px apart, the field taking the rest), centred from top
    // to bottom; the hits open below the element.
    void suchfeld(size_t i, size_t ebene)
    {
        const auto& s = mSeite.Suchmaschinen[i];
        const std::string nr = zahl(static_cast<int64_t>(i));
        const std::string wort = HtmlText(Text("Suchbegriffe", "Search words"));
        zeile("<div class=\"e\" id=\"suche" + nr + "\" style=\"" + HtmlText(box(s.Links, s.Oben, s.Breite, s.Hoehe, ebene))
              + ";overflow:visible\"><form style=\"display:flex;align-items:center;gap:6px;height:100%;margin:0;"
                "padding:2px;box-sizing:border-box\" onsubmit=\"return brSuche(this,'treffer" + nr
              + "')\"><input type=\"search\" name=\"q\" aria-label=\"" + wort + "\" placeholder=\"" + wort
              + "\" style=\"flex:1;min-width:0\"><input type=\"submit\" value=\"" + Text("Suchen", "Search")
              + "\" style=\"min-width:80px\"></form><div id=\"treffer" + nr
              + "\" class=\"treffer\" style=\"position:absolute;top:100%;left:0;right:0;background:#fff\"></div></div>");
    }

    const tSeite& mSeite;
    const std::string& mName;
    int16_t mPos;
    std::string mOrdner;
    std::map<size_t, Webbildplan> mWebbilder;  // by picture element
    const Exportalbum& mAlbum;
    webexport::Exportzustand& mZustand;
    std::string mHtml;
};

bool hatSuchfeld(const tSeite& seite)
{
    for (size_t i = 1; i < seite.Suchmaschinen.size(); ++i)
        if (seite.Suchmaschinen[i].Frei == 0)
            return true;
    return false;
}

// The page's one notice about its media: files left out, pictures bounded.
std::string medienhinweis(const std::vector<std::string>& uebersprungen, const std::vector<std::string>& begrenzt)
{
    std::string text = UebersprungenText(uebersprungen);
    if (begrenzt.empty())
        return text;
    text += std::string(text.empty() ? "" : "\r\r")
            + Text("Diese Bilder sind größer, als eine Seite zeigen kann; ihre Webbilder wurden verkleinert:",
                   "These pictures are larger than a page can show; their web pictures were made smaller:");
    for (const auto& eintrag : begrenzt)
        text += "\r" + eintrag;
    return text;
}

// Places one of our files (a script, the sound button's pictures) beside the page; false when it
// could not, recorded in the export's state.
bool kopiereBeigabe(const std::string& name, const std::string& ordner, webexport::Exportzustand& zustand)
{
    std::string quelle = zustand.Album.Programmpfad + name;
    if (!Existiert(quelle, true))
        quelle = platform::ShippedRessourcen() + name;
    platform::DateiFehler fehler;
    const auto inhalt = platform::LeseDatei(quelle, &fehler);
    const auto schreibfehler = inhalt ? platform::SchreibeWennGeaendert(ordner + name, *inhalt) : std::optional(fehler);
    if (schreibfehler)
        zustand.DateiNichtGeschrieben(ordner + name, *schreibfehler, Schreibfehler(ordner + name, *schreibfehler));
    else
        zustand.Platziere(ordner + name);
    return !schreibfehler;
}

}  // namespace

std::vector<std::string> SeitenSkripte(const tSeite& seite)
{
    bool effekt = false;
    std::vector<std::string> namen;
    for (size_t i = 1; i < seite.Bilder.size(); ++i) {
        Webeffekt e;
        if (seite.Bilder[i].Frei == 0 && WebeffektAusTag(seite.Bilder[i].EffektTag(), seite.Bilder[i].RahmenTag(), e)) {
            effekt = true;
            namen.push_back(e.skript);
        }
    }
    if (!seite.Seitenklang.empty())
        namen.push_back(kKlangSkript);
    for (size_t i = 1; i < seite.Panoramen.size(); ++i) {
        if (seite.Panoramen[i].Frei == 0) {
            effekt = true;
            namen.push_back(kPanoramaBilderSkript);
            namen.push_back(kPanoramaSkript);
        }
    }
    std::vector<std::string> skripte;
    for (const auto& name : EffektSkripte())
        if ((effekt && name == kEffektBasis) || std::find(namen.begin(), namen.end(), name) != namen.end())
            skripte.push_back(name);
    return skripte;
}

std::string SeitenHtml(const tSeite& seite, const std::string& seitenname, int16_t pos, const std::string& zielOrdner,
                       webexport::Exportzustand& zustand)
{
    return Schreiber(seite, seitenname, pos, zielOrdner, zustand).Html();
}

std::string Seitenordner(const std::string& ziel)
{
    std::error_code f;
    const auto absolut = std::filesystem::absolute(ziel, f);
    return platform::TeilePfad(f ? ziel : absolut.string()).ordner;
}

bool SchreibeEinzelseiteHtml(const std::string& ziel, const tSeite& seite, int16_t pos, const Exportquelle& quelle,
                             webexport::Exportzustand& zustand)
{
    const std::string name =
        pos > 0 ? zustand.Album.Seitenname(pos) : platform::OhneEndung(platform::TeilePfad(ziel).datei);
    quelle.Album.LetzterHTMLOrdner = Seitenordner(ziel);
    // The page and what it brings along stay in the chosen folder: a link there is never followed.
    const platform::Schreibbereich imOrdner(quelle.Album.LetzterHTMLOrdner);
    zustand.StummeKlaenge.clear();
    zustand.FehlendeBilder.clear();
    const bool geschrieben = SchreibeSeitenHtml(ziel, seite, name, pos, quelle, zustand);
    // A page written alone has no closing notice of an export run: its missing sound and
    // pictures are said here.
    if (const std::string fehlt = FehlendeBilderText(zustand) + StummeKlaengeText(zustand); geschrieben && !fehlt.empty())
        zustand.Nachrichten.push_back({fehlt.substr(2), Stil::Ausrufezeichen, Text("Hinweis", "Note")});
    return geschrieben;
}

bool SchreibeSeitenHtml(const std::string& ziel, const tSeite& seite, const std::string& seitenname, int16_t pos,
                        const Exportquelle& quelle, webexport::Exportzustand& zustand)
{
    // The page's pictures and sounds are files of the user's, read here whole.
    if (!platform::NieImFensterfaden("webexport::SchreibeSeitenHtml"))
        return false;
    const std::string ordner = Seitenordner(ziel);
    zustand.UebersprungeneMedien.clear();
    zustand.BegrenzteWebbilder.clear();
    auto& nachrichten = zustand.Nachrichten;
    const std::string html = SeitenHtml(seite, seitenname, pos, ordner, zustand);
    // Stopped meanwhile, the page would lack what was no longer made: it is not written.
    if (zustand.Angehalten())
        return false;
    // A page exported again as it was keeps its file: a sync tool uploads only the pages that changed.
    if (const auto fehler = platform::SchreibeWennGeaendert(ziel, platform::Bytes(html.begin(), html.end()))) {
        zustand.DateiNichtGeschrieben(ziel, *fehler, Schreibfehler(ziel, *fehler));
        return false;
    }
    zustand.Platziere(ziel);
    if (const std::string hinweis = medienhinweis(zustand.UebersprungeneMedien, zustand.BegrenzteWebbilder);
        !hinweis.empty())
        nachrichten.push_back({hinweis, album::Stil::Ausrufezeichen, Text("Hinweis", "Note")});
    const auto kopiert = [&](const std::string& beigabe) { return kopiereBeigabe(beigabe, ordner, zustand); };
    std::vector<std::string> beigaben = SeitenSkripte(seite);
    if (!seite.Seitenklang.empty())
        beigaben.insert(beigaben.end(), {kKlangBildAus, kKlangBildAn});
    for (const auto& beigabe : beigaben)
        if (!kopiert(beigabe))
            return false;
    if (hatSuchfeld(seite)) {
        if (!kopiert("suchscr.js"))
            return false;
        const platform::Schreibfehlerfang fang;
        const auto suchdatei = webexport::ErzeugeSuchdatei(ordner, quelle, zustand.VerweigerteSeiten);
        if (suchdatei.grund() && fang.Fehler()) {
            zustand.DateiNichtGeschrieben(ordner + "daten.js", fang.Fehler(), *suchdatei.grund());
        } else {
            // Written also when a page could not be read for it (said in its message).
            if (suchdatei.grund())
                nachrichten.push_back(*suchdatei.grund());
            zustand.Platziere(ordner + "daten.js");
        }
    }
    return true;
}

}  // namespace webexport
