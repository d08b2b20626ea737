#pragma once
// The import of the panorama maker: every picture of the list is copied at full size into the
// working folder (a JPEG source byte for byte, any other picture re-encoded as JPEG quality 95) and
// a working copy 200 pixels high is written beside it (nearest-pixel reduction, JPEG quality 95).
// Sources are only read. A picture that no reader can load, or that has no height, is left out of
// the list with its name reported; two sources that would share working files (same name in two
// folders, or x.png beside x.jpg) get distinct working names. The import reads and writes files: it
// runs on a worker, as a job the user may stop (`album::Nebenher`), while the window leaves the
// maker alone.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "album/Nebenlauf.h"
#include "imaging/cDIBSection.h"
#include "tools/panorama/Panoramamacher.h"

namespace panowerk {

struct Importbericht {
    std::vector<std::string> uebersprungen;  // sources left out: unreadable or empty
    bool gleicheGroesse = true;              // every picture of the list has the same size
    int32_t ZellenBreite = 0;                // width of the last working copy
    bool abgebrochen = false;                // the user stopped the import; the maker holds no list
    // The working copies as they were written, by source: what shows them needs not read them back.
    std::map<std::string, std::shared_ptr<imaging::cDIBSection>> arbeitskopien;
};

// Imports `m.ListBilder` afresh: `m.Quelle` gets one record per picture kept, with its sizes;
// status and progress follow the import, and `fortgang` counts the pictures and, stopped, ends it
// before the next step. The working folder is created when missing.
// Pictures are read with `umgebung`.
Importbericht BilderImportieren(Panoramamacher& m, const platform::Ladeumgebung& umgebung = album::Ladeumgebung(),
                                album::Fortgang* fortgang = nullptr);

// The message for the pictures left out, in the program's language; empty when none was.
[[nodiscard]] std::string Meldungstext(const Importbericht& bericht);

}  // namespace panowerk
