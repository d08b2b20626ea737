#pragma once
// The explorer's quarter turns ("drehen90rechts", "drehen90links") of the selected pictures,
// written back under their own names and in their own formats:
//   - JPEG files (".jpg", "jpeg") are turned losslessly by the editor's JPEG object
//     (`imaging::frmGDIPlusRotateJPGLoosless`); for one whose size is no whole number of blocks
//     the user chooses: encode it again at quality 95, keeping every pixel row, or cut off the
//     partial edge blocks, or leave it;
//   - BMP, PNG and TIFF files are decoded, turned and written in their format again (24 bits a
//     pixel; a PNG or TIFF with transparent pixels would lose them and stays unchanged);
//   - other formats cannot be written back by the program and stay unchanged, with a message.
// Every file is replaced in one step through a temporary file, so a failure leaves the original.
// A turned file gets a new modification time, so its thumbnail is made again, and an EXIF
// orientation tag is set upright, so viewers that follow it do not turn the picture once more.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/explorer/Dateiablage.h"
#include "album/Ergebnis.h"

namespace explorer {

// Asks first through `frage` (no file is touched unless the answer is "ja"), then turns the
// named files of the folder; each failure goes to `fehler` and the next file follows. `fortschritt` follows the pixel turns (0..100) and is 0 at the
// end. True when the user said yes.
bool DreheBilder90(const std::string& ordner, const std::vector<std::string>& namen, bool rechts, int32_t& fortschritt,
                   const album::Fehlerbericht& fehler, const album::Rueckfrage& frage,
                   const Statusanzeige& status = {});

}  // namespace explorer
