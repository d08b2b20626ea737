/*
 * Joins page list entries to paths on disk, tells whether a path lies in the album's folder, and
 * picks names for pages that have no file yet. Paths are built by plain joining and compared as
 * text, so the folder strings must end in '/'. A picked name is not reserved: it stays free until
 * a file or a page list entry carries it.
 */
#include "album/Seitendateien.h"

#include <filesystem>

#include "album/Kern.h"
#include "platform/Pfade.h"

namespace album {

namespace {

// Taken: something of that name is in the folder (a dangling link too), or an entry names it.
bool vergeben(const tAlbum& album, const std::string& pfad)
{
    std::error_code f;
    if (std::filesystem::exists(std::filesystem::symlink_status(pfad, f)))
        return true;
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i)
        if (Seitendatei(album, album.Seitenliste[static_cast<size_t>(i)]) == pfad)
            return true;
    return false;
}

}  // namespace

std::string Seitendatei(const tAlbum& album, const tSeitenEintrag& eintrag)
{
    const std::string& ordner = eintrag.Ordner.empty() ? album.Albumpfad : eintrag.Ordner;
    if (eintrag.Dateiname.empty() || ordner.empty())
        return {};
    return ordner + eintrag.Dateiname;
}

bool ImAlbumordner(const tAlbum& album, const std::string& pfad)
{
    return platform::RelativImOrdner(pfad, album.Albumpfad).has_value();
}

std::string AusserhalbText(const tAlbum& album, const std::string& pfad)
{
    return Englisch() ? "The page file " + pfad + " is not in the album's folder " + album.Albumpfad
                            + " and is neither read nor written."
                      : "Die Seitendatei " + pfad + " liegt nicht im Ordner des Albums " + album.Albumpfad
                            + " und wird weder gelesen noch geschrieben.";
}

std::string FreieSeitendatei(const tAlbum& album, const std::string& ordner, const std::string& seitenname)
{
    const std::string ordnerMitTrenner = platform::MitTrenner(ordner);
    if (!vergeben(album, ordnerMitTrenner + seitenname + ".apg"))
        return seitenname + ".apg";
    std::string basis = seitenname;
    // When "Seite5.apg" is taken, "Seite5" becomes "Seite" and counting restarts at 1, so the
    // result can be "Seite1.apg" rather than "Seite6.apg".
    while (!basis.empty() && basis.back() >= '0' && basis.back() <= '9')
        basis.pop_back();
    // A name made of digits alone would be cut to nothing, so it is kept whole: "2024" goes on to
    // "20241.apg".
    if (basis.empty())
        basis = seitenname;
    for (long n = 1;; ++n) {
        const std::string name = basis + std::to_string(n) + ".apg";
        if (!vergeben(album, ordnerMitTrenner + name))
            return name;
    }
}

}  // namespace album
