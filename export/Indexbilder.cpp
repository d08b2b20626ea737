#include "export/Indexbilder.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "album/Kern.h"
#include "export/Medien.h"
#include "export/Webbild.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace webexport {

namespace {

// When the file was last written or put in place (its modification or change time, the later).
std::optional<int64_t> zuletzt(const std::string& pfad)
{
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; };
    return std::max(ns(info.st_mtim), ns(info.st_ctim));
}

}  // namespace

void ErneuereIndexbilder(const album::tSeite& seite, Exportzustand& zustand)
{
    const auto& album = zustand.Album;
    if (!zustand.Bildwandler || album.Albumpfad.empty())
        return;
    const std::string ordner = album.Albumpfad + kIndexbildOrdner;
    // The folder resolved once for the page's pictures.
    const platform::Ordnerbezug imOrdner(ordner);
    std::vector<Webbildauftrag> auftraege;
    for (size_t i = 1; i < seite.Bilder.size(); ++i) {
        const album::tBildElement& b = seite.Bilder[i];
        if (b.Frei != 0)
            continue;
        const std::string daumen = platform::VonFremdemPfad(b.Bilddatei);
        const std::string bild = platform::VonFremdemPfad(b.Link);
        const auto name = imOrdner.Relativ(daumen);
        if (!name || name->find('/') != std::string::npos || name->rfind(kIndexbildAnfang, 0) != 0)
            continue;
        const auto bildZeit = zuletzt(bild);
        if (!bildZeit || !MediumErlaubt(bild, Medienart::Bild, zustand))
            continue;
        // A thumbnail written in the same tick of the clock as its picture is made again: harmless.
        if (const auto daumenZeit = zuletzt(daumen); daumenZeit && *daumenZeit > *bildZeit)
            continue;
        const int32_t breite = b.OriginalBreite > 0 ? b.OriginalBreite : b.Breite;
        const int32_t hoehe = b.OriginalHoehe > 0 ? b.OriginalHoehe : b.Hoehe;
        const int32_t qualitaet = album.BildIndexJpegQualitaet > 0 ? album.BildIndexJpegQualitaet : 90;
        auftraege.push_back({bild, daumen, breite, hoehe, qualitaet, {}, std::nullopt, {}, nullptr});
    }
    if (auftraege.empty())
        return;
    // The thumbnails' folder is the album's, not where a link of its name leads: a link there, or
    // for a thumbnail, is never written through. Made as every web picture is; one that cannot be
    // made leaves the thumbnail as it was.
    const platform::Schreibbereich imAlbum(album.Albumpfad);
    (void)WandleWebBilder(auftraege, zustand);
}

}  // namespace webexport
