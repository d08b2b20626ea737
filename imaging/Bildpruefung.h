#pragma once
// Whether a file is a picture the program reads, decided cheaply from its headers: what many
// pictures inserted at once take before they are read. What a page open names as not readable and
// what is copied or published is judged by reading the file whole (`Bildurteil.h`).

#include <string>

namespace imaging {

// True for a regular file whose contents are of a picture type the program reads and whose header
// declares a size the readers take (`HatLesbarenBildkopf`), and that is no JPEG cut short
// (`JpegEndetVorzeitig`). Only headers are read, and of a JPEG its data from the end back to its
// end marker, which a whole one has in its last bytes: a huge file is not read whole. False for a
// folder, a missing file, a named pipe, a text under a picture's name and anything else.
[[nodiscard]] bool IstLesbaresBild(const std::string& pfad);

// True for a JPEG file (one that starts with its start marker) cut short: it ends within its
// header, or its picture data have no end marker after them. Decoders other than ours read such a
// file and fill its missing part with grey. Data a camera appends after the end marker are no
// fault. False for a whole JPEG, for any other file and for one that cannot be read. The end
// marker is looked for in the bytes the file holds: the holes of a sparse file are skipped.
[[nodiscard]] bool JpegEndetVorzeitig(const std::string& pfad);
// The same for the open file `fd` (the caller's; its offset untouched).
[[nodiscard]] bool JpegEndetVorzeitig(int fd);

}  // namespace imaging
