#include "export/Webbild.h"

#include <sys/stat.h>

#include <algorithm>

#include "album/Dateischreiber.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Versteckt.h"
#include "export/Exportbestand.h"
#include "export/Exportzustand.h"
#include "export/Medien.h"
#include "export/Webbildvorlauf.h"
#include "platform/Baender.h"
#include "platform/Fadenregel.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"

namespace webexport {

using album::Stil;
using album::LiesRahmentag;
using album::Rahmenangabe;
using album::Existiert;
using album::Fehlertext;
using album::HatRahmen;
using album::Nachricht;
using album::Text;

bool BegrenzeWebbildgroesse(int32_t& breite, int32_t& hoehe)
{
    const int32_t laengste = std::max(breite, hoehe);
    if (laengste <= kGroessteWebbildkante)
        return false;
    const double faktor = static_cast<double>(kGroessteWebbildkante) / laengste;
    breite = std::max<int32_t>(1, static_cast<int32_t>(breite * faktor));
    hoehe = std::max<int32_t>(1, static_cast<int32_t>(hoehe * faktor));
    return true;
}

Bildformat FormatFuerZiel(const std::string& ziel)
{
    const std::string endung = platform::Endung(ziel);
    if (endung == ".png")
        return Bildformat::Png;
    if (endung == ".bmp")
        return Bildformat::Bmp;
    return Bildformat::Jpeg;
}

std::optional<Webrahmen> WebrahmenAusTag(const std::string& rahmenTag, webexport::Exportzustand& zustand)
{
    const Rahmenangabe rahmen = LiesRahmentag(rahmenTag);
    if (!rahmen.An())
        return std::nullopt;
    // Numbers in the tag come from the page file: saturated, as the record's own numbers are.
    const auto zahl = [](const std::string& feld) { return platform::Runde32(platform::Val(feld)); };
    Webrahmen r;
    r.dicke = zahl(rahmen.Dicke);
    r.licht = zahl(rahmen.Licht);
    r.schatten = zahl(rahmen.Schatten);
    r.farbe = zahl(rahmen.Farbe);
    const std::string& textur = rahmen.Textur;
    // The tiled picture is published with the web picture: it must pass what a medium passes.
    if (!textur.empty() && textur != "None" && Existiert(textur, true) && MediumErlaubt(textur, Medienart::Bild, zustand))
        r.textur = textur;
    return r;
}

namespace {

// A file as it is now: its size, modification and change times and its file number. A file
// written anew (also by a tool that gives it back its old modification time) has another.
std::string dateistand(const struct stat& info)
{
    const auto ns = [](const timespec& t) { return std::to_string(int64_t{t.tv_sec} * 1000000000 + t.tv_nsec); };
    return std::to_string(info.st_size) + " " + ns(info.st_mtim) + " " + ns(info.st_ctim) + " "
           + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

std::string dateistand(const std::string& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 ? dateistand(info) : "-";
}

// How the order's picture is made from its source in the state `quelle`: what decides every pixel
// and byte of the file.
std::string machart(const Webbildauftrag& a, const struct stat& quelle, const std::optional<Webrahmen>& rahmen)
{
    const auto format = FormatFuerZiel(a.ziel);
    std::string m = "1\n" + a.quelle + "\n" + dateistand(quelle) + "\n"
                    + std::to_string(a.breite) + "x" + std::to_string(a.hoehe) + " "
                    + (format == Bildformat::Png ? "png" : format == Bildformat::Bmp ? "bmp" : "jpeg") + " "
                    + std::to_string(a.qualitaet);
    if (rahmen)
        m += "\n" + std::to_string(rahmen->dicke) + " " + std::to_string(rahmen->licht) + " "
             + std::to_string(rahmen->schatten) + " " + std::to_string(rahmen->farbe) + "\n" + rahmen->textur
             + (rahmen->textur.empty() ? "" : "\n" + dateistand(rahmen->textur));
    return m;
}

// What reads the album's state is settled on the calling thread; only the pixels move. The
// orders to convert, by index, with their frames; `gleich` gets those an earlier export made the
// same way, whose files stay.
std::vector<size_t> richteEin(std::vector<Webbildauftrag>& auftraege, std::vector<std::optional<Webrahmen>>& rahmen,
                              webexport::Exportzustand& zustand, std::vector<size_t>* gleich = nullptr)
{
    rahmen.assign(auftraege.size(), std::nullopt);
    std::vector<size_t> zuWandeln;
    for (size_t i = 0; i < auftraege.size(); ++i) {
        Webbildauftrag& a = auftraege[i];
        if (a.qualitaet == 0)
            a.qualitaet = 90;
        // The source's state, looked at once: whether it is there, and what the picture is made of.
        struct stat quelle {};
        if (a.datei)
            quelle = a.datei->Stand();
        else if (::stat(a.quelle.c_str(), &quelle) != 0 || S_ISDIR(quelle.st_mode))
            continue;
        if (!zustand.Bildwandler)
            continue;
        rahmen[i] = WebrahmenAusTag(a.rahmenTag, zustand);
        a.machart = machart(a, quelle, rahmen[i]);
        if (zustand.Bestand && zustand.Bestand->GleichGemacht(a.ziel, a.machart)) {
            if (gleich)
                gleich->push_back(i);
            continue;
        }
        zuWandeln.push_back(i);
    }
    return zuWandeln;
}

}  // namespace

void StarteWebBilder(std::vector<Webbildauftrag> auftraege, webexport::Exportzustand& zustand, int16_t seite)
{
    if (!zustand.Vorlauf)
        return;
    std::vector<std::optional<Webrahmen>> rahmen;
    for (const size_t i : richteEin(auftraege, rahmen, zustand))
        zustand.Vorlauf->Starte(auftraege[i], rahmen[i], seite);
}

std::vector<IBildwandler::Ergebnis> WandleWebBilder(std::vector<Webbildauftrag>& auftraege,
                                                    webexport::Exportzustand& zustand)
{
    IBildwandler* wandler = zustand.Bildwandler.get();
    std::vector<IBildwandler::Ergebnis> ergebnisse(auftraege.size(), IBildwandler::Ergebnis::NichtLesbar);
    std::vector<std::optional<Webrahmen>> rahmen;
    std::vector<size_t> gleich;
    std::vector<size_t> zuWandeln = richteEin(auftraege, rahmen, zustand, &gleich);
    // The pictures are files of the user's, read here whole.
    if (!zuWandeln.empty() && !platform::NieImFensterfaden("webexport::WandleWebBilder"))
        return ergebnisse;
    for (const size_t i : gleich)
        ergebnisse[i] = IBildwandler::Ergebnis::Ok;
    if (zustand.Vorlauf) {
        // Started together, so the threads never wait for this page's slowest picture alone.
        Webbildvorlauf& vorlauf = *zustand.Vorlauf;
        for (const size_t i : zuWandeln)
            vorlauf.Starte(auftraege[i], rahmen[i], 0);
        std::vector<size_t> selbst;
        for (const size_t i : zuWandeln) {
            if (const auto gemacht = vorlauf.Nimm(auftraege[i], rahmen[i])) {
                ergebnisse[i] = gemacht->ergebnis;
                auftraege[i].schreibfehler = gemacht->schreibfehler;
            } else {
                selbst.push_back(i);
            }
        }
        zuWandeln = std::move(selbst);
    }
    const std::shared_ptr<const album::Versteckregel> verstecke = zustand.Verstecke();
    const auto wandle = [&](size_t i) {
        if (zustand.Angehalten())
            return;  // stopped: not made, and its page is not written
        Webbildauftrag& a = auftraege[i];
        const platform::Schreibfehlerfang fang;
        ergebnisse[i] = MacheWebbild(*wandler, a, rahmen[i], *verstecke);
        if (ergebnisse[i] == IBildwandler::Ergebnis::NichtGeschrieben)
            a.schreibfehler = fang.Fehler();
    };
    if (zuWandeln.size() > 1 && wandler->MehrereZugleich()) {
        // One picture a band: the pictures are the units of work.
        std::vector<platform::Band> einzeln;
        for (size_t k = 0; k < zuWandeln.size(); ++k)
            einzeln.push_back({static_cast<int32_t>(k), static_cast<int32_t>(k + 1)});
        platform::Verteile(einzeln, [&](const platform::Band& b) { wandle(zuWandeln[static_cast<size_t>(b.von)]); });
    } else {
        for (const size_t i : zuWandeln)
            wandle(i);
    }
    // The failures of the other threads reach the caller's catchers too.
    for (const Webbildauftrag& a : auftraege)
        if (a.schreibfehler)
            platform::Schreibfehlerfang::Melde(*a.schreibfehler);
    return ergebnisse;
}

IBildwandler::Ergebnis MacheWebbild(IBildwandler& wandler, const Webbildauftrag& auftrag,
                                    const std::optional<Webrahmen>& rahmen, const album::Versteckregel& verstecke)
{
    const std::shared_ptr<const Medienquelle> datei = auftrag.datei ? auftrag.datei : Medienquelle::Oeffne(auftrag.quelle);
    if (!datei)
        return IBildwandler::Ergebnis::NichtLesbar;
    if (datei->Versteckt(verstecke))
        return IBildwandler::Ergebnis::Versteckt;
    std::shared_ptr<const Medienquelle> textur;
    if (rahmen && !rahmen->textur.empty())
        if (textur = Medienquelle::Oeffne(rahmen->textur); textur && textur->Versteckt(verstecke))
            textur = nullptr;
    return wandler.Wandle({auftrag.quelle, datei->Fd(), textur ? textur->Fd() : -1}, auftrag.ziel, auftrag.breite,
                          auftrag.hoehe, FormatFuerZiel(auftrag.ziel), auftrag.qualitaet, rahmen);
}

void MeldeWebbildfehler(const Webbildauftrag& auftrag, IBildwandler::Ergebnis ergebnis, Nachricht fehler,
                        webexport::Exportzustand& zustand)
{
    if (ergebnis == IBildwandler::Ergebnis::NichtGeschrieben)
        zustand.DateiNichtGeschrieben(auftrag.ziel, auftrag.schreibfehler, std::move(fehler));
    else if (ergebnis == IBildwandler::Ergebnis::Versteckt)
        zustand.Uebersprungen(auftrag.quelle, album::VersteckterOrdnerGrund());
    else
        zustand.Nachrichten.push_back(std::move(fehler));
}

std::optional<Nachricht> Webbildfehler(const Webbildauftrag& auftrag, IBildwandler::Ergebnis ergebnis)
{
    if (ergebnis == IBildwandler::Ergebnis::Ok)
        return std::nullopt;
    std::string text;
    switch (ergebnis) {
    case IBildwandler::Ergebnis::NichtLesbar:
        text = Text("Das Bild ", "The picture ") + auftrag.quelle + Text(" kann nicht gelesen werden.", " cannot be read.");
        break;
    case IBildwandler::Ergebnis::Versteckt:
        text = auftrag.quelle + " (" + album::VersteckterOrdnerGrund() + ")";
        break;
    case IBildwandler::Ergebnis::Ok:
    case IBildwandler::Ergebnis::NichtGeschrieben:
        text = Text("Speichern des Bildes ", "Saving of the picture ") + auftrag.ziel + Text(" mißlungen!", " fault!")
               + (auftrag.schreibfehler ? "\r" + Fehlertext(*auftrag.schreibfehler) : "");
        break;
    }
    return Nachricht{text, Stil::Stopp, Text("Fehler", "Error")};
}

}  // namespace webexport
