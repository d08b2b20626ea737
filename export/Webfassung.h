#pragma once
// Pictures in a format no browser shows (TGA, TIFF, PCX, PSD, the Netpbm formats …) go to the web
// album as a picture browsers do show, made by the export's picture converter at the picture's own
// size: PNG where its header declares transparency (`imaging::FreeImageKopfDurchsichtig`, as for a
// reduced web picture), else JPEG at the export's quality. What browsers show is judged by the
// file's contents, not its name, so a TGA named ".jpg" is converted too.

#include <memory>
#include <string>

#include "export/Exportzustand.h"
#include "export/Medienquelle.h"

namespace webexport {

// Whether Chromium and Firefox show the opened file as it is: a JPEG, PNG, GIF, BMP or WebP by its
// first bytes. False for any other file and for one that cannot be read.
[[nodiscard]] bool ZeigtJederBrowser(const Medienquelle& datei);

// Places the web picture of the opened `datei` (a picture the program reads, judged and allowed by
// the media copier), made from that open file, in `zielOrdner` and returns its name there, "" when it could not be made (a picture that
// cannot be read is recorded in `FehlendeBilder`, a failed write in the messages). Its name is the
// file's with ".png" or ".jpg", or the first free "name_2.ext", … after it: a name another file
// took in this run, or that a file holds which the export did not place, is not used. The same
// picture shown again in this run keeps its web picture. The picture is recorded with the way it
// was made, so an export again keeps it while its source and settings are as they were and makes
// it anew when they changed.
std::string PlatziereWebfassung(const std::shared_ptr<const Medienquelle>& datei, const std::string& zielOrdner,
                                Exportzustand& zustand);

}  // namespace webexport
