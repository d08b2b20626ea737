#pragma once
// The one copier of files into a folder the album owns: the album's folder (page saves, the page
// background, the navigation buttons) and the folder of a web album. Photos from different
// cameras or cards often share a name (IMG_0001.jpg), so a file of that name already there is
// never replaced and never taken for another one: only the same bytes are shared.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Seite.h"
#include "platform/Dateien.h"

namespace album {

struct Ablageauftrag;
struct Ablagebefund;

// The first of `name`, "stem_2.ext", "stem_3.ext", … for which `frei` is true.
[[nodiscard]] std::string ErsterFreierName(const std::string& name, const std::function<bool(const std::string&)>& frei);

// Where `LegeAb` put a file: its name in the folder (after a failure: the name the copy was to
// get) and why the copy failed.
struct Ablage {
    std::string name;
    std::optional<platform::DateiFehler> fehler;
    bool quelleUnlesbar = false;                // the failure was reading the source, not writing the copy
    bool kopiert = false;                       // the copy was made (not a file found there used)
};

// Places the file `quelle` in `ordner` (ending in '/') under `wunschname` or, when that is taken,
// the first free name after it (`ErsterFreierName`). For each name in turn:
// - `quelle` itself lies there, or a regular file with the same bytes: that file is used and
//   nothing is copied;
// - nothing of that name is there: the copy goes there;
// - anything else (a file with other bytes, a folder) takes the name: the next one is tried.
// A name for which `vergeben` (optional) is true is skipped: another file holds it in this run.
// An existing file is never replaced. The source is opened once, compared and copied from there.
[[nodiscard]] Ablage LegeAb(const std::string& quelle, const std::string& ordner, const std::string& wunschname,
                            const std::function<bool(const std::string&)>& vergeben = {});
// The same for the open file `quelle` (the caller's), of which the first `laenge` bytes are
// copied; `weiter` as `platform::KopiereAtomarAus` takes it. Reads nothing but the files; any thread.
[[nodiscard]] Ablage LegeAbAus(int quelle, uint64_t laenge, const std::string& ordner, const std::string& wunschname,
                               const std::function<bool(const std::string&)>& vergeben = {},
                               const std::function<bool(uint64_t kopiert)>& weiter = {});

// Places the copy `kopie` (made and looked at beside the album's folder, not named yet) in
// `ordner` as `LegeAbAus` places a file: under `wunschname` or the first free name after it, where
// a regular file of that name with the same bytes is used instead and the copy goes. A name taken
// meanwhile is passed over too. Any thread.
[[nodiscard]] Ablage LegeAb(platform::Zwischendatei& kopie, const std::string& ordner, const std::string& wunschname,
                            const std::function<bool(const std::string&)>& vergeben = {});

// Why `LegeAb` failed, in the user's language, worded for the source or the copy.
[[nodiscard]] std::string Ablagegrund(const Ablage& ablage);

// "Das Bild konnte nicht ins Albumverzeichnis kopiert werden: " with the source and the reason.
[[nodiscard]] Nachricht Kopierfehler(const std::string& quelle, const std::string& grund);

// The media files of a page (`seite`, its name) that a save left outside the album's folder, each
// as "path (reason)": those it could not copy, and those it refused to copy (`abgelehnt`).
struct Draussen {
    std::string seite;
    std::vector<std::string> dateien;
    std::vector<std::string> abgelehnt = {};
};
// One notice for all pages of a save: which files stayed outside the album's folder and that their
// pages still refer to them there; for those that could not be copied, that the next save tries
// again. A save that only refused files warns; one that failed to copy shows an error. However
// many files and pages, it names at most `kDraussenZeilen` lines of pages and files and counts the
// files it leaves out.
[[nodiscard]] Nachricht DraussenNachricht(const std::vector<Draussen>& seiten);
inline constexpr size_t kDraussenZeilen = 20;

// A picture a dialog places (a background, a button) in the album's folder, as a save places a
// page's pictures (`LegeSeitenmedienAb`: a different file of the same name there gets a name of
// its own, so no page shows another picture than it names): `danach` gets the path it then has, unchanged when it is
// empty, when the album has no folder yet or when it lies in that folder already (then at once). A
// file the save would not copy (no picture the program reads, in a hidden folder) or that cannot
// be copied keeps its path, and the message says why. The user may stop a long copy: the path
// stays, without a message.
void KopiereInsAlbumordner(const std::string& quelle, std::function<void(Ergebnis<std::string>)> danach);

// What `LegeSeitenmedienAb` left outside the album's folder, each source once as "path (reason)".
struct Seitenablage {
    std::vector<std::string> draussen;   // copies that failed: the next save tries again
    std::vector<std::string> abgelehnt;  // no picture or sound for its place, or private: never copied
    bool abgebrochen = false;            // the user stopped the copies: the record is as it was
    bool operator==(const Seitenablage&) const = default;
};

// While it lives, the placements of the media of pages that ran in it are kept, and
// `LegeSeitenmedienAb` and `HatMedienDraussen` take them instead of judging and copying again: an
// album save places the media of all its pages in one run (`LegeVorausAb`) before it writes any
// page. The first one made is the open one until it ends; the window's thread alone uses them.
class Ablagesitzung {
public:
    Ablagesitzung();
    ~Ablagesitzung();
    Ablagesitzung(const Ablagesitzung&) = delete;
    Ablagesitzung& operator=(const Ablagesitzung&) = delete;

    // A source, and whether it is placed as the page's sound (else for a picture's place).
    using Quelle = std::pair<std::string, bool>;
    // What became of a source: the path the page now shows, or why it stays outside.
    struct Eintrag {
        std::string pfad;
        std::optional<std::string> draussen;   // the copy failed: why
        std::optional<std::string> abgelehnt;  // not copied for good: why
    };

    // Places the sources not placed in the session yet into the album's folder (`LegeVorausAb`
    // says how) and calls `danach` on the window's thread once they are in (at once when there is
    // nothing to copy); false when the user stopped it, and then nothing of that run is kept. The
    // session lives until then.
    void Lege(const std::vector<Quelle>& quellen, std::function<void(bool fertig)> danach);
    // What became of a source in the session; null when it was not placed in it.
    [[nodiscard]] const Eintrag* Fund(const Quelle& quelle) const;
    // The files and folders the runs made in the album's folder (a save-as that does not finish
    // removes them again).
    [[nodiscard]] const std::vector<std::string>& Neu() const { return mNeu; }

    // The open session; null while none is.
    [[nodiscard]] static Ablagesitzung* Offene();

private:
    // Enters what a run found.
    void uebernimm(const std::vector<Ablageauftrag>& auftraege, const std::vector<Ablagebefund>& befunde);

    std::map<Quelle, Eintrag> mEintraege;
    std::vector<std::string> mNeu;
    bool mOffen = false;
};

// Places the media files of the page records that lie outside the album's folder into it, all in
// one run away from the window's thread (`Haken::Nebenher`), with the judgements of the program
// (`Haken::IstGanzesBild`, `Haken::IstSpielbarerKlang`) made on the file each copy is made from:
// a picture's place takes only a picture the program reads whole, the page's sound only a sound it
// plays, and nothing in a hidden folder (`LiegtVersteckt`) is copied. The findings go to the open
// `Ablagesitzung`, which must live until `danach` has run on the window's thread (at once when
// there is nothing to copy). False when the user stopped the run: every copy it made is gone
// again, and nothing is kept.
void LegeVorausAb(const std::vector<const tSeite*>& seiten, std::function<void(bool fertig)> danach);

// Points the media files of a page record (`FuerJedesMedium`) that lie outside the album's folder
// at their copies in it (`LegeVorausAb` runs for those the open `Ablagesitzung` has not placed yet:
// a file of the same name with other bytes is never replaced nor shared, the copy takes a free
// name; a file below the folder a save-as leaves keeps its sub-folder), so the album keeps every
// file it shows. Left as they are: files in the album's folder, missing files and those the
// program ships (`IstMitgeliefert`). A file refused, or one that cannot be copied, keeps its path.
// Each source is judged by the first place the page shows it in. `seite` finds the record, now and
// again once the copies are in (it may have moved meanwhile); then `danach` runs on the window's
// thread with what stayed outside (at once when the open session placed the page ahead, or there
// is nothing to copy). Nothing while the album has no folder or `seite` finds none; nothing either
// when the user stopped the copies (`abgebrochen`).
void LegeSeitenmedienAb(std::function<tSeite*()> seite, std::function<void(Seitenablage)> danach);

// Whether `LegeSeitenmedienAb` has a file to copy for the page: one outside the album's folder
// that the open `Ablagesitzung` placed or could not copy, or that it has not judged yet (without
// one, every such file).
[[nodiscard]] bool HatMedienDraussen(const tSeite& seite);

// What a save's window says while the copies it made are removed again (the user stopped it, or
// the save failed after them): "Kopien werden entfernt ...".
[[nodiscard]] std::string KopienEntfernenText();

// Whether the album has a folder to copy into: it was saved (it has a file and a folder).
[[nodiscard]] bool HatAlbumordner();

}  // namespace album
