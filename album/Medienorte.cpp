#include "album/Medienorte.h"

#include <filesystem>
#include <optional>

#include "album/Existenz.h"
#include "album/Seitenmedien.h"
#include "platform/Pfade.h"

namespace album {

namespace {

namespace fs = std::filesystem;

// The path of `pfad` below `ordner`, compared as written (the old folder may be gone); nullopt when
// it lies elsewhere or is the folder itself.
std::optional<std::string> darunter(const std::string& pfad, const std::string& ordner)
{
    if (ordner.empty())
        return std::nullopt;
    const fs::path relativ = fs::path(pfad).lexically_normal().lexically_relative(fs::path(ordner).lexically_normal());
    if (relativ.empty() || relativ == "." || *relativ.begin() == "..")
        return std::nullopt;
    return relativ.generic_string();
}

}  // namespace

Albumumzug UmzugVon(const std::string& gespeichertIn, const std::string& albumdatei, const std::string& geoeffnetAus)
{
    if (gespeichertIn.empty() || geoeffnetAus.empty()
        || fs::path(gespeichertIn).lexically_normal() == fs::path(geoeffnetAus).lexically_normal())
        return {};
    const std::string von = platform::MitTrenner(gespeichertIn);
    return {von, platform::MitTrenner(geoeffnetAus), Existiert(von + albumdatei, true)};
}

bool VerorteMedien(tSeite& seite, const Albumumzug& umzug, const std::string& albumordner)
{
    bool geaendert = false;
    const auto verorte = [&](std::string& pfad) {
        if (pfad.empty() || !platform::IstAbsoluterPfad(pfad))
            return;
        std::string ort = pfad;
        if (const auto rest = darunter(ort, umzug.von))
            ort = umzug.nach + *rest;
        // A design picture stored from another program folder that is still there (another
        // account's) is read in today's, which ships the same: the save leaves it there instead of
        // carrying a copy of it in the album.
        if (!darunter(ort, albumordner))
            if (const auto heute = GleichMitgeliefert(ort))
                ort = *heute;
        // Only the album's files may have left the folder: one found nowhere new is read where it
        // still is (the next save places it into the album's folder). A copy beside its original
        // never reads the original's: what the copy lacks is missing.
        if (!SucheDatei(ort, albumordner) && !umzug.kopie && Existiert(pfad, true))
            ort = pfad;
        if (ort != pfad) {
            pfad = std::move(ort);
            geaendert = true;
        }
    };
    FuerJedesMedium(seite, verorte);
    return geaendert;
}

}  // namespace album
