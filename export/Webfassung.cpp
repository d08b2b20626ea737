/*
 * Tells from a picture's first bytes whether browsers can show it, and converts one into a web
 * picture. The conversion first searches the run's placement list for an earlier result from the
 * same source, then picks a free name, runs the converter and records the result in the shared
 * export state. Later calls search those records, so an entry is added only after its picture has
 * been made.
 */
#include "export/Webfassung.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "album/Albumkopie.h"
#include "export/Exportbestand.h"
#include "export/Webbild.h"
#include "imaging/FreeImageHuelle.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Text.h"
#include "platform/Textteile.h"

namespace webexport {

bool ZeigtJederBrowser(const Medienquelle& datei)
{
    // Twelve bytes are as far as the tests below reach: "WEBP" is four long and compared at offset
    // 8.
    std::array<uint8_t, 12> kopf{};
    if (!platform::LiesBei(datei.Fd(), 0, kopf.data(), kopf.size()))
        return false;
    const auto beginnt = [&](const char* zeichen, size_t ab = 0) {
        return std::memcmp(kopf.data() + ab, zeichen, std::strlen(zeichen)) == 0;
    };
    return (kopf[0] == 0xFF && kopf[1] == 0xD8 && kopf[2] == 0xFF) || beginnt("\x89PNG\r\n\x1A\n") || beginnt("GIF87a")
           || beginnt("GIF89a") || beginnt("BM") || (beginnt("RIFF") && beginnt("WEBP", 8));
}

std::string PlatziereWebfassung(const std::shared_ptr<const Medienquelle>& datei, const std::string& zielOrdner,
                                Exportzustand& zustand)
{
    const std::string ordner = platform::MitTrenner(zielOrdner);
    const std::string& herkunft = datei->Echt();
    auto& platziert = zustand.PlatzierteMedien;
    // Only an entry that records how it was made counts, and its path must begin with this folder.
    // The separator at the folder's end keeps "web/" from matching "web2/a.jpg".
    const auto frueher = std::find_if(platziert.begin(), platziert.end(), [&](const Exportzustand::Platziert& p) {
        return p.quelle == herkunft && !p.machart.empty() && p.ziel.rfind(ordner, 0) == 0;
    });
    if (frueher != platziert.end()) {
        zustand.Platziere(frueher->ziel, {}, frueher->machart);  // this page's too
        std::string name = frueher->ziel.substr(ordner.size());
        zustand.Medienliste.push_back(name);
        return name;
    }
    const bool durchsichtig = imaging::FreeImageKopfDurchsichtig(datei->Lesepfad());
    const std::string wunsch =
        platform::OhneEndung(std::filesystem::path(herkunft).filename().string()) + (durchsichtig ? ".png" : ".jpg");
    // ASCII case is ignored among the run's files: once "Foto.jpg" is placed, "foto.tif" cannot
    // become "foto.jpg". lstat also counts a link whose target is gone as an occupied name.
    const std::string name = album::ErsterFreierName(wunsch, [&](const std::string& kandidat) {
        const std::string klein = platform::KleinAscii(ordner + kandidat);
        if (std::any_of(platziert.begin(), platziert.end(), [&](const auto& p) { return platform::KleinAscii(p.ziel) == klein; }))
            return false;
        struct stat info {};
        return ::lstat((ordner + kandidat).c_str(), &info) != 0 || (zustand.Bestand && zustand.Bestand->Eigen(ordner + kandidat));
    });
    std::vector<Webbildauftrag> auftrag{
        {herkunft, ordner + name, 0, 0, zustand.Album.HTMLJpegQualitaet, {}, std::nullopt, {}, datei}};
    const auto ergebnis = WandleWebBilder(auftrag, zustand).front();
    // With a converter present, an unreadable source is recorded as a missing picture; without
    // one, the same result goes on to the check below.
    if (ergebnis == IBildwandler::Ergebnis::NichtLesbar && zustand.Bildwandler) {
        zustand.BildFehlt(herkunft, true);
        return {};
    }
    if (auto fehler = Webbildfehler(auftrag.front(), ergebnis)) {
        MeldeWebbildfehler(auftrag.front(), ergebnis, std::move(*fehler), zustand);
        return {};
    }
    struct stat info {};
    // If stat fails, the size is recorded as 0 and the placement still stands.
    const uint64_t groesse = ::stat((ordner + name).c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
    zustand.Platziere(ordner + name, {}, auftrag.front().machart);
    platziert.push_back({ordner + name, herkunft, groesse, true, auftrag.front().machart});
    zustand.Medienliste.push_back(name);
    return name;
}

}  // namespace webexport
