#include "export/Medien.h"

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "album/Albumkopie.h"
#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Protokoll.h"
#include "album/Versteckt.h"
#include "export/Exportbestand.h"
#include "export/Webfassung.h"
#include "export/Webklang.h"
#include "imaging/Bildurteil.h"
#include "platform/Dateien.h"
#include "platform/Bildnamen.h"
#include "platform/Klangnamen.h"
#include "platform/Pfade.h"
#include "platform/Programmordner.h"
#include "platform/Text.h"
#include "platform/Textteile.h"

namespace webexport {

using album::Fehlernachricht;
using album::SchreibeLog;
using album::SucheDatei;
using album::Text;

namespace fs = std::filesystem;

namespace {

// The path of `datei` relative to `ordner` when it lies below it (or in it), else "".
std::string darunter(const std::string& datei, const std::string& ordner)
{
    return platform::RelativImOrdner(datei, ordner).value_or(std::string());
}

uint64_t groesse(const std::string& datei)
{
    std::error_code fehler;
    const auto n = fs::file_size(datei, fehler);
    return fehler ? 0 : n;
}

// The file from `herkunft` (opened as `datei`) placed in `ordner` earlier in this run, if it was:
// from the same source, or the same photo reached by another path (the same file, or the same
// bytes, as a card's photo and its copy in the album folder).
const Exportzustand::Platziert* frueherPlatziert(const Medienquelle& datei, const std::string& herkunft,
                                                 const std::string& ordner, const webexport::Exportzustand& zustand)
{
    const auto hier = [&](const Exportzustand::Platziert& p) {
        return p.ziel.rfind(ordner, 0) == 0 && p.ziel.find('/', ordner.size()) == std::string::npos;
    };
    for (const auto& p : zustand.PlatzierteMedien)
        if (p.quelle == herkunft && hier(p))
            return &p;
    for (const auto& p : zustand.PlatzierteMedien) {
        const bool selbe = p.knoten != 0 && p.geraet == datei.Stand().st_dev && p.knoten == datei.Stand().st_ino;
        if (hier(p) && p.groesse == datei.Groesse() && (selbe || platform::GleicherInhalt(datei.Fd(), p.ziel)))
            return &p;
    }
    return nullptr;
}

// The earlier export's copy of `herkunft` in `ordner`, replaced in place when the file changed: a
// photo replaced by another of the same name keeps its name in the web album. None when there is
// no such copy, or its name is taken in this run.
std::optional<album::Ablage> ersetzeEigeneKopie(const Medienquelle& datei, const std::string& herkunft,
                                                const std::string& wunschname, const std::string& ordner,
                                                const std::function<bool(const std::string&)>& vergeben,
                                                const webexport::Exportzustand& zustand)
{
    const auto name = zustand.Bestand ? zustand.Bestand->EigeneKopie(herkunft, wunschname, ordner) : std::nullopt;
    if (!name || vergeben(*name))
        return std::nullopt;
    album::Ablage ablage{*name, std::nullopt};
    if (!platform::GleicherInhalt(datei.Fd(), ordner + *name)) {
        ablage.fehler = platform::KopiereAtomarAus(datei.Fd(), datei.Groesse(), ordner + *name, {}, &ablage.quelleUnlesbar);
        ablage.kopiert = !ablage.fehler;
    }
    return ablage;
}

}  // namespace

bool MediumErlaubt(const std::string& pfad, Medienart art, webexport::Exportzustand& zustand, const std::string& echt)
{
    // A link is judged by its own name and by the name of the file it leads to, which is looked up
    // once for both rules.
    const auto ist = art == Medienart::Bild ? platform::IstBildname : platform::IstKlangname;
    const std::string wirklich = !ist(pfad) ? std::string() : echt.empty() ? album::EchterOrt(pfad) : echt;
    if (!ist(pfad) || !ist(wirklich)) {
        zustand.Uebersprungen(pfad, art == Medienart::Bild ? Text("keine Bilddatei", "not a picture file")
                                                           : Text("keine Klangdatei", "not a sound file"));
        return false;
    }
    if (zustand.Verstecke()->Versteckt(pfad, wirklich)) {
        zustand.Uebersprungen(pfad, album::VersteckterOrdnerGrund());
        return false;
    }
    return true;
}

bool MediumErlaubt(const Medienquelle& quelle, Medienart art, webexport::Exportzustand& zustand)
{
    return MediumErlaubt(quelle.Pfad(), art, zustand, quelle.Echt());
}

std::string DateienMitGrund(const std::string& ueberschrift, const std::vector<std::pair<std::string, std::string>>& dateien)
{
    if (dateien.empty())
        return {};
    std::string text = "\r\r" + ueberschrift;
    for (const auto& [datei, grund] : dateien)
        text += "\r" + datei + " (" + grund + ")";
    return text;
}

std::string FehlendeBilderText(const webexport::Exportzustand& zustand)
{
    return DateienMitGrund(Text("Diese Bilder fehlen im Web-Album:", "These pictures are missing from the web album:"),
                           zustand.FehlendeBilder);
}

std::string UebersprungenText(const std::vector<std::string>& uebersprungen)
{
    if (uebersprungen.empty())
        return {};
    std::string text = Text("Diese Dateien wurden nicht in die Webseite übernommen:",
                            "These files were not taken into the web page:");
    for (const auto& eintrag : uebersprungen)
        text += "\r" + eintrag;
    return text;
}

std::string FindeMedium(const std::string& quelle, Medienart art, webexport::Exportzustand& zustand)
{
    const auto& album = zustand.Album;
    std::string pfad = quelle;
    // A picture of the program's own (a template's button or paper) missing from its folder is
    // the one shipped with the program, which a start puts back there.
    if (const auto eigen = album.Programmpfad.empty() || quelle.empty() ? std::nullopt
                                                                        : platform::RelativImOrdner(quelle, album.Programmpfad);
        eigen && !album::Existiert(quelle, true))
        if (const std::string mitgeliefert = platform::ShippedRessourcen() + *eigen; album::Existiert(mitgeliefert, true))
            pfad = mitgeliefert;
    if (!pfad.empty() && SucheDatei(pfad))
        return pfad;
    if (album.Testmodus)
        SchreibeLog("Module 2 KopiereMedium fehlt: " + quelle);
    if (art == Medienart::Bild && platform::IstBilddateiname(quelle))
        zustand.BildFehlt(quelle, false);
    return {};
}

std::string KopiereMedium(const std::string& quelle, const std::string& zielOrdner, Medienart art,
                          webexport::Exportzustand& zustand, const std::string&, const std::string&)
{
    if (art == Medienart::Klang)
        return PlatziereSeitenklang(quelle, zielOrdner, zustand);
    const std::string pfad = FindeMedium(quelle, art, zustand);
    if (pfad.empty())
        return {};
    if (zustand.Planung) {
        if (MediumErlaubt(pfad, art, zustand))
            zustand.Planung->push_back({pfad, art});
        return {};
    }
    platform::DateiFehler fehler;
    const std::shared_ptr<const Medienquelle> datei = Medienquelle::Oeffne(pfad, &fehler);
    if (!datei) {
        // Gone since it was found: missing, as it would have been a moment before.
        zustand.BildFehlt(pfad, fehler.nummer != ENOENT);
        return {};
    }
    if (!MediumErlaubt(*datei, art, zustand))
        return {};
    // A picture the program cannot read shows nothing on its page, and a browser would show it
    // broken or half grey. Judged ahead of the page as a rule (`Medienvorlauf`), else here: the
    // page is written away from the window's thread.
    if (zustand.Angehalten())
        return {};
    const bool ganz = !zustand.BildFehltSchon(pfad) && imaging::IstGanzesBild(datei->Fd(), pfad);
    if (!ganz) {
        zustand.BildFehlt(pfad, true);
        return {};
    }
    // A picture no browser shows goes as one they show, also where it would be referred to in place.
    if (!ZeigtJederBrowser(*datei))
        return PlatziereWebfassung(datei, zielOrdner, zustand);
    return PlatziereMedium(*datei, zielOrdner, zustand);
}

std::string PlatziereMedium(const Medienquelle& quelle, const std::string& zielOrdner, webexport::Exportzustand& zustand)
{
    const auto& album = zustand.Album;
    const fs::path datei = quelle.Echt();
    const std::string ordner = platform::MitTrenner(zielOrdner);
    if (album.RelBezugErlaubt != 0) {
        const bool erlaubt = album.RelPfad.empty() || !darunter(datei.string(), album.RelPfad).empty();
        if (erlaubt) {
            std::error_code f;
            if (!album.RelPfad.empty()) {
                const auto relativ = datei.lexically_relative(fs::weakly_canonical(fs::path(ordner), f));
                if (!relativ.empty())
                    return relativ.generic_string();
            } else if (auto relativ = darunter(datei.string(), ordner); !relativ.empty()) {
                return relativ;
            }
        }
    }
    return PlatziereDatei(quelle, datei.string(), datei.filename().string(), ordner, zustand);
}

std::string PlatziereDatei(const Medienquelle& datei, const std::string& herkunft, const std::string& wunschname,
                           const std::string& zielOrdner, webexport::Exportzustand& zustand)
{
    const std::string ordner = platform::MitTrenner(zielOrdner);
    if (const auto* frueher = frueherPlatziert(datei, herkunft, ordner, zustand)) {
        // The file is this page's too: a later export that leaves the page out keeps it.
        if (frueher->eigen)
            zustand.Platziere(frueher->ziel, frueher->quelle);
        std::string name = frueher->ziel.substr(ordner.size());
        zustand.Medienliste.push_back(name);
        return name;
    }
    // A name another file took in this run is not shared, compared without case as an archive
    // unpacked elsewhere would.
    const auto& platziert = zustand.PlatzierteMedien;
    const auto vergeben = [&](const std::string& kandidat) {
        const std::string klein = platform::KleinAscii(ordner + kandidat);
        return std::any_of(platziert.begin(), platziert.end(),
                           [&](const auto& p) { return platform::KleinAscii(p.ziel) == klein; });
    };
    auto eigene = ersetzeEigeneKopie(datei, herkunft, wunschname, ordner, vergeben, zustand);
    const album::Ablage ablage =
        eigene ? std::move(*eigene) : album::LegeAbAus(datei.Fd(), datei.Groesse(), ordner, wunschname, vergeben);
    if (ablage.fehler) {
        auto nachricht = Fehlernachricht(Text("Fehler beim Kopieren der Datei ", "Error while copying the file ")
                                         + herkunft + "\r" + album::Ablagegrund(ablage));
        if (ablage.quelleUnlesbar)
            zustand.Nachrichten.push_back(std::move(nachricht));
        else
            zustand.DateiNichtGeschrieben(ordner + ablage.name, *ablage.fehler, std::move(nachricht));
        return {};
    }
    // A file of that name found there is the export's only when an earlier export placed it.
    const bool eigen = ablage.kopiert || (zustand.Bestand && zustand.Bestand->Eigen(ordner + ablage.name));
    if (eigen)
        zustand.Platziere(ordner + ablage.name, herkunft);
    zustand.PlatzierteMedien.push_back({ordner + ablage.name, herkunft, groesse(ordner + ablage.name), eigen, {},
                                        static_cast<uint64_t>(datei.Stand().st_dev),
                                        static_cast<uint64_t>(datei.Stand().st_ino)});
    zustand.Medienliste.push_back(ablage.name);
    return ablage.name;
}

}  // namespace webexport
