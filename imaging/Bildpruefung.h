#pragma once
// Whether a file is a picture the program reads, decided cheaply from its headers, as its readers
// decide it. What a page open names as not readable and what is copied or published is judged by
// reading the file whole (`Bildurteil.h`); many pictures inserted at once are judged by their one
// read.

#include <functional>
#include <string>

#include "imaging/Bildkopf.h"

namespace imaging {

// True for a regular file whose contents are of a picture type the program reads and whose header
// declares a size the readers take (`HatLesbarenBildkopf`), and that is no JPEG cut short
// (`JpegEndetVorzeitig`). Only headers are read, and of a JPEG the markers of its scans' data: a
// sparse file's holes are not read. False for a folder, a missing file, a named pipe, a text under
// a picture's name and anything else.
[[nodiscard]] bool IstLesbaresBild(const std::string& pfad);

// True for a JPEG file (one that starts with its start marker) cut short (`GeheJpegScans`, a
// sequential frame's codes decoded): it ends within its header or a scan's data, before the end
// marker that follows its last scan's data; a scan's data hold fewer bits than its blocks take
// (the rest cut away and the end marker put after them), or fewer restart markers than its
// intervals take; its restart markers come out of their turn; or the pieces of another file stand
// in its data (a second start or frame header after its first scan). Decoders other than ours read such a file and fill its missing part with
// grey. Data a camera appends after the end marker are no fault. False for a whole JPEG, for any
// other file and for one that cannot be read.
[[nodiscard]] bool JpegEndetVorzeitig(const std::string& pfad);
// The same for the open file `fd` (the caller's; its offset untouched).
[[nodiscard]] bool JpegEndetVorzeitig(int fd);

// The walk over the scans of the JPEG in the open file `fd` (`GeheJpegScans`; the caller's, its
// offset untouched), the holes of a sparse file passed over unread.
[[nodiscard]] Jpegdaten GeheJpegScansAus(int fd, const std::function<bool(Scankomponenten ids)>& scan = {},
                                         Jpegblick blick = Jpegblick::Marken);

}  // namespace imaging
