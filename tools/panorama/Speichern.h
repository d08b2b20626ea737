#pragma once
// The save command of the panorama maker: a save run at full size, the save dialog (through the
// registered dialog service), the crop to the frame, and the file in the format its name asks for.
// The full-size picture is released in every case.

#include <string>

#include "tools/panorama/Panoramamacher.h"

namespace panowerk {

struct Speicherergebnis {
    std::string pfad;          // the chosen file; "" after a cancel
    bool geschrieben = false;  // the file was written
    std::string meldung;       // what went wrong, in the user's language; "" when nothing did
};

// `startordner` is the folder the dialog opens in. With `zuschneiden` the picture is cut to the
// crop frame first.
Speicherergebnis cmdSpeichern_Click(Panoramamacher& m, bool zuschneiden, const std::string& startordner);

}  // namespace panowerk
