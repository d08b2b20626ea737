/*
 * Notices when another program has changed an album or page file, and keeps two running programs
 * from unknowingly working on the same album. The first part keeps size and checksum per file in
 * `kern().Dateistaende`, under a normalised path; a save compares them with the disk through
 * `GeaendertSeitGelesen` and can put the choice to the user. The second part keeps a lock file's
 * object in `kern().Albumsperre`, even when the lock belongs to another program, because later
 * calls read that state. `Sperrwechsel` joins both for a rename: construct it, check `Verweigert`,
 * rename the file, then call `Uebernimm`.
 */
#include "album/Dateistand.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include <zlib.h>

#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Dateisperre.h"
#include "platform/Textteile.h"

namespace album {

namespace {

// One name for one file however the path was written (relative, through a link).
std::string schluessel(const std::string& pfad)
{
    std::error_code fehler;
    // Resolves links in the part of the path that exists and merely tidies the rest, so a file not
    // yet written has a key too: "/a/x/../b.apr" becomes "/a/b.apr" when no links are involved.
    // The key can change once a link or file disappears.
    const auto kanonisch = std::filesystem::weakly_canonical(pfad, fehler);
    // If resolving fails, the path is only tidied as text: links stay unresolved and a relative
    // path stays relative.
    return fehler ? std::filesystem::path(pfad).lexically_normal().string() : kanonisch.string();
}

}  // namespace

// Empty content skips the loop and gives size 0 with the checksum's start value.
Dateistand StandVon(std::span<const uint8_t> inhalt)
{
    uLong wert = crc32(0L, Z_NULL, 0);
    for (size_t ab = 0; ab < inhalt.size();) {
        // zlib takes the length as `uInt`, usually 32 bits wide, so the content is fed in pieces
        // of at most 1 GiB, the checksum carried along. A single call for 5 GiB would have its
        // length cut to 1 GiB and miss the rest.
        const size_t stueck = std::min<size_t>(inhalt.size() - ab, size_t{1} << 30);
        wert = crc32(wert, inhalt.data() + ab, static_cast<uInt>(stueck));
        ab += stueck;
    }
    return {inhalt.size(), static_cast<uint32_t>(wert)};
}

std::optional<Dateistand> StandVon(const std::string& pfad)
{
    // Reads the whole file into memory. A file that exists but cannot be read gives nothing, just
    // as a missing one does.
    const auto inhalt = platform::LeseDatei(pfad);
    if (!inhalt)
        return std::nullopt;
    return StandVon(*inhalt);
}

void MerkeStand(const std::string& pfad, const std::optional<Dateistand>& stand)
{
    auto& staende = kern().Dateistaende;
    if (stand)
        staende[schluessel(pfad)] = *stand;
    else
        staende.erase(schluessel(pfad));
}

std::optional<Dateistand> GemerkterStand(const std::string& pfad)
{
    const auto& staende = kern().Dateistaende;
    const auto gemerkt = staende.find(schluessel(pfad));
    return gemerkt == staende.end() ? std::nullopt : std::optional(gemerkt->second);
}

// Stored as an ordinary entry, so `GeaendertSeitGelesen` needs no special case for it: its
// comparison simply fails.
void MerkeUnbekanntenStand(const std::string& pfad)
{
    // No file is that long: none matches it.
    kern().Dateistaende[schluessel(pfad)] = Dateistand{std::numeric_limits<uint64_t>::max(), 0};
}

void VergissStaende()
{
    kern().Dateistaende.clear();
}

bool GeaendertSeitGelesen(const std::string& pfad)
{
    const auto& staende = kern().Dateistaende;
    const auto gemerkt = staende.find(schluessel(pfad));
    // Without an entry the answer is given before the disk is read.
    if (gemerkt == staende.end())
        return false;
    // A file gone since (renamed or removed by another program, a second Brisora) has something
    // to lose too: writing the name anew would make a second file beside the one that took its place.
    const auto jetzt = StandVon(pfad);
    // Content decides, not the time of writing: a file rewritten with the same bytes counts as
    // unchanged, one of equal size with another checksum as changed. A file that cannot be read
    // counts as changed too.
    return !jetzt || *jetzt != gemerkt->second;
}

Ueberschreibwahl FrageGeaenderteDatei(const std::string& pfad)
{
    // A missing file gets its own wording, because overwriting would then create a second file
    // rather than destroy a change.
    const std::string frage =
        Existiert(pfad, true)
            ? Text(" wurde geändert, seit Brisora sie gelesen hat (von einem anderen Programm oder einem zweiten "
                   "Brisora).\rWenn Sie sie überschreiben, geht diese Änderung verloren.",
                   " was changed since Brisora read it (by another program or a second Brisora).\rOverwriting it "
                   "loses that change.")
            : Text(" ist nicht mehr da, seit Brisora sie gelesen hat (von einem anderen Programm oder einem zweiten "
                   "Brisora umbenannt oder entfernt).\rWenn Sie sie überschreiben, entsteht sie neben der Datei, die "
                   "an ihre Stelle trat.",
                   " is gone since Brisora read it (renamed or removed by another program or a second Brisora).\r"
                   "Overwriting it makes it anew beside the file that took its place.");
    // Saving under another name keeps both: the default, so that a Return drops nobody's work.
    const auto wahl = dialogdienst().Knopffrage(
        Text("Datei geändert", "File changed"), Text("Die Datei ", "The file ") + pfad + frage,
        {Text("Überschreiben", "Overwrite"), Text("Unter anderem Namen speichern ...", "Save under another name ..."),
         Text("Abbrechen", "Cancel")},
        1);
    // The numbers follow the order of the button list above, so both must be changed together.
    // Index 2, a closed window and a dialog service without `Knopffrage` all end in the cancel
    // below.
    if (wahl == 0)
        return Ueberschreibwahl::Ueberschreiben;
    if (wahl == 1)
        return Ueberschreibwahl::AndererName;
    return Ueberschreibwahl::Abbrechen;
}

std::string Sperrdatei(const std::string& albumdatei)
{
    const auto teile = platform::TeilePfad(albumdatei);
    // "/a/b.apr" gives "/a/.b.apr.lock"; the folder part brings its own separator.
    return teile.ordner + "." + teile.datei + ".lock";
}

void RaeumeVerwaisteSperrenAuf(const std::string& ordner)
{
    std::error_code fehler;
    // The error code keeps the loop from throwing: a folder that is missing or unreadable ends it
    // without a word, as clearing up is not worth failing an open or save for.
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.') && name.ends_with(".apr.lock"))
            (void)platform::Dateisperre::RaeumeVerwaisteAuf(it->path().string());
    }
}

Nachrichten SperreAlbum(const std::string& albumdatei)
{
    auto& sperre = kern().Albumsperre;
    // The lock's name comes from the resolved path, so an album opened through a link meets the
    // same lock as one opened directly.
    const std::string datei = Sperrdatei(schluessel(albumdatei));
    RaeumeVerwaisteSperrenAuf(platform::TeilePfad(datei).ordner);
    // A lock already held for this file is kept, as releasing and retaking it would give another
    // program a moment to step in.
    if (sperre && sperre->Pfad() == datei && sperre->Zustand() == platform::Dateisperre::Stand::Gehalten)
        return {};
    // Let go first: the assignment alone would try the new lock while the old object still
    // existed.
    sperre.reset();
    sperre = std::make_shared<platform::Dateisperre>(datei);
    // Being unable to make a lock is no reason for a notice. In the other case the object stays in
    // `kern()` with its state `Anderswo`, which `NimmFreiGewordeneSperre` and `Sperrwechsel` rely
    // on.
    if (sperre->Zustand() != platform::Dateisperre::Stand::Anderswo)
        return {};
    return {{Text("Das Album ", "The album ") + albumdatei
                 + Text(" ist schon in einem anderen laufenden Brisora geöffnet.\rSpeichert jenes Brisora das Album "
                        "oder eine Seite, fragt dieses vor dem Überschreiben nach.",
                        " is already open in another running Brisora.\rWhen that Brisora saves the album or a page, "
                        "this one asks before overwriting it."),
             Stil::Ausrufezeichen, Text("Album schon geöffnet", "Album already open")}};
}

void NimmFreiGewordeneSperre(const std::string& albumdatei)
{
    auto& sperre = kern().Albumsperre;
    if (!sperre || sperre->Zustand() != platform::Dateisperre::Stand::Anderswo
        || sperre->Pfad() != Sperrdatei(schluessel(albumdatei)))
        return;
    // Constructing the object tries the lock anew. If the other program still holds it, the state
    // is `Anderswo` again and a later call can retry.
    sperre = std::make_shared<platform::Dateisperre>(sperre->Pfad());
}

void GibAlbumFrei()
{
    kern().Albumsperre.reset();
}

// `neu` has been moved from by the time the body runs, so the body uses `mNeu`; `alt` was only
// read and is still usable.
Sperrwechsel::Sperrwechsel(std::string alt, std::string neu) : mAlt(schluessel(alt)), mNeu(std::move(neu))
{
    const auto offenAnderswo = [](const std::string& albumdatei) -> Nachricht {
        return {Text("Das Album ", "The album ") + albumdatei
                    + Text(" ist in einem anderen laufenden Brisora geöffnet. Solange es dort offen ist, wird es weder "
                           "umbenannt noch ersetzt.",
                           " is open in another running Brisora. While it is open there, it is neither renamed nor "
                           "replaced."),
                Stil::Ausrufezeichen, Text("Album schon geöffnet", "Album already open")};
    };
    RaeumeVerwaisteSperrenAuf(platform::TeilePfad(mAlt).ordner);
    const auto& gehalten = kern().Albumsperre;
    // Refused before the lock of the new name is tried, so nothing has to be undone.
    if (gehalten && gehalten->Zustand() == platform::Dateisperre::Stand::Anderswo) {
        mVerweigert = offenAnderswo(alt);
        return;
    }
    mSperre = std::make_shared<platform::Dateisperre>(Sperrdatei(schluessel(mNeu)));
    // Only a lock held by another program refuses the rename. Where no lock can be made, the
    // rename may go ahead.
    if (mSperre->Zustand() == platform::Dateisperre::Stand::Anderswo) {
        mSperre.reset();
        mVerweigert = offenAnderswo(mNeu);
    }
}

// Drops `mSperre`, and with it the lock of the new name, unless `Uebernimm` has moved it away.
Sperrwechsel::~Sperrwechsel() = default;

void Sperrwechsel::Uebernimm()
{
    auto& k = kern();
    // The new lock is already held when this assignment gives up the old one, so there is no gap.
    // If the new one could not be made, the old object stays.
    if (mSperre && mSperre->Zustand() == platform::Dateisperre::Stand::Gehalten)
        k.Albumsperre = std::move(mSperre);
    auto& staende = k.Dateistaende;
    if (const auto alt = staende.find(mAlt); alt != staende.end()) {
        // Copied before the erase, which invalidates the iterator. The entry then replaces any
        // stand remembered under the new name.
        const Dateistand stand = alt->second;
        staende.erase(alt);
        staende[schluessel(mNeu)] = stand;
    }
}

}  // namespace album
