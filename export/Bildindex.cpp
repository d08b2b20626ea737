// The picture index page.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/Albumkopie.h"
#include "album/Albumoperationen.h"
#include "album/Elementslots.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Seitenslots.h"
#include "export/Generatorschritte.h"
#include "export/Indexbilder.h"
#include "export/Medien.h"
#include "export/Spezialseiten.h"
#include "export/Spezialseitennamen.h"
#include "export/Webbild.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"

namespace webexport {

using album::kern;

namespace {

// The thumbnail's frame: "6," and fields 2 to 6 of the source's frame.
std::string rahmen(const std::string& quelle)
{
    const album::Rahmenangabe r = album::LiesRahmentag(quelle);
    return "6," + r.Licht + "," + r.Schatten + "," + r.Farbe + "," + r.Textur + "," + r.Schalter;
}

// The thumbnails of this index, each with the picture it shows.
using Daumenliste = std::vector<std::pair<std::string, std::string>>;

// The thumbnail file of a picture: "BRIndex" and the picture's file name, or, when a picture of
// another folder already has that name in this index, the first free "_2", "_3", … before the
// ending, so that each picture keeps its own thumbnail.
std::string daumenname(const std::string& ordner, const std::string& bild, Daumenliste& daumen)
{
    for (const auto& [name, quelle] : daumen)
        if (quelle == bild)
            return name;
    const std::string name = ordner + album::ErsterFreierName(kIndexbildAnfang + platform::TeilePfad(bild).datei,
                                                              [&](const std::string& kandidat) {
        const std::string klein = platform::KleinAscii(ordner + kandidat);
        return std::none_of(daumen.begin(), daumen.end(),
                            [&](const auto& d) { return platform::KleinAscii(d.first) == klein; });
    });
    daumen.emplace_back(name, bild);
    return name;
}

// Adds the thumbnails of one page's pictures to the index page and their orders to `auftraege`;
// `n` counts on. `daumenBreite` × `daumenHoehe` is the thumbnail size. A picture the page writer
// would not publish (`MediumErlaubt`) gets no thumbnail either: the thumbnail would show its
// contents.
void sammle(int16_t indexSlot, int16_t quellSlot, const std::string& seitenname, int32_t daumenBreite,
            int32_t daumenHoehe, int32_t& n, Daumenliste& daumen, std::vector<Webbildauftrag>& auftraege,
            Exportzustand& zustand, const Generatordienste& dienste)
{
    auto& album = kern().AlbumDaten;
    const int32_t spalten = std::max<int32_t>(album.BildIndexSpalten, 1);  // at least one column
    const size_t anzahl = Seitendaten(quellSlot).Bilder.size();
    for (size_t j = 1; j < anzahl; ++j) {
        const album::tBildElement quelle = Seitendaten(quellSlot).Bilder[j];
        if (quelle.Frei != 0 || !album::Existiert(quelle.Bilddatei) || quelle.Bilddatei.find("Mamor") != std::string::npos
            || !MediumErlaubt(quelle.Bilddatei, Medienart::Bild, zustand))
            continue;
        const std::string daumenbild = daumenname(album.Albumpfad + kIndexbildOrdner, quelle.Bilddatei, daumen);
        // The plain picture, without frame or effect; a picture shared by pages is made once.
        if (std::none_of(auftraege.begin(), auftraege.end(), [&](const Webbildauftrag& a) { return a.ziel == daumenbild; }))
            auftraege.push_back({quelle.Bilddatei, daumenbild, daumenBreite, daumenHoehe, album.BildIndexJpegQualitaet,
                                 {}, std::nullopt, {}, nullptr});
        if (n >= album::kMaxElementNr)
            return;
        ++n;
        auto& bilder = Seitendaten(indexSlot).Bilder;
        bilder.resize(static_cast<size_t>(n) + 1);
        const double r = platform::Int(static_cast<double>(n) / spalten + 0.99);
        const double c = platform::Int(static_cast<double>(n) - (r - 1) * spalten - 1);
        const int16_t breite = platform::Saettige16(daumenBreite);
        const int16_t hoehe = platform::Saettige16(daumenHoehe);
        auto& b = bilder[static_cast<size_t>(n)];
        b.Frei = 0;
        b.Links = platform::Runde16(c * (daumenBreite + 50) + 50);
        b.Oben = platform::Runde16((r - 1) * (daumenHoehe + 50) + 100);
        b.Breite = breite;
        b.Hoehe = hoehe;
        b.OriginalBreite = breite;
        b.OriginalHoehe = hoehe;
        b.Bilddatei = daumenbild;
        b.Link = quelle.Bilddatei;
        b.RahmenTag() = rahmen(quelle.RahmenTag());

        const int16_t nr = album::NeuesTextElement(indexSlot);
        if (nr == 0)
            continue;
        const int16_t oben = platform::Saettige16(int64_t{b.Oben} + b.Hoehe);
        const int16_t links = b.Links;
        FuelleText(dienste, indexSlot, nr, "zur Seite", album.Schriften.NormalerText, false, oben, links, "Index");
        Seitendaten(indexSlot).Texte[static_cast<size_t>(nr)].Hyperlink = seitenname;
    }
}

}  // namespace

void ErzeugeBildIndex(bool amAnfang, Generatordienste& d, std::function<void()> danach)
{
    auto& album = kern().AlbumDaten;
    d.ZeigeFortschritt(album::Text("Start Bildindex generieren ... ", "Start generate Picindex ... "), 1, album.Seitenanzahl);
    d.Sanduhr(true);

    int16_t slot = 0;
    int16_t pos = SucheSpezialseite("BildIndex", "PicIndex");
    if (pos > 0) {
        if (!FrageUeberschreiben("Der Bildindex ist bereits erstellt.", "The Index of pictures is allready created.", d)) {
            d.Sanduhr(false);
            danach();
            return;
        }
        slot = OeffneZumNeumachen(pos, true, d);
    } else {
        slot = album::haken().NeueSeite("Index");
        pos = album.Seitenanzahl;
    }
    if (slot == 0) {
        d.Sanduhr(false);
        danach();
        return;
    }
    pos = SchiebeNebenUmschlag(pos, amAnfang);
    const auto name = [&](int p) -> const std::string& { return album.Seitenliste[static_cast<size_t>(p)].Seitenname; };

    const int16_t titel = album::NeuesTextElement(slot);
    const std::string indexname = album::Text("BildIndex", "PicIndex");
    BenenneSeite(pos, slot, indexname);
    album::tSchrift stil = album.Schriften.Ueberschrift;
    if (stil.Groesse == 0) {
        stil.Farbe = 0;
        stil.Fett = 0;
        stil.Kursiv = 0;
        stil.Groesse = 9;
        stil.Schriftart = "Arial";
    }
    FuelleText(d, slot, titel, indexname, stil, false, 30, 30);

    if (album.BildIndexJpegQualitaet == 0)
        album.BildIndexJpegQualitaet = 90;
    // The thumbnails go into a folder of the album's own: a link of its name gives way to one, and
    // none below the album's folder is written through.
    if (!album.Albumpfad.empty()) {
        const platform::Schreibbereich imAlbum(album.Albumpfad);
        (void)platform::LegeOrdnerAn(album.Albumpfad + kIndexbildOrdner);
    }
    SetzeHtmlTitel(slot);

    // The album's thumbnail size, within what a page can show (the album keeps its own value).
    int32_t breite = album.BildIndexBreite, hoehe = album.BildIndexHoehe;
    std::string hinweis;
    if (BegrenzeWebbildgroesse(breite, hoehe))
        hinweis = album::Text("Die Größe der Vorschaubilder, ", "The thumbnail size, ") + std::to_string(album.BildIndexBreite)
                  + " × " + std::to_string(album.BildIndexHoehe)
                  + album::Text(", ist größer, als eine Seite zeigen kann; sie werden ",
                                ", is larger than a page can show; they are made ")
                  + std::to_string(breite) + " × " + std::to_string(hoehe) + album::Text(" groß.", ".");
    auto zustand = std::make_shared<Exportzustand>();
    zustand->Album = ExportalbumAus(OffenesAlbum());
    zustand->Bildwandler = d.Bildwandler;
    auto auftraege = std::make_shared<std::vector<Webbildauftrag>>();
    int32_t n = 0;
    Daumenliste daumen;
    const int16_t anzahl = album.Seitenanzahl;
    // Without an album folder there is nowhere to put thumbnails: the page gets its title only.
    for (int16_t i = 1; i <= anzahl && !album.Albumpfad.empty(); ++i) {
        const std::string seitenname = name(i);
        d.ZeigeFortschritt(album::Text("Bildindex generieren: ", "Generate picindex: ") + seitenname, i, 0);
        if (seitenname == "BildIndex" || seitenname == "PicIndex")
            continue;
        int16_t quelle = album.Seitenliste[static_cast<size_t>(i)].Slot;
        const bool geladen = quelle == 0;
        if (geladen)
            quelle = album::Sammle(album::SeiteLaden(i, "", true, d.Zwischenfrage()), d.Nachrichten);
        if (quelle == 0)
            continue;
        sammle(slot, quelle, seitenname, breite, hoehe, n, daumen, *auftraege, *zustand, d);
        if (geladen)
            album::GibSlotFrei(quelle);
    }
    SchliesseAb(slot);

    // The thumbnails are made from the user's pictures, read whole away from the window's thread;
    // the index page shows each once it is drawn anew after them.
    const std::string albumpfad = album.Albumpfad;
    const auto mache = [zustand, auftraege, albumpfad](album::Fortgang& fortgang) {
        const platform::Schreibbereich imAlbum(albumpfad);
        zustand->Halt = &fortgang.halt;
        fortgang.gesamt = auftraege->size();
        // A few pictures a thread at a time, so the progress moves on.
        const size_t stueck = 2 * static_cast<size_t>(std::max(platform::Faeden(), 1));
        for (size_t von = 0; von < auftraege->size() && !fortgang.Angehalten(); von += stueck) {
            const auto bis = auftraege->begin() + static_cast<std::ptrdiff_t>(std::min(auftraege->size(), von + stueck));
            std::vector<Webbildauftrag> teil(auftraege->begin() + static_cast<std::ptrdiff_t>(von), bis);
            const auto ergebnisse = WandleWebBilder(teil, *zustand);
            if (fortgang.Angehalten())
                break;  // what the stop left unmade did not fail
            for (size_t k = 0; k < teil.size(); ++k)
                if (auto fehler = Webbildfehler(teil[k], ergebnisse[k]))
                    MeldeWebbildfehler(teil[k], ergebnisse[k], std::move(*fehler), *zustand);
            fortgang.getan += teil.size();
        }
        zustand->Halt = nullptr;
    };
    auto fertig = [&d, slot, zustand, hinweis, danach = std::move(danach)](album::Ausgang) mutable {
        d.ZeigeFortschritt(album::Text("Bildindex neu zeichnen: ", "Draw new picindex: "), kern().AlbumDaten.Seitenanzahl, 0);
        SchliesseAb(slot);
        d.Sanduhr(false);
        d.ZeigeFortschritt(album::Text("Bildindex fertig", "Picindex ready"), 0, 0);
        for (auto& nachricht : zustand->NimmNachrichten())
            d.Nachrichten.push_back(std::move(nachricht));
        const std::string uebersprungen = UebersprungenText(zustand->UebersprungeneMedien);
        if (!uebersprungen.empty())
            hinweis += (hinweis.empty() ? "" : "\r\r") + uebersprungen;
        if (!hinweis.empty())
            d.Nachrichten.push_back({hinweis, album::Stil::Ausrufezeichen, album::Text("Hinweis", "Note")});
        danach();
    };
    if (auftraege->empty()) {
        fertig(album::Ausgang{true, nullptr});
        return;
    }
    album::Nebenher(album::Text("Die Vorschaubilder werden erstellt ...", "Making the thumbnails ..."), mache, std::move(fertig));
}

}  // namespace webexport
