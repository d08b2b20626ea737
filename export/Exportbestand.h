#pragma once
// The record of what a web export placed in its folder, kept there as ".webalbum-dateien", so that
// the next export into the folder tells its own files from the user's: it replaces its own copy of
// a photo that changed under the same name instead of adding "_2", and removes its files that no
// page uses any more. It touches only files the record names, and those only while they are as
// the export left them (size and modification time) and the user may write them; a file the user
// changed, made read-only or put there is left alone. A record that is damaged or not ours reads as none, so nothing is removed.
// Owned by one export run; the page writer and the media copier record into it as they write.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace webexport {

// One file of the record, once for each page it was placed for.
struct Bestandseintrag {
    std::string datei;     // relative to the export folder, '/' between folders; never absolute, never ".."
    std::string seite;     // the page it was placed for; "" for the album's own files (menus, archive)
    uint64_t groesse = 0;  // the size and modification time (ns) the export left it with
    int64_t zeit = 0;
    std::string quelle;    // the file a copy was made from (absolute); "" for a file the export made
    // How a file the export made was made ("" when that is not kept): a web picture's source as it
    // was then and its settings. A file made the same way again would come out the same.
    std::string machart;
    bool operator==(const Bestandseintrag&) const = default;
};

// The entries of a record's text; none when any line is not one of ours (a damaged or foreign
// record counts as no record). A record of the first version, without the way its files were
// made, is read too: its files count as made no known way.
[[nodiscard]] std::vector<Bestandseintrag> LiesBestand(std::string_view text);
// The text of a record, as `LiesBestand` reads it back.
[[nodiscard]] std::string BestandText(const std::vector<Bestandseintrag>& eintraege);

class Exportbestand {
public:
    static constexpr const char* kDatei = ".webalbum-dateien";
    // The page the mail archive is recorded for, a name no page can have: only the next mail run
    // replaces or removes the archive.
    static constexpr const char* kArchivseite = "/archiv";

    // The record the export folder `ordner` holds from an earlier export (none when there is none).
    explicit Exportbestand(const std::string& ordner);

    // Whether the file at `pfad` is one the earlier export placed and nobody changed since.
    [[nodiscard]] bool Eigen(const std::string& pfad) const;
    // Whether the file at `pfad` is one the earlier export made the way `machart` says (not empty)
    // and nobody changed since: this run need not make it again.
    [[nodiscard]] bool GleichGemacht(const std::string& pfad, const std::string& machart) const;
    // The name of the copy of `quelle` the earlier export placed in `ordner` (the export folder),
    // while that file is still its own and the user may write it, or is gone: the copy to replace
    // when the source changed. Only a name the copier gives a file it places as `wunschname`
    // (that name, or "name_2.ext", "name_3.ext", …) that no file of this run took: a record
    // cannot make a photo go under the name of a page or another file the export writes.
    [[nodiscard]] std::optional<std::string> EigeneKopie(const std::string& quelle, const std::string& wunschname,
                                                         const std::string& ordner) const;

    // The page the files placed from now on belong to ("" for the album's own files).
    void SetzeSeite(std::string seite) { mSeite = std::move(seite); }
    // Records a file at `pfad` in the folder that this export placed; `quelle` for a copy,
    // `machart` for a file it made (see `Bestandseintrag`).
    void Platziert(const std::string& pfad, const std::string& quelle = {}, const std::string& machart = {});

    // Ends the record and writes it. After a whole run (`vollstaendig`) the earlier files that this
    // run did not place again are removed while they are its own, except those of the pages in
    // `behalten` (pages of the album this run did not write: their earlier web pages stay, with
    // their files). After a run that stopped early nothing is removed and the earlier entries stay.
    // The failure to write the record, if any.
    [[nodiscard]] std::optional<platform::DateiFehler> Schliesse(bool vollstaendig, const std::vector<std::string>& behalten);

private:
    [[nodiscard]] std::optional<std::string> relativ(const std::string& pfad) const;
    // `Eigen` for the name of a file in the folder; `weggeprueft`: the caller found the name by
    // resolving the file's path just now, so no link on its way leads out.
    [[nodiscard]] bool eigen(const std::string& datei, bool weggeprueft = false) const;

    std::string mOrdner;  // absolute, ending in '/'
    platform::Ordnerbezug mBezug;  // `mOrdner` resolved once, for every path asked about
    // The folder's device and file number when the record was made: while `mOrdner` still leads
    // to it, a name directly in it needs no walk along its path.
    std::optional<std::pair<dev_t, ino_t>> mOrdnerStand;
    std::vector<Bestandseintrag> mAlt;
    // The first entry of each file in `mAlt`, and the entries of the copies lying in the folder
    // itself by their source, in the record's order: every question of a run is a look-up, so a
    // long record never costs its length for every file.
    std::unordered_map<std::string, size_t> mAltDatei;
    std::unordered_map<std::string, std::vector<size_t>> mAltKopien;
    std::vector<Bestandseintrag> mNeu;  // sizes and times taken when the record is written
    std::unordered_set<std::string> mNeuDateien;
    std::set<std::pair<std::string, std::string>> mNeuJeSeite;  // file and page of each entry of `mNeu`
    std::string mSeite;
};

}  // namespace webexport
