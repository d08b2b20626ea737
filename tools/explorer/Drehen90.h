#pragma once
// The explorer's quarter turns ("drehen90rechts", "drehen90links") of the selected pictures,
// written back under their own names and in their own formats:
//   - JPEG files (".jpg", "jpeg") are turned losslessly by the editor's JPEG object
//     (`imaging::frmGDIPlusRotateJPGLoosless`); for one whose size is no whole number of blocks
//     the user chooses: encode it again at quality 95, keeping every pixel row, or cut off the
//     partial edge blocks, or leave it;
//   - BMP, PNG and TIFF files are decoded once, turned and written in their format again (24 bits
//     a pixel; a PNG or TIFF with transparent pixels would lose them and stays unchanged);
//   - other formats cannot be written back by the program and stay unchanged, with a message.
// Every file is replaced in one step through a temporary file, so a failure or a stop leaves the
// original. A turned file gets a new modification time, so its thumbnail is made again, and an
// EXIF orientation tag is set upright, so viewers that follow it do not turn the picture once more.
//
// The run reads and writes files someone else may have made, so the window runs it on a worker:
// it asks first (`FrageDrehen`), then hands `DreheDateien90` its questions and messages as calls
// that reach the window's thread and wait there for the answer.

#include <functional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"
#include "imaging/JpegSchreiber.h"
#include "platform/Ladeumgebung.h"

namespace explorer {

// Asks whether to turn all selected pictures; true when the answer is "ja".
[[nodiscard]] bool FrageDrehen(bool rechts, const album::Rueckfrage& frage);

// What a turn run tells and asks on its way; each is called on the run's thread.
struct Drehwege {
    album::Fehlerbericht fehler;          // a file that failed; the next file follows
    album::Rueckfrage frage;              // whether to stop after a failure that every later file would share
    imaging::Randblockwahl randbloecke;   // the loss chosen for a JPEG with partial edge blocks
    std::function<void(const std::string& name, size_t nummer)> beginnt;  // a file's turn starts (nummer from 1)
    std::function<void(const std::string& name)> gedreht;                // a file was replaced by its turn
};

// Turns the named files of the folder one after the other, reading them through `umgebung`. It
// stops before the next file once `fortgang` is stopped; `fortgang` counts the files done.
void DreheDateien90(const std::string& ordner, const std::vector<std::string>& namen, bool rechts,
                    const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang, const Drehwege& wege);

// The choice for a JPEG with partial edge blocks asked through the program's dialog service (on
// the window's thread).
[[nodiscard]] imaging::Randbloecke FrageRandbloecke(const std::string& pfad);

}  // namespace explorer
