#pragma once
// The batch resize of the start mode "/g", by the settings of `Groessenwahl`: every picture file
// is loaded, stretched to its new size (nearest pixels, no averaging) and written
//   - over the file itself when "Originale Dateien überschreiben" is ticked and the program writes
//     its format (".bmp", ".jpg", "jpeg", ".png", ".tif", "tiff"); a picture of any other format
//     becomes a JPEG beside it, "<name>.jpg", "<name>1.jpg", … (the first free name);
//   - otherwise as a new file beside it, "<name>_<width>x<height>" and the source's ending (".jpg"
//     for a format the program does not write), "<name>_<width>x<height>1.<ending>", … when taken.
// JPEG is written at quality 90. Every file goes through the atomic writer, so a failed write leaves
// the source as it was, and a file the user may not write is refused, never replaced.
//
// Several pictures are decoded, resized and written at the same time (as many as band work has
// threads). The files, their names, their bytes and the messages, in their order, are those of
// working through the list one file after the other: a file that an earlier one of the list may
// write is read only after that one is written.

#include <functional>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"
#include "tools/editor/Groessenwahl.h"

namespace editor {

// Resizes the files in their order, on the calling thread, which is a worker's (the run below):
// pictures are read there. Gives for each file the path written, or "" for a picture that cannot be
// read, a size that cannot be made, or a file that cannot be written, each with a message naming
// the file (and the reason of a failed write), for the caller to show; the run goes on with the
// next file. A write that fails for want of space is asked through `frage` instead, with the
// messages so far, whether to stop the run: "ja" (6) ends it there, the later files untouched. The
// general loader reads with `umgebung`; `fortgang` counts the files and, stopped, ends the run
// before the next file (the files already being written are written).
[[nodiscard]] album::Ergebnis<std::vector<std::string>> AendereGroessen(
    const Groessenwahl& wahl, const std::vector<std::string>& pfade, const album::Rueckfrage& frage = {},
    const platform::Ladeumgebung& umgebung = album::Ladeumgebung(), album::Fortgang* fortgang = nullptr);

// The run above beside the window (`album::Nebenher`), which the user may stop; returns at once.
// A write that fails for want of space ends the run's job there; its continuation asks `frage` on
// the window's thread, and after "nein" the run goes on from the next file in a job of its own.
// `danach` gets there what the run wrote and its messages once it has ended, and whether it ran to
// its end (false when the user stopped it): the messages show when the run ends, in their order,
// never in the middle of its work, which no message box may hold.
void StarteGroessenlauf(const Groessenwahl& wahl, std::vector<std::string> pfade, album::Rueckfrage frage,
                        std::function<void(album::Ergebnis<std::vector<std::string>>, bool vollendet)> danach);

}  // namespace editor
