/*
 * Builds, checks and compares path names. Most functions work on the text alone;
 * `IstBilddateiname` and `Ordnerbezug` also ask the file system where links lead. `Ordnerbezug`
 * resolves its folder once, in the constructor, and `Relativ` resolves each path with the same
 * `loeseAuf` before comparing the two part by part. Both sides have to be free of links for that
 * comparison to hold.
 */
#include "platform/Pfade.h"

#include <deque>
#include <filesystem>

#include "platform/Bildnamen.h"
#include "platform/Text.h"

namespace platform {

std::string MitTrenner(std::string_view ordner)
{
    // An empty folder stays empty, so a name appended to it remains relative instead of landing at
    // the root.
    if (ordner.empty())
        return {};
    std::string ergebnis(ordner);
    if (ergebnis.back() != kTrenner)
        ergebnis += kTrenner;
    return ergebnis;
}

std::string VonFremdemPfad(std::string_view pfad)
{
    std::string ergebnis(pfad);
    for (char& c : ergebnis)
        if (c == '\\')
            c = kTrenner;
    return ergebnis;
}

bool IstAbsoluterPfad(std::string_view pfad)
{
    if (!pfad.empty() && pfad.front() == kTrenner)
        return true;
    const bool buchstabe = pfad.size() >= 2
                           && ((pfad[0] >= 'a' && pfad[0] <= 'z') || (pfad[0] >= 'A' && pfad[0] <= 'Z'));
    return buchstabe && pfad[1] == ':';
}

std::string GetippterPfad(std::string_view ordner, std::string_view text, std::string_view heimordner)
{
    const size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return {};
    // Only blanks at the ends go: in two spaces, "foo bar" and a tab, the name starts at 2, ends
    // at 8 and is 7 long.
    const std::string_view name = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
    std::string pfad;
    if (name.front() == kTrenner)
        pfad = name;
    else if (name == "~" || name.rfind("~/", 0) == 0)
        pfad = std::string(heimordner) + std::string(name.substr(1));
    else
        pfad = MitTrenner(ordner) + std::string(name);
    // Works by text alone: "/a/b/../c" becomes "/a/c" even where b is a link. A closing separator
    // survives this step and is cut below, except for the root.
    pfad = std::filesystem::path(pfad).lexically_normal().string();
    while (pfad.size() > 1 && pfad.back() == kTrenner)
        pfad.pop_back();
    return pfad;
}

bool IstSichererName(std::string_view name)
{
    if (name.empty() || name.size() > kLaengsterDateiname || name == "." || name == "..")
        return false;
    for (char c : name) {
        // Where `char` is signed, the bytes of UTF-8 letters are negative and would count as
        // control characters without the cast.
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F)
            return false;
    }
    return true;
}

bool IstNameImOrdner(std::string_view name)
{
    // Looser than `IstSichererName`: backslashes, control characters and long names pass, because
    // only what leaves the folder or is cut at a NUL is refused.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string Endung(std::string_view name, size_t n)
{
    if (name.size() > n)
        name.remove_prefix(name.size() - n);
    return KleinAscii(name);
}

bool IstBilddateiname(const std::string& pfad)
{
    std::error_code fehler;
    const std::string echt = std::filesystem::weakly_canonical(std::filesystem::absolute(pfad, fehler), fehler).string();
    // Both the given name and the one it resolves to must pass, so a link "a.png" leading to
    // "b.txt" depends on "b.txt" as well.
    return IstBildname(pfad) && IstBildname(echt);
}

namespace {

// The absolute path with every symbolic link resolved, as the system would follow it, also where
// the link leads to something that does not exist (yet); nullopt for a loop of links.
std::optional<std::filesystem::path> loeseAuf(const std::filesystem::path& pfad)
{
    namespace fs = std::filesystem;
    std::error_code f;
    const fs::path absolut = fs::absolute(pfad, f);
    if (f)
        return std::nullopt;
    // The parts still to walk; a link puts the parts of its target in front of them.
    std::deque<fs::path> rest(absolut.begin(), absolut.end());
    fs::path fertig;
    int spruenge = 0;
    while (!rest.empty()) {
        const fs::path teil = rest.front();
        rest.pop_front();
        if (teil.empty() || teil == ".")
            continue;
        if (teil == "/") {
            fertig = teil;
            continue;
        }
        // Links before this point are already resolved, so ".." goes up from where a link leads,
        // not from where it stands.
        if (teil == "..") {
            fertig = fertig.parent_path();
            continue;
        }
        const fs::path naechster = fertig / teil;
        // A missing entry is no link either and is simply appended, which lets paths that do not
        // exist yet through.
        if (!fs::is_symlink(fs::symlink_status(naechster, f))) {
            fertig = naechster;
            continue;
        }
        // Linux also gives up after 40 links; a loop would otherwise never end.
        if (++spruenge > 40)
            return std::nullopt;
        const fs::path ziel = fs::read_symlink(naechster, f);
        if (f)
            return std::nullopt;
        // With "/a/l/x" and l leading to "b/c", `fertig` is still "/a" and `rest` becomes b, c, x,
        // giving "/a/b/c/x".
        rest.insert(rest.begin(), ziel.begin(), ziel.end());  // an absolute target starts again at "/"
    }
    return fertig;
}

}  // namespace

Ordnerbezug::Ordnerbezug(const std::string& ordner)
{
    // Without a folder, or with a loop of links, `mBasis` stays empty and `Relativ` answers none
    // for every path.
    if (!ordner.empty())
        mBasis = loeseAuf(ordner);
}

std::optional<std::string> Ordnerbezug::Relativ(const std::string& pfad) const
{
    if (pfad.empty() || !mBasis)
        return std::nullopt;
    const auto datei = loeseAuf(pfad);
    if (!datei)
        return std::nullopt;
    const auto relativ = datei->lexically_relative(*mBasis);
    // "." is the folder itself and a first part ".." lies outside. Whole parts are compared:
    // "/a/bc" against "/a/b" gives "../bc" and is refused, while a file named "..x" is accepted.
    if (relativ.empty() || relativ == "." || *relativ.begin() == "..")
        return std::nullopt;
    return relativ.generic_string();
}

std::optional<std::string> RelativImOrdner(const std::string& pfad, const std::string& ordner)
{
    // Resolves the folder on every call; for many paths below one folder, keep an `Ordnerbezug`
    // instead.
    return Ordnerbezug(ordner).Relativ(pfad);
}

}  // namespace platform
