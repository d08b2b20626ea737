/*
 * Turns the records of a journal into text and reads them back. The functions in `journaltext`
 * each give whole lines that can be appended one after another, while `LiesAnlagejournal` cuts the
 * text up with `Leser` and applies record after record to one `Anlagejournal`. Writers and reader
 * share the order of the fields, so a change on one side needs the same change on the other. A
 * record cut off at the end is dropped, but damage before that or a path that is not plain makes
 * the journal unreadable as a whole.
 */
#include "platform/Anlagejournal.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>

#include "platform/Dateien.h"

namespace platform {

namespace {

// Compared whole, line end included: a journal that begins with another number is refused before a
// record is read.
constexpr std::string_view kKennung = "brisora-anlagen 2\n";

// Length in bytes, then the bytes, so a path may hold blanks and line breaks without any escaping:
// "a b" becomes `3:a b`.
void text(std::string& zeile, const std::string& wort)
{
    zeile += std::to_string(wort.size()) + ":" + wort;
}

// Ends with a blank, so the caller adds the next field directly.
void knoten(std::string& zeile, const Anlage& a)
{
    zeile += std::to_string(a.geraet) + " " + std::to_string(a.knoten) + " ";
}

// A record of which file or folder it is and its path: `wort`, then those.
std::string knotenzeile(const char* wort, const Anlage& a)
{
    // Device 5, node 77 and the path /x after `neuordner ` give `neuordner 5 77 2:/x`.
    std::string zeile = wort;
    knoten(zeile, a);
    text(zeile, a.pfad);
    return zeile + "\n";
}

// `benannt` is not among the fields; the record's first word carries it. `Leser::Anlage` reads the
// same order.
void anlage(std::string& zeile, const Anlage& a)
{
    knoten(zeile, a);
    zeile += std::to_string(a.groesse) + " " + std::to_string(a.geaendert) + " " + std::to_string(a.gewandelt) + " ";
    text(zeile, a.pfad);
}

// Reads a record's fields from the front: numbers, and texts as their length and bytes, each
// followed by a blank, the record's last by the line's end.
class Leser {
public:
    // Only a view is held: a copy is a cheap bookmark, and the text must outlive the reader. A
    // failed read may already have consumed part of a record, so the caller gives up that record.
    explicit Leser(std::string_view text) : mText(text) {}
    bool Wort(std::string_view& wort)
    {
        // The blank or line end stays unread, so the caller can check which of them follows.
        const size_t ende = mText.find_first_of(" \n");
        if (ende == std::string_view::npos || ende == 0)
            return false;
        wort = mText.substr(0, ende);
        mText.remove_prefix(ende);
        return true;
    }
    bool Zahl(uint64_t& zahl)
    {
        size_t stellen = 0;
        zahl = 0;
        for (; stellen < mText.size() && mText[stellen] >= '0' && mText[stellen] <= '9'; ++stellen) {
            // Checked before multiplying, so that no further digit can wrap the number:
            // 1844674407370955160 may still take one, 1844674407370955161 may not.
            if (zahl > (UINT64_MAX - 9) / 10)
                return false;
            zahl = zahl * 10 + static_cast<uint64_t>(mText[stellen] - '0');
        }
        mText.remove_prefix(stellen);
        // No digit at all is a failure, not a zero.
        return stellen > 0;
    }
    bool Vorzeichenzahl(int64_t& zahl)
    {
        // `Zeichen` consumes only what matches, so the sign is optional: `-5` and `5` both read.
        const bool negativ = Zeichen('-');
        uint64_t betrag = 0;
        // Within this bound both the cast and the negation fit.
        if (!Zahl(betrag) || betrag > static_cast<uint64_t>(INT64_MAX))
            return false;
        zahl = negativ ? -static_cast<int64_t>(betrag) : static_cast<int64_t>(betrag);
        return true;
    }
    bool Text(std::string& text)
    {
        uint64_t laenge = 0;
        // The length is checked against what is left, so a text cut off by the journal's end fails
        // instead of coming out shorter.
        if (!Zahl(laenge) || !Zeichen(':') || laenge > mText.size())
            return false;
        text.assign(mText.substr(0, laenge));
        mText.remove_prefix(laenge);
        return true;
    }
    // Takes the blank after the node too, just as `knoten` writes it.
    bool Knoten(Anlage& a) { return Zahl(a.geraet) && Zeichen(' ') && Zahl(a.knoten) && Zeichen(' '); }
    // The method hides the type of the same name inside the class, hence the qualified parameter.
    bool Anlage(platform::Anlage& a)
    {
        return Knoten(a) && Zahl(a.groesse) && Zeichen(' ') && Vorzeichenzahl(a.geaendert) && Zeichen(' ')
               && Vorzeichenzahl(a.gewandelt) && Zeichen(' ') && Text(a.pfad);
    }
    bool Zeichen(char z)
    {
        if (mText.empty() || mText.front() != z)
            return false;
        mText.remove_prefix(1);
        return true;
    }
    [[nodiscard]] std::string_view Rest() const { return mText; }

private:
    std::string_view mText;
};

// Absolute and plain: no "." or ".." part, no doubled or trailing '/'; so a path is compared by its
// letters with the folder it must lie in.
bool schlicht(const std::string& pfad)
{
    // /a/b passes; /a/../b does not, because its normal form is /b. A trailing '/' survives
    // normalising, so /a/b/ needs the last test, from which only the root itself is exempt.
    return pfad.starts_with('/') && (pfad == "/" || std::filesystem::path(pfad).lexically_normal().string() == pfad)
           && (pfad.size() == 1 || pfad.back() != '/');
}

}  // namespace

Anlage AnlageAus(const std::string& pfad, const struct stat& info)
{
    const auto nanosekunden = [](const struct timespec& zeit) {
        // Seconds and nanoseconds in one number: 1 s and 5 ns give 1000000005.
        return static_cast<int64_t>(zeit.tv_sec) * 1'000'000'000 + zeit.tv_nsec;
    };
    return {pfad,
            static_cast<uint64_t>(info.st_dev),
            static_cast<uint64_t>(info.st_ino),
            static_cast<uint64_t>(info.st_size),
            nanosekunden(info.st_mtim),
            nanosekunden(info.st_ctim),
            false};
}

bool IstAnlage(const Anlage& a, const struct stat& info)
{
    // Device and node alone decide, so a file that has grown or been touched since is still the
    // same one.
    return a.geraet == static_cast<uint64_t>(info.st_dev) && a.knoten == static_cast<uint64_t>(info.st_ino);
}

namespace journaltext {

std::string Kopf(const Anlagejournal& j)
{
    std::string zeilen(kKennung);
    zeilen += "programm " + std::to_string(j.prozess) + " " + std::to_string(j.startzeit) + "\n";
    zeilen += "ordner ";
    text(zeilen, j.ordner);
    zeilen += "\nabschluss ";
    // Without a closing file the text is empty and the line reads `abschluss 0:`.
    text(zeilen, j.abschluss);
    zeilen += "\n";
    if (j.vorAbschluss) {
        zeilen += "vorher ";
        anlage(zeilen, *j.vorAbschluss);
        zeilen += "\n";
    }
    // Written only for the narrower extent; a journal without this line keeps the default of
    // `Anlagejournal`.
    if (j.umfang == Zuruecknahme::Zwischendateien)
        zeilen += "nurzwischen\n";
    return zeilen;
}

std::string NeuerOrdner(const Anlage& ordner)
{
    return knotenzeile("neuordner ", ordner);
}

std::string Zwischenordner(const std::string& ordner)
{
    std::string zeile = "zwischen ";
    text(zeile, ordner);
    return zeile + "\n";
}

std::string NeueDatei(const Anlage& datei)
{
    // Both kinds carry the same fields; only the word tells whether the file already had its name.
    std::string zeile = datei.benannt ? "benannt " : "neudatei ";
    anlage(zeile, datei);
    return zeile + "\n";
}

std::string NichtBenannt(const Anlage& datei)
{
    // Node and path are enough to find the record that is withdrawn.
    return knotenzeile("nichtbenannt ", datei);
}

std::string Verweis(const platform::Verweis& verweis)
{
    std::string zeile = "verweis ";
    text(zeile, verweis.datei);
    zeile += " ";
    // The numbers are written even without an earlier file, so the fields keep their places; the 1
    // or 0 after them tells whether they count. With an earlier file 5/77 at /p and the targets /x
    // and /y the line is `verweis 2:/p 5 77 1 2 2:/x 2:/y`.
    knoten(zeile, verweis.vorher.value_or(Anlage{}));
    zeile += std::to_string(verweis.vorher ? 1 : 0) + " " + std::to_string(verweis.ziele.size());
    for (const auto& ziel : verweis.ziele) {
        zeile += " ";
        text(zeile, ziel);
    }
    return zeile + "\n";
}

}  // namespace journaltext

// Gives nothing for a wrong first line, for damage before the last record, for a journal without
// its folder and for a path that is not plain.
std::optional<Anlagejournal> LiesAnlagejournal(std::string_view inhalt)
{
    if (!inhalt.starts_with(kKennung))
        return std::nullopt;
    Leser leser(inhalt.substr(kKennung.size()));
    Anlagejournal j;
    bool mitOrdner = false;
    // What the work made, by path: each file's records in turn, the last standing.
    std::map<std::string, std::vector<Anlage>> dateien;
    std::vector<std::string> reihe;  // the paths in the order of their first record
    while (!leser.Rest().empty()) {
        // Marks the record's beginning, to tell further down whether a failed one was the last.
        const Leser vorher = leser;
        // A record is read whole, its line's end included, before it counts.
        std::string_view art;
        Anlage a;
        platform::Verweis v;
        uint64_t zahl = 0;
        bool gelesen = leser.Wort(art);
        // This word has no fields, so no blank follows it; the line end is checked below as for
        // the others.
        if (gelesen && art == "nurzwischen") {
        } else if (!gelesen || !leser.Zeichen(' ')) {
            gelesen = false;
        } else if (art == "programm") {
            // The number must fit the `long` it is stored in later. The start time borrows
            // `a.knoten` until the record is applied.
            gelesen = leser.Zahl(zahl) && zahl <= static_cast<uint64_t>(LONG_MAX) && leser.Zeichen(' ')
                      && leser.Zahl(a.knoten);
        } else if (art == "ordner" || art == "abschluss" || art == "zwischen") {
            gelesen = leser.Text(a.pfad);
        } else if (art == "vorher" || art == "neudatei" || art == "benannt") {
            gelesen = leser.Anlage(a);
        } else if (art == "neuordner" || art == "nichtbenannt") {
            gelesen = leser.Knoten(a) && leser.Text(a.pfad);
        } else if (art == "verweis") {
            uint64_t anzahl = 0;
            // A target takes at least one byte, so a count above the bytes left can only be
            // damage.
            gelesen = leser.Text(v.datei) && leser.Zeichen(' ') && leser.Knoten(a) && leser.Zahl(zahl) && zahl <= 1
                      && leser.Zeichen(' ') && leser.Zahl(anzahl) && anzahl <= leser.Rest().size();
            for (uint64_t i = 0; gelesen && i < anzahl; ++i)
                gelesen = leser.Zeichen(' ') && leser.Text(v.ziele.emplace_back());
        } else {
            gelesen = false;
        }
        if (!gelesen || !leser.Zeichen('\n')) {
            // A record cut by the end of the program is the last: nothing whole follows it. One
            // damaged in the middle makes the journal no journal.
            if (vorher.Rest().find('\n') != std::string_view::npos)
                return std::nullopt;
            // With `neudatei 5 7` as the unfinished end, the records before it still count.
            break;
        }
        if (art == "nurzwischen") {
            j.umfang = Zuruecknahme::Zwischendateien;
        } else if (art == "programm") {
            j.prozess = static_cast<long>(zahl);
            j.startzeit = a.knoten;
        } else if (art == "ordner") {
            j.ordner = a.pfad;
            mitOrdner = true;
        } else if (art == "abschluss") {
            j.abschluss = a.pfad;
        } else if (art == "zwischen") {
            j.zwischen.push_back(a.pfad);
        } else if (art == "vorher") {
            j.vorAbschluss = a;
        } else if (art == "neuordner") {
            j.ordnerNeu.push_back(a);
        } else if (art == "neudatei" || art == "benannt") {
            a.benannt = art == "benannt";
            // A file replaced during the work gets a further record on top: 77, then 80. If 80 is
            // withdrawn by `nichtbenannt`, 77 stands again.
            auto& verlauf = dateien[a.pfad];
            if (verlauf.empty())
                reihe.push_back(a.pfad);
            // Named: the record before its name was this file's.
            if (a.benannt && !verlauf.empty() && !verlauf.back().benannt && verlauf.back().knoten == a.knoten
                && verlauf.back().geraet == a.geraet)
                verlauf.pop_back();
            // Of `neudatei` and `benannt` for the same node only the named record is left, as the
            // earlier one was just removed.
            verlauf.push_back(a);
        } else if (art == "nichtbenannt") {
            // Withdraws only the last record, and only when it is for the same device and node;
            // otherwise the line changes nothing.
            if (auto it = dateien.find(a.pfad); it != dateien.end() && !it->second.empty()
                                               && it->second.back().knoten == a.knoten
                                               && it->second.back().geraet == a.geraet)
                it->second.pop_back();
        } else if (art == "verweis") {
            // Only path, device and node of the earlier file are known here; its size and times
            // are not in the record.
            if (zahl == 1)
                v.vorher = Anlage{v.datei, a.geraet, a.knoten};
            j.verweise.push_back(std::move(v));
        }
    }
    if (!mitOrdner)
        return std::nullopt;
    // A path whose records were all withdrawn is left out.
    for (const auto& pfad : reihe)
        if (const auto& verlauf = dateien[pfad]; !verlauf.empty())
            j.dateienNeu.push_back(verlauf.back());
    // Only absolute, plain paths: a journal names nothing relative to wherever the program starts.
    const auto anlageSchlicht = [](const Anlage& a) { return schlicht(a.pfad); };
    // One such path that fails refuses the whole journal instead of being skipped. The closing
    // file may be empty, as `Kopf` writes it when there is none.
    if (!schlicht(j.ordner) || (!j.abschluss.empty() && !schlicht(j.abschluss))
        || !std::all_of(j.ordnerNeu.begin(), j.ordnerNeu.end(), anlageSchlicht)
        || !std::all_of(j.zwischen.begin(), j.zwischen.end(), schlicht)
        || !std::all_of(j.dateienNeu.begin(), j.dateienNeu.end(), anlageSchlicht)
        || !std::all_of(j.verweise.begin(), j.verweise.end(), [](const platform::Verweis& v) {
               return schlicht(v.datei) && std::all_of(v.ziele.begin(), v.ziele.end(), schlicht);
           }))
        return std::nullopt;
    return j;
}

std::optional<Anlagejournal> LiesAnlagejournal(const std::string& pfad)
{
    const auto bytes = LeseDatei(pfad, nullptr, uint64_t{64} << 20);
    // A file that cannot be read and a journal that cannot be understood look the same to the
    // caller.
    if (!bytes)
        return std::nullopt;
    // The view points into `bytes`, which lives until the call returns; the result holds its own
    // copies of the paths.
    return LiesAnlagejournal(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace platform
