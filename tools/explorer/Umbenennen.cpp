/*
 * Gives files in one folder new names, either one file a given name or a list of files names
 * worked out by a search and replace rule, and hands failures back as messages. Both ways end in
 * benenne, which checks the new name, finds out whether old and new lead to the same file and then
 * renames. NeuerName is pure text work and touches no file. Nothing is kept between calls.
 */
#include "tools/explorer/Umbenennen.h"

#include <sys/stat.h>

#include <cerrno>

#include <QString>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Text.h"

namespace explorer {

namespace {

std::string grund(const platform::DateiFehler& f)
{
    // A name already taken is the one error with its own wording here; other errors get the
    // general text for their number.
    if (f.nummer == EEXIST)
        return album::Text("Eine Datei dieses Namens gibt es schon.", "A file of that name already exists.");
    return album::Fehlertext(f);
}

album::Nachricht umbenennfehler(const std::string& altPfad, const std::string& beschreibung)
{
    const std::string cr = "\r";
    return {album::Englisch() ? "Rename the picture " + altPfad + "fault!" + cr + cr + "Error: " + beschreibung
                              : "Umbenennen des Bildes " + altPfad + "mißlungen!" + cr + cr + "Error: " + beschreibung,
            album::Stil::Stopp, "Error"};
}

// Device and inode together identify a file whatever its spelling. If either path cannot be read,
// as when the new name is still free, the answer is false and no replacing is allowed.
bool dieselbeDatei(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Renames one file; only a file that is the target itself under another spelling (a letter-case
// change on a file system that ignores case) may be "replaced".
std::optional<album::Nachricht> benenne(const std::string& ordner, const std::string& alt, const std::string& neu)
{
    const std::string o = platform::MitTrenner(ordner);
    if (!platform::IstSichererName(neu))
        return umbenennfehler(o + alt, album::Text("Der Name ist als Dateiname nicht erlaubt.",
                                                   "The name is not allowed as a file name."));
    if (const auto f = platform::BenenneUm(o + alt, o + neu, dieselbeDatei(o + alt, o + neu)))
        return umbenennfehler(o + alt, grund(*f));
    return std::nullopt;
}

}  // namespace

std::optional<album::Nachricht> BenenneEinzelnUm(const std::string& ordner, const std::string& alterName,
                                           const std::string& neuerName)
{
    if (neuerName == alterName)
        return std::nullopt;
    return benenne(ordner, alterName, neuerName);
}

std::string NeuerName(const std::string& name, const Umbenennregel& regel)
{
    // The conversion to QString would put replacement characters in place of invalid bytes, so
    // such a name would come back changed even where the rule matches nothing.
    if (!platform::IstGueltigesUtf8(name))
        return name;
    QString n = QString::fromStdString(name);
    // Lowering comes before the search, so the replacement keeps its own case: "IMG_1.JPG" with
    // "img" replaced by "Foto" becomes "Foto_1.jpg".
    if (regel.kleinschreibung)
        n = n.toLower();
    // An empty search text would match at any position and the loop below would never end.
    if (regel.suchen.empty())
        return n.toStdString();
    const QString suchen = QString::fromStdString(regel.suchen), ersetzen = QString::fromStdString(regel.ersetzen);
    // Case-insensitive search: letters lowered one by one, so positions stay those of the name.
    auto vergleich = [&](const QString& s) {
        if (regel.grossKlein)
            return s;
        QString k = s;
        for (QChar& c : k)
            c = c.toLower();
        return k;
    };
    const QString such = vergleich(suchen);
    qsizetype pos = 0;
    for (;;) {
        // The comparison text is made anew on each pass because the last replacement may have
        // changed the length of n.
        pos = vergleich(n).indexOf(such, pos);
        if (pos < 0)
            break;
        n.replace(pos, suchen.size(), ersetzen);
        // Going on behind the inserted text keeps a replacement that contains the search text from
        // being found again: "a" to "aa" turns "aba" into "aaba", then "aabaa", and stops.
        pos += ersetzen.size();
    }
    return n.toStdString();
}

std::optional<album::Nachricht> Regelhinweis(const Umbenennregel& regel)
{
    if (!regel.suchen.empty() || regel.kleinschreibung)
        return std::nullopt;
    return album::Nachricht{album::Text("Bitte geben Sie erst ein Suchkriterium ein", "Please fill in an searchstring"), album::Stil::Information,
                      album::Text("Hinweis", "Information")};
}

std::vector<album::Nachricht> BenenneMehrereUm(const std::string& ordner, const std::vector<std::string>& namen,
                                         const Umbenennregel& regel, std::vector<std::string>* danach)
{
    std::vector<album::Nachricht> fehler;
    if (danach)
        *danach = namen;
    if (Regelhinweis(regel))
        return fehler;
    // The files are renamed one after another, so the order counts. With "12" replaced by "1", the
    // list "12", "122" works because the first rename frees the name "12"; in the order "122",
    // "12" the first is refused.
    for (size_t i = 0; i < namen.size(); ++i) {
        const std::string neu = NeuerName(namen[i], regel);
        if (neu == namen[i])
            continue;
        if (auto f = benenne(ordner, namen[i], neu))
            fehler.push_back(std::move(*f));
        else if (danach)
            (*danach)[i] = neu;
    }
    return fehler;
}

}  // namespace explorer
