#include "album/Versteckt.h"

#include <system_error>

#include "album/Kern.h"
#include "platform/Programmordner.h"

namespace album {

namespace fs = std::filesystem;

namespace {

// True when a part of the path begins with "."; below one of `basen` only the part below it counts.
bool versteckt(const fs::path& pfad, const std::vector<fs::path>& basen)
{
    // A file outside every base is judged by its whole path. The first base that contains it
    // decides, so the order of `basen` matters: for nested folders the inner one has to come
    // first.
    fs::path rest = pfad;
    for (const auto& basis : basen) {
        const auto relativ = pfad.lexically_relative(basis);
        // A relative path that begins with ".." leads out of the base.
        if (!relativ.empty() && *relativ.begin() != "..") {
            rest = relativ;
            break;
        }
    }
    for (const auto& teil : rest) {
        const std::string t = teil.string();
        // "." and ".." are steps, not names; "." is also what remains when the path is the base
        // itself.
        if (t.size() > 1 && t[0] == '.' && t != "..")
            return true;
    }
    return false;
}

}  // namespace

Versteckregel::Versteckregel(const std::vector<std::string>& eigene)
{
    std::error_code f;
    for (const std::string& ordner : eigene) {
        if (ordner.empty())
            continue;
        mGeschrieben.push_back(fs::absolute(ordner, f).lexically_normal());
        mAufgeloest.push_back(fs::weakly_canonical(fs::absolute(ordner, f), f));
    }
}

bool Versteckregel::Versteckt(const std::string& pfad, const std::string& echt) const
{
    std::error_code f;
    const fs::path wirklich = echt.empty() ? fs::path(EchterOrt(pfad)) : fs::path(echt);
    // Each form is compared with the folders in the same form. A link "album/x.jpg" to
    // "/home/u/.keys/x.jpg" passes as written and is caught by its resolved path.
    return versteckt(fs::absolute(pfad, f).lexically_normal(), mGeschrieben) || versteckt(wirklich, mAufgeloest);
}

std::string EchterOrt(const std::string& pfad)
{
    std::error_code f;
    return fs::weakly_canonical(fs::absolute(pfad, f), f).string();
}

bool LiegtVersteckt(const std::string& pfad, const std::string& echt, const std::vector<std::string>& eigene)
{
    return Versteckregel(eigene).Versteckt(pfad, echt);
}

std::vector<std::string> EigeneOrdner()
{
    // Folders not set are empty strings here; the constructor of `Versteckregel` skips them.
    return {kern().AlbumDaten.Albumpfad, kern().Programmpfad, platform::ShippedRessourcen()};
}

std::string VersteckterOrdnerGrund() { return Text("in einem versteckten Ordner", "in a hidden folder"); }

}  // namespace album
