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
// it asks first (`FrageDrehen`), then runs it in parts (`DreheTeil90`), each a job: a part ends
// where the window must tell or ask something (a failure, whether to stop on a full disk, the loss
// for a JPEG's edge blocks), and the next part goes on with the answer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"
#include "imaging/JpegSchreiber.h"
#include "platform/Ladeumgebung.h"

namespace explorer {

// Asks whether to turn all selected pictures; true when the answer is "ja".
[[nodiscard]] bool FrageDrehen(bool rechts, const album::Rueckfrage& frage);

// What a turn run tells and asks on its way; each is called on the run's thread. A part
// (`DreheTeil90`) calls only `beginnt` and `gedreht`: it hands what asks for an answer back.
struct Drehwege {
    album::Fehlerbericht fehler;          // a file that failed; the next file follows
    album::Rueckfrage frage;              // whether to stop after a failure that every later file would share
    imaging::Randblockwahl randbloecke;   // the loss chosen for a JPEG with partial edge blocks
    std::function<void(const std::string& name, size_t nummer)> beginnt;  // a file's turn starts (nummer from 1)
    std::function<void(const std::string& name)> gedreht;                // a file was replaced by its turn
};

// Where a part of a turn run ended, and what the window is to tell or ask before the run goes on
// from `weiterAb`.
struct Drehhalt {
    enum class Art {
        Fertig,        // every file done, or the run stopped
        Fehler,        // a file failed (`nachricht`); the next file follows
        Abbruchfrage,  // a failure every later file would share (`nachricht`): "ja" stops the run
        Randbloecke,   // the JPEG `pfad` has partial edge blocks: the loss is chosen, and it is turned with it
    };
    Art art = Art::Fertig;
    size_t weiterAb = 0;
    album::Nachricht nachricht;
    std::string pfad;
};

// Turns the named files of the folder one after the other from `ab` on, reading them through
// `umgebung`, until one asks for the window (`Drehhalt`). The file `ab` is turned with `randwahl`
// where it has partial edge blocks (an answer given). It stops before the next file once
// `fortgang` is stopped; `fortgang` counts the files done.
[[nodiscard]] Drehhalt DreheTeil90(const std::string& ordner, const std::vector<std::string>& namen, bool rechts,
                                   const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang,
                                   const Drehwege& wege, size_t ab = 0,
                                   std::optional<imaging::Randbloecke> randwahl = std::nullopt);

// The whole run on the calling thread, part after part, with `wege` telling and asking between
// them (a program without windows, a test).
void DreheDateien90(const std::string& ordner, const std::vector<std::string>& namen, bool rechts,
                    const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang, const Drehwege& wege);

// The choice for a JPEG with partial edge blocks asked through the program's dialog service (on
// the window's thread).
[[nodiscard]] imaging::Randbloecke FrageRandbloecke(const std::string& pfad);

}  // namespace explorer
