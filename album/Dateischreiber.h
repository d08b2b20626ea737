#pragma once
// The one file writer. The lower-cased last four characters of the target choose what it writes:
//   ".apg"  the page file: the page header, then the page record of the slot;
//   ".apr"  the album file: the album header, then `AlbumDaten`; afterwards the album's folder and
//           file name follow the target;
//   ".vor"  a template: the album header, then a copy of `AlbumDaten` without the album's name,
//           pages, folder and last-used folders, marked modified (the album itself is unchanged).
// Anything else is refused as an unknown file type.
// Every write goes to a temporary file that replaces the target only when complete. The writer
// shows nothing: it returns whether the file was written, or the message that says why not.

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "album/Ergebnis.h"
#include "album/Seite.h"
#include "platform/Dateien.h"

namespace album {

struct Codecfehler;

[[nodiscard]] Erfolg SpeichereDatei(const std::string& ziel, int16_t slot);
// The page file of a page record that no slot holds (a page that is not open), as ".apg" writes it.
[[nodiscard]] Erfolg SpeichereSeitendatei(const std::string& ziel, const tSeite& seite);

// The message for a file that could not be written, with the reason.
[[nodiscard]] Nachricht Schreibfehler(const std::string& ziel, const std::string& beschreibung);
[[nodiscard]] Nachricht Schreibfehler(const std::string& ziel, const platform::DateiFehler& fehler);

// The reason of a file error in the user's language where we know it (a read-only target, a folder
// the user may not write, another user's file, a full disk, not found, …), else the system's
// description. The one place that words system errors: every reason from the system that reaches
// the user passes here. A folder that refused the change is named where `ordner` is given.
[[nodiscard]] std::string Fehlertext(const platform::DateiFehler& fehler, const std::string& ordner = {});
[[nodiscard]] std::string Fehlertext(const std::error_code& fehler);
// Only the error number (errno).
[[nodiscard]] std::string Fehlertext(int nummer);
// The same for a file that could not be read: one the user may not read is not called read-only,
// and it is no target.
[[nodiscard]] std::string Lesefehlertext(const platform::DateiFehler& fehler);
// Why the record codec could not encode (a text too long, a list with too many entries).
[[nodiscard]] std::string Fehlertext(const Codecfehler& fehler);

// A file of a run over many files that could not be written: "Fehler beim Schreiben der Datei: "
// and the path, then the reason when it is known (style 16, "Fehler"/"Error").
[[nodiscard]] Nachricht Laufschreibfehler(const std::string& ziel, const std::optional<platform::DateiFehler>& fehler);
// That message as the question whether to stop the run (yes/no, "ja" stops), asked where the
// reason is want of space: every later file of the run would fail the same way.
[[nodiscard]] Nachricht Abbruchfrage(Nachricht fehler);

// The copy of an album that a template stores.
[[nodiscard]] tAlbum AlsVorlage(const tAlbum& album);

}  // namespace album
