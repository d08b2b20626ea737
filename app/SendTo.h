#pragma once
// The start entries of the tool modes and the program's file types. The desktop offers them in its
// "Open with" menus: three entries in the sub-folder "Brisora" of the user's applications folder
// start the red-eye tool ("/r"), the batch resize ("/g") and the photo-design editor ("/b") with
// the chosen files; "brisora.desktop" opens album (.apr) and page (.apg) files. Offering is all:
// no default application of any type is written or changed. Linux has no "Send To" folder and no
// shell links: the explorer's "Senden An" lists the program folder's own `SendTo/`.

#include <chrono>
#include <functional>
#include <string>

namespace start {

// The user's applications folder ($XDG_DATA_HOME/applications, normally
// ~/.local/share/applications), without a trailing '/'; "" when there is no home.
[[nodiscard]] std::string HoleAnwendungsOrdner();

// Writes a desktop entry that starts `ziel` in `arbeitsordner` with `argumente` and the chosen
// files (one file unless `mehrereDateien`). False when the entry file or the target is empty, or
// the file cannot be written.
bool ErzeugeVerknuepfung(const std::string& datei, const std::string& name, const std::string& ziel,
                         const std::string& arbeitsordner, const std::string& argumente,
                         const std::string& icon, const std::string& mimeTypen, bool mehrereDateien);

// One argument of an entry's command, quoted and escaped as desktop entries require.
[[nodiscard]] std::string ExecArgument(const std::string& argument);

// Creates the sub-folder with the three tool entries when the sub-folder is missing (an existing
// one is left as it is; `vorDemAnlegen` runs just before it is created), the same three in the
// program folder's "SendTo/" (the explorer's "Senden An") when that folder is missing, the
// program's own entry with its file types when that is missing, and registers the file types
// (`RegistriereDateitypen` in the user's "mime" data folder). Every failure is silent.
void LegeStartEintraegeAn(const std::string& programm, const std::function<void()>& vorDemAnlegen = {});

// How long the desktop's tool may take to rebuild its type database, in its own time: a second or
// two on a full one; one that takes far longer hangs.
inline constexpr std::chrono::milliseconds kTypdatenbankFrist{30000};

// Puts the definition of the album and page types into `mime`/packages/brisora.xml and has the
// desktop's type database in `mime` rebuilt (update-mime-database), but only when the file there
// differs from the definition (a first start, an update that changed it) or the database lacks the
// album type: a start with everything in place runs nothing. The tool runs as a job beside the
// window and returns at once; one that runs past `frist` or the program is ended, and one that
// failed or was ended leaves no definition behind, so the next start runs it again. True when the
// rebuild was started (the tool may be missing).
bool RegistriereDateitypen(const std::string& mime, std::chrono::milliseconds frist = kTypdatenbankFrist);

}  // namespace start
