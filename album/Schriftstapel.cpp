/*
 * Builds the CSS font-family list for a font name, so that a browser without that font falls back
 * to one of like metrics. The name loses its bracketed part and unwanted characters, and its
 * lower-case form is looked up in a table of groups. The result names the wanted family first,
 * then the one actually drawn, then the rest of the group, and ends with a generic family. A name
 * the table lacks gets its generic family from the words in it.
 */
#include "album/Schriftstapel.h"

#include <algorithm>
#include <vector>

#include "platform/Text.h"

namespace album {

namespace {

// Families that share their metrics: a text set in any of them breaks its lines alike.
struct Schriftgruppe {
    // Names must be entered in lower case, as they are compared with a lowered name; a capital
    // here would never match. One whose spelling is more than capital initials also needs an entry
    // in `schreibweise`.
    std::vector<const char*> familien;  // lower case, the first is the one most browsers have
    const char* generisch;
};

const std::vector<Schriftgruppe>& schriftgruppen()
{
    // Built at the first call and kept, so the reference handed out stays valid.
    static const std::vector<Schriftgruppe> gruppen = {
        {{"arial", "helvetica", "liberation sans", "nimbus sans", "nimbus sans l", "arimo", "freesans"}, "sans-serif"},
        {{"arial narrow", "helvetica narrow", "liberation sans narrow", "nimbus sans narrow"}, "sans-serif"},
        {{"times new roman", "times", "liberation serif", "nimbus roman", "nimbus roman no9 l", "tinos", "freeserif"},
         "serif"},
        {{"courier new", "courier", "liberation mono", "nimbus mono ps", "nimbus mono l", "cousine", "freemono"},
         "monospace"},
        {{"verdana", "dejavu sans", "bitstream vera sans"}, "sans-serif"},
        {{"dejavu sans mono", "bitstream vera sans mono"}, "monospace"},
        {{"georgia", "dejavu serif", "bitstream vera serif"}, "serif"},
        {{"calibri", "carlito"}, "sans-serif"},
        {{"cambria", "caladea"}, "serif"},
        {{"palatino linotype", "palatino", "book antiqua", "p052", "urw palladio l", "tex gyre pagella"}, "serif"},
        {{"bookman old style", "bookman", "urw bookman", "urw bookman l", "tex gyre bonum"}, "serif"},
        {{"century schoolbook", "new century schoolbook", "c059", "century schoolbook l", "tex gyre schola"}, "serif"},
        {{"century gothic", "avant garde", "itc avant garde gothic", "urw gothic", "urw gothic l", "tex gyre adventor"},
         "sans-serif"},
        {{"zapf chancery", "itc zapf chancery", "z003", "urw chancery l", "tex gyre chorus"}, "cursive"},
        {{"comic sans ms", "comic neue"}, "cursive"},
    };
    return gruppen;
}

// The spelling browsers and font lists use, for the lower-case names of the table.
std::string schreibweise(const std::string& klein)
{
    static const std::vector<std::pair<const char*, const char*>> besondere = {
        {"dejavu sans", "DejaVu Sans"},         {"dejavu sans mono", "DejaVu Sans Mono"},
        {"dejavu serif", "DejaVu Serif"},       {"nimbus mono ps", "Nimbus Mono PS"},
        {"nimbus mono l", "Nimbus Mono L"},     {"nimbus roman no9 l", "Nimbus Roman No9 L"},
        {"itc avant garde gothic", "ITC Avant Garde Gothic"}, {"urw gothic", "URW Gothic"},
        {"urw gothic l", "URW Gothic L"},       {"urw bookman", "URW Bookman"},
        {"urw bookman l", "URW Bookman L"},     {"urw palladio l", "URW Palladio L"},
        {"urw chancery l", "URW Chancery L"},   {"itc zapf chancery", "ITC Zapf Chancery"},
        {"freesans", "FreeSans"},               {"freeserif", "FreeSerif"},
        {"freemono", "FreeMono"},               {"tex gyre pagella", "TeX Gyre Pagella"},
        {"tex gyre bonum", "TeX Gyre Bonum"},   {"tex gyre schola", "TeX Gyre Schola"},
        {"tex gyre adventor", "TeX Gyre Adventor"}, {"tex gyre chorus", "TeX Gyre Chorus"},
        {"comic sans ms", "Comic Sans MS"},     {"p052", "P052"},
        {"c059", "C059"},                       {"z003", "Z003"},
    };
    // The whole name must match, which is why "urw gothic" and "urw gothic l" each have an entry.
    for (const auto& [name, schrift] : besondere)
        if (klein == name)
            return schrift;
    std::string aus = klein;
    // Other names get a capital at the start and after each blank: "liberation sans narrow"
    // becomes "Liberation Sans Narrow". Only a to z are changed.
    for (size_t i = 0; i < aus.size(); ++i)
        if (i == 0 || aus[i - 1] == ' ')
            aus[i] = static_cast<char>(aus[i] >= 'a' && aus[i] <= 'z' ? aus[i] - 'a' + 'A' : aus[i]);
    return aus;
}

// The generic family of a family the table does not know, by the words of its name.
const char* generischNachName(const std::string& klein)
{
    const auto hat = [&](const char* wort) { return klein.find(wort) != std::string::npos; };
    // The order of the tests decides for names with several of the words: "mono" comes before
    // "sans", so a "sans mono" family is monospace.
    if (hat("mono") || hat("courier") || hat("typewriter") || hat("code"))
        return "monospace";
    // Tested before "sans", so that "comic sans" becomes cursive.
    if (hat("script") || hat("hand") || hat("chancery") || hat("comic"))
        return "cursive";
    // Must come before the test for "serif": a name with "sans serif" in it holds both words.
    // Likewise "franklin gothic book" is settled by "gothic" before "book" is looked at.
    if (hat("sans") || hat("gothic") || hat("grotesk"))
        return "sans-serif";
    if (hat("serif") || hat("roman") || hat("times") || hat("antiqua") || hat("garamond") || hat("book"))
        return "serif";
    return "sans-serif";
}

// Only letters (any script), digits, blanks, "-", "_" and "." are kept, so that no name can
// leave its quotes or the style attribute.
std::string sicher(std::string_view name)
{
    std::string aus;
    for (char c : name) {
        // A plain `char` may be signed, and bytes from 0x80 on would then be negative and fail the
        // last comparison. Keeping them all leaves multi-byte UTF-8 letters whole.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == ' ' || b == '-'
            || b == '_' || b == '.' || b >= 0x80)
            aus += c;
    }
    return aus;
}

}  // namespace

std::string Schriftfamilie(std::string_view schriftart)
{
    std::string_view name = schriftart;
    // Cut before the blanks are trimmed, because the cut can leave one at the end: " Arial [abc]"
    // becomes " Arial " and then "Arial". A name that starts with the bracket becomes empty.
    if (const size_t klammer = name.find('['); klammer != std::string_view::npos)
        name = name.substr(0, klammer);
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return std::string(name);
}

std::string CssSchriftstapel(std::string_view schriftart, std::string_view gezeichnet)
{
    // The bracket has to be cut first: `sicher` drops the bracket signs but keeps the letters
    // between them, which would then join the name.
    std::string familie = sicher(Schriftfamilie(schriftart));
    // An empty name, or one with nothing but blanks left after the filter, is treated as Arial,
    // and so gets that group's alternatives too.
    if (familie.find_first_not_of(' ') == std::string::npos)
        familie = "Arial";
    const std::string klein = platform::KleinAscii(familie);

    std::vector<std::string> namen{familie};
    // The drawn family is added only if it says something new; a difference in capitals alone does
    // not count.
    if (const std::string ersatz = sicher(Schriftfamilie(gezeichnet));
        ersatz.find_first_not_of(' ') != std::string::npos && platform::KleinAscii(ersatz) != klein)
        namen.push_back(ersatz);
    const char* generisch = nullptr;
    for (const auto& gruppe : schriftgruppen()) {
        if (std::find(gruppe.familien.begin(), gruppe.familien.end(), klein) == gruppe.familien.end())
            continue;
        generisch = gruppe.generisch;
        // `namen[1]` is the drawn family if one was added, and is not repeated. Otherwise it is
        // the first alternative, which no later one equals. "Helvetica" drawn in "Nimbus Sans"
        // gives Helvetica, Nimbus Sans, Arial, Liberation Sans, Nimbus Sans L, Arimo, FreeSans.
        for (const char* andere : gruppe.familien)
            if (klein != andere && (namen.size() < 2 || platform::KleinAscii(namen[1]) != andere))
                namen.push_back(schreibweise(andere));
        break;
    }
    // The wanted name decides here, not the drawn one.
    if (!generisch)
        generisch = generischNachName(klein);

    std::string stapel;
    for (const auto& name : namen)
        stapel += "'" + name + "',";
    // The generic family stays without quotes, since CSS would read a quoted one as the name of a
    // font.
    return stapel + generisch;
}

}  // namespace album
