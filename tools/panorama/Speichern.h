#pragma once
// The save command of the panorama maker in its three steps: a save run at full size (on a
// worker, `Panoramamacher::PanoramaZusammensetzen`), the save dialog (through the registered dialog
// service, on the window's thread), then on a worker the crop to the frame and the file in the
// format its name asks for. The full-size picture is released in every case.

#include <string>

#include "tools/panorama/Panoramamacher.h"

namespace panowerk {

struct Speicherergebnis {
    std::string pfad;          // the chosen file; "" after a cancel
    bool geschrieben = false;  // the file was written
    std::string meldung;       // what went wrong, in the user's language; "" when nothing did
};

// The file chosen after the save run `lauf`: `startordner` is the folder the dialog opens in.
// "" after a cancel, or when the run did not end (`meldung` then says why, when there is
// something to say); the full-size picture is then released.
[[nodiscard]] std::string WaehleSpeicherziel(Panoramamacher& m, const Laufbericht& lauf,
                                             const std::string& startordner, std::string& meldung);

// Writes the full-size picture to `pfad`, with `zuschneiden` cut to the crop frame first, and
// releases it: in the format the name's ending asks for (".bmp", ".png", ".tif"/".tiff"), else as
// JPEG at quality 95, never JPEG data under another ending; a failed write is named. It writes a
// file: on a worker.
[[nodiscard]] Speicherergebnis SchreibeErgebnis(Panoramamacher& m, bool zuschneiden, const std::string& pfad);

}  // namespace panowerk
