#pragma once
// Whole-file reading and the safe replacement of files: every file the program writes goes to a
// temporary file in the same folder first and is renamed over the target, so a failed write never
// loses the old file.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

struct DateiFehler {
    std::string beschreibung;  // the system's description of the failure
    int nummer = 0;            // errno; EACCES for a read-only target, EPERM for one owned by another user
    // The folder refused the change of its entries (a file made, renamed or removed in it): with
    // EACCES or EPERM the folder may not be written, whoever owns the file.
    bool imOrdner = false;
};

// The failure `nummer` of making, renaming or removing `datei` in its folder: the folder's, unless
// the system refused because `datei` belongs to another user (EPERM in a folder shared with the
// sticky bit, such as /tmp).
[[nodiscard]] DateiFehler Eintragsfehler(int nummer, const std::string& datei);

// Why `datei` cannot be removed from its folder (nor moved out of it), as the system would refuse
// it, before anything is tried: the folder may not be written, or the file belongs to another
// user in a folder with the sticky bit. None where the folder lets it go.
[[nodiscard]] std::optional<DateiFehler> PruefeEntfernen(const std::string& datei);

// What a reader may open: regular files only, or a disc drive's block device too.
enum class Lesbar { Datei, DateiOderBlockgeraet };

// Opens a regular file (or, where asked, a block device) for reading and returns its descriptor,
// which the caller closes; -1 and the error otherwise. It never waits: a named pipe, socket or
// character device of that name is refused.
[[nodiscard]] int OeffneZumLesen(const std::string& pfad, DateiFehler* fehler = nullptr, Lesbar art = Lesbar::Datei);

// A file opened by `OeffneZumLesen`, closed with the object: what one read of a file holds from its
// first look to its last, so every reader and every look at it meet the same file. `Fd` is -1
// where it could not be opened.
class OffeneDatei {
public:
    OffeneDatei() = default;
    explicit OffeneDatei(const std::string& pfad, DateiFehler* fehler = nullptr) : mFd(OeffneZumLesen(pfad, fehler)) {}
    ~OffeneDatei();
    OffeneDatei(OffeneDatei&& andere) noexcept : mFd(andere.mFd) { andere.mFd = -1; }
    OffeneDatei& operator=(OffeneDatei&& andere) noexcept;
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;
    [[nodiscard]] int Fd() const { return mFd; }
    explicit operator bool() const { return mFd >= 0; }

private:
    int mFd = -1;
};

// Reads exactly `laenge` bytes at `stelle` of the open file `fd` into `ziel` (an interrupted read
// goes on); false when the file holds fewer there or the read fails.
[[nodiscard]] bool LiesBei(int fd, uint64_t stelle, uint8_t* ziel, size_t laenge);

// Reads `n` bytes at `stelle` of a file (or of a part of one) into `ziel`; false where it holds
// fewer: what the readers that read a file where its parts lie are given.
using Bytequelle = std::function<bool(uint64_t stelle, uint8_t* ziel, size_t n)>;
// The reads of the open file `fd` (the caller's, which stays open; its offset untouched).
[[nodiscard]] Bytequelle BytequelleAus(int fd);

// Writes all bytes to the descriptor (an interrupted write goes on); false with errno set on failure.
[[nodiscard]] bool SchreibeAlles(int fd, const void* daten, size_t laenge);

// Where the open file `fd` of `groesse` bytes holds bytes again from `stelle` on: `stelle` itself
// where it holds one there, the next byte past a sparse file's hole (which reads as zeros), or
// `groesse` where nothing but a hole follows. `stelle` where the file system does not tell. The
// descriptor's offset stays the caller's.
[[nodiscard]] uint64_t DatenAb(int fd, uint64_t stelle, uint64_t groesse);
// Whether the open file `fd` of `groesse` bytes has a hole before its end (its offset kept).
[[nodiscard]] bool HatLoch(int fd, uint64_t groesse);

// Reads the whole file; only regular files are read, and files above `grenze` bytes are refused
// (so a reader never allocates for a huge foreign file).
[[nodiscard]] std::optional<Bytes> LeseDatei(const std::string& pfad, DateiFehler* fehler = nullptr,
                                             uint64_t grenze = uint64_t{256} << 20);

// Whether an existing target may be replaced or appended to: a regular file that belongs to the
// user and carries the owner's write bit. Decided by the mode bits and the owner, not by what the
// system would let a privileged user do, so a read-only file stays read-only for root too.
// A symbolic link there is no target: the writers replace it (see `SchreibeAtomar`).
// nullopt when it may; otherwise the refusal (EACCES read-only, EPERM another user's file,
// EISDIR/EINVAL not a regular file).
[[nodiscard]] std::optional<DateiFehler> PruefeSchreibziel(const std::string& pfad);

// The one way to write through a link, for a file the user chose as theirs to be written (the
// album file they opened or saved under a name, a picture a tool changes in place): where `pfad`
// is a symbolic link to an existing file, that file's path, so that writing there changes the
// user's file and keeps the link; `pfad` otherwise. Taken when the user asks for the write (for a
// run over many files, when it starts), not again before each write, so a name swapped for a link
// after that is replaced, not followed.
[[nodiscard]] std::string GewaehlteDatei(const std::string& pfad);

// Writes `inhalt` to a temporary file beside `pfad` (a short hidden name, so targets up to the
// longest file name fit), flushes it to disk, renames it over `pfad` and flushes the folder, so
// that after success the new contents survive a power cut and before it the old ones do.
// A symbolic link is never followed: the folder of `pfad` is taken as it is (a folder the user or
// the program chose may be a link the user made), and a link in the place of the file counts as no
// file: it is replaced by the file (with the usual rights), and what it led to stays as it was.
// Inside a `Schreibbereich` no link between its folder and the target is followed either. A target
// that `PruefeSchreibziel` refuses is not touched. A replaced file keeps its permission bits and
// group; a new one gets the usual default (0666 less the umask). On failure the temporary file is
// removed, the old file stays byte for byte, and the description is returned.
// How far a write is carried before it counts as done: to the disk, so that it survives a power
// cut, or only into the system's cache, for scratch files that the program deletes at its end and
// never reads after a restart (the undo snapshots). Readers see the old or the new file whole
// either way; the cache alone spares waiting for the disk twice for every file.
enum class Sicherung { Platte, Zwischenstand };

[[nodiscard]] std::optional<DateiFehler> SchreibeAtomar(const std::string& pfad, const Bytes& inhalt,
                                                        Sicherung sicherung = Sicherung::Platte);
// The same for contents held in pieces (a header made anew and the untouched rest of a stream),
// written one after the other without being joined in memory first.
[[nodiscard]] std::optional<DateiFehler> SchreibeAtomarInStuecken(const std::string& pfad,
                                                                  std::initializer_list<std::span<const uint8_t>> stuecke);
// The same, given up once a stop is put up for the work on this thread (`Lesehalt.h`): between
// megabytes of the pieces, and once more when they are on the disk, just before the file gets its
// name. A write so stopped leaves nothing (ECANCELED, the temporary file removed, an old file as it
// was), so a work whose owner went (a closed window's thumbnail, a save given up) writes nothing
// after its stop.
[[nodiscard]] std::optional<DateiFehler> SchreibeAtomarBisZumHalt(const std::string& pfad,
                                                                  std::initializer_list<std::span<const uint8_t>> stuecke);

// Keeps, while it lives, why the atomic writes of this thread failed, for the callers of writers
// that say only whether they succeeded (the picture encoders): after a failed write, `Fehler`
// names the reason of the last write that failed since the catcher was made. Catchers nest; every
// one alive on the thread gets the failure.
class Schreibfehlerfang {
public:
    Schreibfehlerfang();
    ~Schreibfehlerfang();
    Schreibfehlerfang(const Schreibfehlerfang&) = delete;
    Schreibfehlerfang& operator=(const Schreibfehlerfang&) = delete;
    [[nodiscard]] const std::optional<DateiFehler>& Fehler() const { return mFehler; }
    // Called by the writers.
    static void Melde(const DateiFehler& fehler);

private:
    Schreibfehlerfang* mAussen;
    std::optional<DateiFehler> mFehler;
};

// Marks, while it lives, `ordner` as a folder the program fills with names it makes or takes from
// a file (a web album, the picture index's thumbnails in an album's folder): every atomic write
// (`SchreibeAtomar` and its siblings, `KopiereAtomar`, and the picture encoders through them) into a
// folder below it, on any thread, reaches its target from `ordner` without following a symbolic
// link: a link standing for a folder on the way refuses the write with ELOOP (`LegeOrdnerAn`
// replaces it by a folder of its own). `ordner` itself is taken as it is, also when it is a link the
// user chose: an area is opened only at a folder the user chose or the program made, never at one
// a file names. Paths are compared as written, made absolute and with "." and ".." resolved by
// name. Where areas nest (an export into a folder inside an album's folder), the innermost that
// holds a path rules it.
class Schreibbereich {
public:
    explicit Schreibbereich(const std::string& ordner);
    ~Schreibbereich();
    Schreibbereich(const Schreibbereich&) = delete;
    Schreibbereich& operator=(const Schreibbereich&) = delete;
    // The folder of the innermost area that holds `pfad`, none when no area does.
    [[nodiscard]] static std::optional<std::string> Fuer(const std::string& pfad);
    // Absolute, without a trailing '/' (but for the root).
    [[nodiscard]] const std::string& Ordner() const { return mOrdner; }

private:
    std::string mOrdner;
};

// Makes the folder `pfad` (its parent must exist); one already there is no failure. Inside a
// `Schreibbereich` a symbolic link in its place is removed (not what it leads to) and a folder of
// our own is made instead; a file of that name stays and refuses (ENOTDIR).
[[nodiscard]] std::optional<DateiFehler> LegeOrdnerAn(const std::string& pfad);

// True for a failure for want of space (a full disk, a full quota): every later write there fails too.
[[nodiscard]] bool IstPlatzmangel(const DateiFehler& fehler);

// For tests of a full disk, in place of a small file system of their own: from now on the atomic
// writes into `ordner` and its sub-folders fail for want of space (ENOSPC, the temporary file
// removed as on a real disk) once `bytes` more bytes have been written there. An empty `ordner`
// ends it.
void SetzeSchreibgrenze(const std::string& ordner, uint64_t bytes);

// The temporary file of a write that was cut off (the program killed during it) keeps its name,
// `.brisora-` and six letters or digits. Each write holds a lock on its temporary file until the
// file has the target's name; this removes from `ordner` (not its sub-folders) every regular file
// of that name that belongs to the user, has no other name, and that no running write holds.
// Returns how many were removed; a folder that cannot be read removes nothing, nor one reached
// through a link inside a `Schreibbereich`.
int RaeumeZwischendateienAuf(const std::string& ordner);

// The same for a writer that streams its content (an encoder) instead of holding it whole:
// `schreibe` gets the open temporary file, a descriptor at offset 0 that stays ours, and returns
// false on failure with errno set. All other steps and guarantees are those of SchreibeAtomar.
[[nodiscard]] std::optional<DateiFehler> SchreibeAtomarDurch(const std::string& pfad,
                                                             const std::function<bool(int fd)>& schreibe);

// Copies a file the same safe way, read and written in pieces (any size), to `ziel`, which gets the
// source's modification time: as much of it as it held when it was opened (`KopiereAtomarAus`). A
// file is never copied onto itself (EINVAL); a link at `ziel` to the source is no such case, it is
// replaced. After a failure, `anDerQuelle` (when given) tells whether it was opening or reading
// `quelle` rather than writing.
[[nodiscard]] std::optional<DateiFehler> KopiereAtomar(const std::string& quelle, const std::string& ziel,
                                                       bool* anDerQuelle = nullptr);

// Writes `inhalt` as `SchreibeAtomar` does, unless the file the write would replace already holds
// exactly these bytes: then it is left as it is (its time, its file number; nothing is flushed), so
// a writer that makes the same files again (a web album exported anew) changes only what differs
// and a sync tool sees only that. The file is compared through one open that does not follow a link
// in its place, and only a regular file of the user's with no other name counts: a link there, a
// hard link or a file `PruefeSchreibziel` refuses goes to `SchreibeAtomar`, which replaces or
// refuses it as ever.
[[nodiscard]] std::optional<DateiFehler> SchreibeWennGeaendert(const std::string& pfad, const Bytes& inhalt);

// Copies the first `laenge` bytes of the open file `quelle` (the caller's descriptor, read from
// offset 0 on, its own offset untouched) the same safe way to `ziel`, which gets the source's
// modification time: a file that grows meanwhile is copied as it was when `laenge` was taken, one
// that shrinks as far as it goes. The copy is written to the disk as it goes, and after every
// piece `weiter` (when given) learns the bytes copied so far; when it says false the copy stops,
// nothing of it stays and ECANCELED comes back. The other refusals are `KopiereAtomar`'s; after a
// failure `anDerQuelle` (when given) tells whether it was reading the source.
[[nodiscard]] std::optional<DateiFehler> KopiereAtomarAus(int quelle, uint64_t laenge, const std::string& ziel,
                                                          const std::function<bool(uint64_t kopiert)>& weiter = {},
                                                          bool* anDerQuelle = nullptr);

// A file written under a temporary name first and named only once its writer has looked at what
// it holds (a copy judged as what it is): made as the atomic writers make theirs, with a short
// hidden name in `ordner`, for us alone and locked while it lives; inside a `Schreibbereich` its
// folder is reached without following a link. It goes again when it ends without its name.
class Zwischendatei {
public:
    explicit Zwischendatei(const std::string& ordner);
    ~Zwischendatei();
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;
    // Its descriptor, for reading and writing; -1 when it could not be made, and `Fehler` says why.
    [[nodiscard]] int Fd() const { return mFd; }
    [[nodiscard]] const std::optional<DateiFehler>& Fehler() const { return mFehler; }
    // Flushes it to disk and gives it the name `ziel`, in its folder or a folder below it on the
    // same file system (reached as a write reaches its target), with the rights a new file of the
    // user gets, and flushes the folders. Whatever stands at `ziel` is never replaced: EEXIST.
    // Once named it is that file, and no longer this object's.
    [[nodiscard]] std::optional<DateiFehler> Benenne(const std::string& ziel);

private:
    int mOrdner = -1;  // its folder, path only
    std::string mOrdnerpfad;
    std::string mName;
    int mFd = -1;
    std::optional<DateiFehler> mFehler;
};

// Copies the first `laenge` bytes of the open file `quelle` into `ziel` as `KopiereAtomarAus`
// copies them, with the source's modification time, and leaves it unnamed; `weiter` and
// `anDerQuelle` as there.
[[nodiscard]] std::optional<DateiFehler> KopiereIn(int quelle, uint64_t laenge, Zwischendatei& ziel,
                                                   const std::function<bool(uint64_t kopiert)>& weiter = {},
                                                   bool* anDerQuelle = nullptr);

// The steps of a write into a file of its own, as tests see them (`SetzeSchreibhaken`): the
// temporary file was made (`pfad` is its own), it holds what it will hold and gets its name next,
// it has its name (`pfad` is the target's).
enum class Schreibschritt { Angelegt, VorDemNamen, Benannt };

// For tests: `haken` is called at each step of every atomic write and `Zwischendatei`, on the
// writing thread; an empty one ends it.
void SetzeSchreibhaken(std::function<void(const std::string& pfad, Schreibschritt schritt)> haken);

// The path the open descriptor `fd` names for this process ("/proc/self/fd/N"): opening it opens
// the same file anew, whatever became of the name it was opened by.
[[nodiscard]] std::string DeskriptorPfad(int fd);

// Where the file open as `fd` lies now, with every link resolved (as the system keeps it for the
// descriptor); "" when it is not told.
[[nodiscard]] std::string EchterPfad(int fd);

// Whether two regular files hold the same bytes, compared in pieces (any size); false when either
// cannot be read.
[[nodiscard]] bool GleicherInhalt(const std::string& a, const std::string& b);
// The same for the open file `a` (read from offset 0 on, its own offset untouched) and the file `b`.
[[nodiscard]] bool GleicherInhalt(int a, const std::string& b);

// Renames a file; an existing `neu` is replaced only with `ersetzen` and only when
// `PruefeSchreibziel` allows it (EEXIST otherwise). The folder is flushed afterwards.
[[nodiscard]] std::optional<DateiFehler> BenenneUm(const std::string& alt, const std::string& neu, bool ersetzen);

// Appends one line (text + CR LF) to a file, creating it; a target `PruefeSchreibziel` refuses, and a
// link in its place, is left alone. Failures are silent (the trace log must never stop the program).
void HaengeZeileAn(const std::string& pfad, std::string_view text);

// A new folder of our own: `muster` with its trailing "XXXXXX" made unique. It is removed with
// its contents (never what a link inside leads to) when the object ends, unless `Behalte` was
// called (for instance after it was renamed into place). `Ordner` is "" when it could not be
// made, otherwise it ends in "/".
class EigenerOrdner {
public:
    explicit EigenerOrdner(std::string muster);
    ~EigenerOrdner();
    EigenerOrdner(const EigenerOrdner&) = delete;
    EigenerOrdner& operator=(const EigenerOrdner&) = delete;
    [[nodiscard]] const std::string& Ordner() const { return mOrdner; }
    // Before the folder is kept under its final name: it gets the permissions any new folder of
    // the user gets (all but what the process's file mode mask takes away, mostly 755), where it was
    // made for our eyes only (700).
    [[nodiscard]] std::optional<DateiFehler> GibUeblicheRechte() const;
    void Behalte() { mOrdner.clear(); }

private:
    std::string mOrdner;
};

}  // namespace platform
