/*
 * Reads a folder into list entries and makes the texts the file list shows for them.
 * `LeseVerzeichnis` first collects all names with their file data, then runs each pattern over
 * that one collection, fills in type and attributes, and has `SortiereEintraege` order the result.
 * Later steps recognise a folder by the texts set there: sorting by the type name "Verzeichnis",
 * `SpaltenFuer` by the key "Folder". Entries keep the raw bytes of a name; `Anzeigename` converts
 * them only for sorting and display.
 */
#include "tools/explorer/Ordnerliste.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include <QFile>
#include <QMimeDatabase>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Pfade.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"

namespace explorer {

namespace {

// Changes ASCII letters only; the bytes of other characters are compared as they are.
char klein(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Classic '*' / '?' matching without letter case, by backtracking to the last '*'.
bool passtGlob(std::string_view name, std::string_view muster)
{
    // `sternM` is the place of the last '*', `sternN` the place in the name up to which it has
    // swallowed characters. On a mismatch the star takes one more and the rest is tried again:
    // with "aab" and "*ab" the 'b' first fails against the second 'a', then the star takes the
    // first 'a' and "ab" fits.
    size_t n = 0, m = 0, sternM = std::string_view::npos, sternN = 0;
    while (n < name.size()) {
        if (m < muster.size() && (muster[m] == '?' || klein(muster[m]) == klein(name[n]))) {
            ++n;
            ++m;
        } else if (m < muster.size() && muster[m] == '*') {
            sternM = m++;
            sternN = n;
        } else if (sternM != std::string_view::npos) {
            m = sternM + 1;
            n = ++sternN;
        } else {
            return false;
        }
    }
    // Stars left over match nothing at all, so "a*" takes "a".
    while (m < muster.size() && muster[m] == '*')
        ++m;
    return m == muster.size();
}

// Lets the `unique_ptr` close the folder on every way out of `LeseVerzeichnis`.
struct DirZu {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The shell's four file types that show one icon per file, with their fixed type names.
const std::map<std::string, std::string>& festeTypen()
{
    // The "z" is part of the keys here, so that an entry's key can be looked up before its running
    // number is added.
    static const std::map<std::string, std::string> tabelle = {
        {"zico", "Symbol"}, {"zexe", "Anwendung"}, {"zlnk", "Verknüpfung"}, {"zcur", "Cursor"}};
    return tabelle;
}

std::string typnameVon(const std::string& pfad)
{
    // The type comes from the name alone, without opening the file. The database object is shared
    // by all calls.
    static const QMimeDatabase db;
    return db.mimeTypeForFile(QFile::decodeName(pfad.c_str()), QMimeDatabase::MatchExtension)
        .comment()
        .toStdString();
}

int32_t attributeVon(const std::string& name, const struct stat& st, int ordnerFd)
{
    int32_t bits = 0;
    if (S_ISDIR(st.st_mode))
        bits |= kAttrOrdner;
    // Any failure of the check counts as write-protected, so a broken link gets the bit too.
    if (::faccessat(ordnerFd, name.c_str(), W_OK, 0) != 0)
        bits |= kAttrSchreibgeschuetzt;
    if (!name.empty() && name[0] == '.')
        bits |= kAttrVersteckt;
    return bits;
}

}  // namespace

bool PasstMuster(std::string_view name, std::string_view muster)
{
    // "*.*" fails here for "README", which has no dot; the second try below then matches it
    // against "*".
    if (passtGlob(name, muster))
        return true;
    // "x.*" also takes names without any dot, as the classic rules have it.
    if (muster.size() >= 2 && muster.substr(muster.size() - 2) == ".*")
        return name.find('.') == std::string_view::npos && passtGlob(name, muster.substr(0, muster.size() - 2));
    return false;
}

Ordnerinhalt LeseVerzeichnis(const std::string& ordner, std::string_view muster)
{
    Ordnerinhalt ergebnis;
    // Must end in a separator, as the type lookup below appends the bare name.
    const std::string pfad = platform::MitTrenner(ordner);
    std::unique_ptr<DIR, DirZu> dir(::opendir(pfad.c_str()));
    if (!dir) {
        ergebnis.fehler = album::Fehlertext(errno);
        return ergebnis;
    }
    // Belongs to `dir` and is not closed separately. The attribute checks in the second loop still
    // need it, so the folder has to stay open until then.
    const int fd = ::dirfd(dir.get());

    struct Roh {
        std::string name;
        struct stat st;
    };
    std::vector<Roh> roh;
    errno = 0;
    while (const dirent* e = ::readdir(dir.get())) {
        const std::string name = e->d_name;
        if (name.empty() || name == "." || name == "..")
            continue;
        Roh r{name, {}};
        if (::fstatat(fd, name.c_str(), &r.st, 0) != 0 && ::fstatat(fd, name.c_str(), &r.st, AT_SYMLINK_NOFOLLOW) != 0) {
            ++ergebnis.uebersprungen;
            continue;
        }
        roh.push_back(std::move(r));
    }

    std::map<std::string, std::string> typnamen;  // key -> type name, once per ending and listing
    // Gives each icon file a key of its own, such as "zexe0" and "zlnk1"; the number runs on
    // across types and patterns.
    int laufnummer = 0;
    for (const std::string& p : platform::TeileString(muster, {";"})) {
        for (const Roh& r : roh) {
            if (!PasstMuster(r.name, p))
                continue;
            tDateiEintrag e;
            e.name = r.name;
            e.attribute = attributeVon(r.name, r.st, fd);
            e.groesse = static_cast<uint64_t>(r.st.st_size);
            e.geaendert = r.st.st_mtim.tv_sec;
            if (S_ISDIR(r.st.st_mode)) {
                e.key = "Folder";
                e.typname = "Verzeichnis";
                // Replaces the size the file system reports for the directory itself.
                e.groesse = 0;
            } else {
                // A name without a dot counts as its own ending, so "README" becomes "zreadme".
                // The "z" keeps any file's key apart from "Folder".
                e.key = "z" + platform::KleinAscii(HoleEndung(r.name));
                if (auto fest = festeTypen().find(e.key); fest != festeTypen().end()) {
                    e.typname = fest->second;
                    e.key += std::to_string(laufnummer++);
                } else if (auto t = typnamen.find(e.key); t != typnamen.end()) {
                    e.typname = t->second;
                } else {
                    // The first file of an ending names the type for all later ones in this
                    // listing.
                    e.typname = typnameVon(pfad + r.name);
                    typnamen.emplace(e.key, e.typname);
                }
            }
            ergebnis.eintraege.push_back(std::move(e));
        }
    }
    SortiereEintraege(ergebnis.eintraege);
    return ergebnis;
}

Namensfolge::Namensfolge()
    : mSortierer(QLocale(album::Englisch() ? QLocale::English : QLocale::German))
{
    mSortierer.setCaseSensitivity(Qt::CaseInsensitive);
    mSortierer.setNumericMode(true);
}

bool Namensfolge::Vor(const QString& a, const QString& b) const
{
    // Texts that differ only in case compare as 0; the code order then puts "A" before "a".
    const int c = mSortierer.compare(a, b);
    return c != 0 ? c < 0 : a < b;
}

void SortiereEintraege(std::vector<tDateiEintrag>& eintraege)
{
    const Namensfolge folge;
    std::vector<std::pair<QString, tDateiEintrag>> sortiert;
    sortiert.reserve(eintraege.size());
    // The display name is made once per entry, not at every comparison. `std::move` is only a cast
    // here, so `e.name` is still intact when it is read.
    for (tDateiEintrag& e : eintraege)
        sortiert.emplace_back(QString::fromStdString(Anzeigename(e.name)), std::move(e));
    // Stable, so an entry listed twice through two patterns keeps the order of the patterns.
    std::stable_sort(sortiert.begin(), sortiert.end(), [&folge](const auto& a, const auto& b) {
        const bool ordnerA = a.second.typname == "Verzeichnis", ordnerB = b.second.typname == "Verzeichnis";
        if (ordnerA != ordnerB)
            return ordnerA;
        return folge.Vor(a.first, b.first);
    });
    for (size_t i = 0; i < eintraege.size(); ++i)
        eintraege[i] = std::move(sortiert[i].second);
}

std::string HoleEndung(std::string_view name)
{
    // "archiv.tar.gz" gives "gz", ".profile" gives "profile" and "x." gives "".
    const size_t punkt = name.rfind('.');
    return std::string(punkt == std::string_view::npos ? name : name.substr(punkt + 1));
}

std::string AttributText(int32_t a)
{
    std::string text;
    if (a & kAttrTemporaer)
        text += 'T';
    if (a & kAttrSchreibgeschuetzt)
        text += 'R';
    if (a & kAttrVersteckt)
        text += 'H';
    if (a & kAttrSystem)
        text += 'S';
    if (a & kAttrNormal)
        text += 'N';
    if (a & kAttrKomprimiert)
        text += 'C';
    if (a & kAttrArchiv)
        text += 'A';
    return text;
}

std::string DatumText(std::time_t zeit, std::string* sortschluessel)
{
    std::tm t{};
    ::localtime_r(&zeit, &t);
    char anzeige[40], schluessel[40];
    if (album::Englisch())
        std::snprintf(anzeige, sizeof anzeige, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday,
                      t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    else
        std::snprintf(anzeige, sizeof anzeige, "%02d.%02d.%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                      t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    // Largest unit first and padded with zeros, so comparing the keys as text puts the times in
    // order, whatever the language of the display.
    std::snprintf(schluessel, sizeof schluessel, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    if (sortschluessel)
        *sortschluessel = schluessel;
    return anzeige;
}

std::string FormatiereDauer(int64_t millisekunden)
{
    // Rounded before it is split, so 59600 ms becomes 60 s and "01:00", not "00:60". 3725000 ms
    // leaves 125 s after the hour and gives "1:02:05".
    auto s = static_cast<int64_t>(platform::RundeHalbGerade(static_cast<double>(millisekunden) / 1000.0));
    const int64_t stunden = s / 3600;
    s %= 3600;
    char text[48];
    if (stunden >= 1)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(stunden),
                      static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return text;
}

Listenspalten SpaltenFuer(const tDateiEintrag& eintrag)
{
    Listenspalten s;
    if (eintrag.key == "Folder") {
        s.sortname = "1:Verzeichnis" + eintrag.name;
        return s;
    }
    // An empty file shows 1 KB, one of exactly 1024 bytes 2 KB.
    const std::string kb = std::to_string(eintrag.groesse / 1024 + 1);
    s.groesse = kb + " KB";
    s.sortname = "2:Datei" + eintrag.name;
    // Equal lengths make text order the same as number order. The `min` keeps the unsigned
    // subtraction from wrapping.
    s.sortsize = std::string(20 - std::min<size_t>(20, kb.size()), '0') + kb;
    return s;
}

Massspalten MassspaltenFuer(int32_t breite, int32_t hoehe)
{
    if (breite <= 0 || hoehe <= 0)
        return {};
    // Tenths of a megapixel, rounded by adding half a tenth: 4032 × 3024 is 12192768, which gives
    // 122 and so "12,2 MP". The product is taken in 64 bits because it can exceed 32.
    const int64_t zehntel = (int64_t{breite} * hoehe + 50'000) / 100'000;
    const std::string mp = std::to_string(zehntel / 10) + album::Text(",", ".") + std::to_string(zehntel % 10) + " MP";
    return {std::to_string(breite), std::to_string(hoehe), mp};
}

std::string Anzeigename(std::string_view name)
{
    return platform::AlsUtf8(name);
}

}  // namespace explorer
