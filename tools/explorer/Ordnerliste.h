#pragma once
// The explorer's folder listing: one read of a folder, matched against a pattern list, sorted with
// the folders first, plus the small text helpers of the file list (ending, attribute letters,
// dates, durations, the size and sort columns).
//
// Patterns follow the classic wildcard rules: '*' and '?' match any characters, letters match in
// either case, and "*.*" matches every name, also one without a dot. A name that matches two
// patterns of the list is listed twice, once per pattern.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <QCollator>

namespace explorer {

// Attribute bits of a listed entry (the classic file attribute numbers).
inline constexpr int32_t kAttrSchreibgeschuetzt = 0x1;
inline constexpr int32_t kAttrVersteckt = 0x2;
inline constexpr int32_t kAttrSystem = 0x4;
inline constexpr int32_t kAttrOrdner = 0x10;
inline constexpr int32_t kAttrArchiv = 0x20;
inline constexpr int32_t kAttrNormal = 0x80;
inline constexpr int32_t kAttrTemporaer = 0x100;
inline constexpr int32_t kAttrKomprimiert = 0x800;

struct tDateiEintrag {
    std::string key;      // "Folder", or "z" + lower-cased ending (+ a running number for the icon types)
    std::string name;     // the name exactly as the folder holds it (its bytes need not be UTF-8)
    std::string typname;  // "Verzeichnis", a fixed icon-type name, or the file type's description
    int32_t attribute = 0;
    uint64_t groesse = 0;      // bytes; 64 bits, so files of 2 GiB and more show right
    std::time_t geaendert = 0;  // last write, seconds since the epoch (UTC)
    bool operator==(const tDateiEintrag&) const = default;
};

struct Ordnerinhalt {
    std::vector<tDateiEintrag> eintraege;  // folders first, each group in name order
    std::string fehler;                   // why the folder could not be read; "" when it could
    size_t uebersprungen = 0;             // entries that vanished or could not be examined
};

[[nodiscard]] bool PasstMuster(std::string_view name, std::string_view muster);

// Reads the folder once and lists its entries that match one of the ";"-separated patterns. "."
// and ".." never appear; a folder appears only when its name matches. A symbolic link is listed as
// what it points to, a broken one as a file with the link's own data. An unreadable folder gives
// no entries and the reason; an entry that vanishes while it is read is skipped and counted.
[[nodiscard]] Ordnerinhalt LeseVerzeichnis(const std::string& ordner, std::string_view muster);

// The order of names and list texts as the program's language (at construction) orders words, case
// ignored, numbers by their value: "Ähren" beside "Apfel", "b" before "C", "IMG_9" before
// "IMG_10". Texts equal so keep their code order, so a listing comes out the same every time.
class Namensfolge {
public:
    Namensfolge();
    [[nodiscard]] bool Vor(const QString& a, const QString& b) const;

private:
    QCollator mSortierer;
};

// Folders to the front, then each group in name order (`Namensfolge`).
void SortiereEintraege(std::vector<tDateiEintrag>& eintraege);

// The characters after the last "."; the whole name when it has none.
[[nodiscard]] std::string HoleEndung(std::string_view name);
// The letters T R H S N C A for the set bits, in this order.
[[nodiscard]] std::string AttributText(int32_t attribute);
// "DD.MM.YYYY HH:MM:SS" in local time, in English "MM/DD/YYYY HH:MM:SS"; the sort key
// "YYYYMMDDHHMMSS" goes to `sortschluessel`.
[[nodiscard]] std::string DatumText(std::time_t zeit, std::string* sortschluessel = nullptr);
// "[H:]MM:SS" from milliseconds, the seconds rounded half to even.
[[nodiscard]] std::string FormatiereDauer(int64_t millisekunden);

// The texts of one list row besides name, type and date.
struct Listenspalten {
    std::string groesse;   // "n KB" with n = bytes \ 1024 + 1; "" for a folder
    std::string sortname;  // "1:Verzeichnis" or "2:Datei", then the name
    std::string sortsize;  // n with "0" in front to 20 digits; "" for a folder
};
[[nodiscard]] Listenspalten SpaltenFuer(const tDateiEintrag& eintrag);

// The width, height and pixel columns of a picture of `breite` × `hoehe`: the two numbers and the
// megapixels to one decimal ("12,2 MP", in English "12.2 MP"); all empty for no size.
struct Massspalten {
    std::string breite, hoehe, pixel;
};
[[nodiscard]] Massspalten MassspaltenFuer(int32_t breite, int32_t hoehe);

// The name as the user sees it: UTF-8 as it is, other bytes read as Windows-1252.
[[nodiscard]] std::string Anzeigename(std::string_view name);

}  // namespace explorer
