#pragma once
// The explorer's thumbnail cache. Every shown folder gets one flat folder inside "Thumbnails" in
// the program folder; every picture one file there: a JPEG of exactly the thumbnail box (quality
// 90) followed by a stamp line with the source file's size in bytes (CR, "Q", the decimal number)
// and a trailer with the size of the picture it was made from (CR, six digits of the width, six of
// the height, CR LF). The file carries its source's modification time, as the source was before
// it was read; it is fresh while both times agree to the nanosecond, the stamped size is the
// source's and its picture has the current box size.
//
// A thumbnail is made on objects of its own and through loaders that serialise what they share
// of process-wide library state, so any thread may make one while others load pictures.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "imaging/Leseergebnis.h"
#include "imaging/cDIBSection.h"
#include "platform/Bildgroesse.h"
#include "platform/Dateien.h"
#include "platform/Ladeumgebung.h"
#include "platform/Rechteck.h"

namespace explorer {

struct Thumbbox {
    int32_t breite = 120;
    int32_t hoehe = 90;
    bool operator==(const Thumbbox&) const = default;
};
// The thumbnail view's face (a colour value of the program, red in the low byte): transparent
// parts of a picture show it in the picture's thumbnail.
inline constexpr int32_t kThumbFlaeche = 212 | 208 << 8 | 200 << 16;

inline constexpr Thumbbox kThumbKlein{120, 90};
inline constexpr Thumbbox kThumbGross{260, 196};

// "Thumbnails/" in the program folder.
[[nodiscard]] std::string ThumbWurzel(const std::string& programmpfad);

// The cache folder of a shown folder, without a trailing '/': the folder's path with every '/'
// turned into '&' ("/home/u" gives "&home&u", the root "&"). A '%' or '&' of the path is first
// written as "%25" or "%26", so two folders never share a cache folder; a name too long for the
// file system keeps its start and ends in a hash of the whole.
[[nodiscard]] std::string ThumbOrdnerFuer(const std::string& programmpfad, const std::string& ordner);

// Creates the cache folder (and "Thumbnails") when missing; false when that fails.
bool SetzeThumbOrdner(const std::string& thumbOrdner);

// The cache name of a listed file, without ".jpg": every '.' becomes '&' (after the escapes above),
// and the large view (`zoomStufe` 2) appends "G2".
[[nodiscard]] std::string getSpDatei(std::string_view name, int16_t zoomStufe);

// The 15 trailer bytes; of a number above six digits only its last six are written.
[[nodiscard]] platform::Bytes ThumbTrailer(int32_t breite, int32_t hoehe);
// The stamp line of a source of `quellbytes` bytes, and the size read back from the end of a
// thumbnail file (its last bytes suffice); nothing for a file without one.
inline constexpr std::string_view kQuellstempel = "Q";
[[nodiscard]] platform::Bytes ThumbQuellstempel(int64_t quellbytes);
[[nodiscard]] std::optional<int64_t> LeseThumbQuellstempel(std::span<const uint8_t> ende);
// The size in a trailer: the last line of the file (lines end with CR, a LF right after belongs to
// the line end), its first six characters the width and its last six the height.
[[nodiscard]] std::optional<platform::Bildgroesse> LeseThumbTrailer(const platform::Bytes& datei);

// Whether the thumbnail is fresh for its source.
[[nodiscard]] bool ThumbAktuell(const std::string& thumb, const std::string& quelle, Thumbbox box);

// Where a picture of W × H lands in the box: centred with its aspect, never narrower or lower than
// 10 pixels. A picture no larger than the box in one direction whose other side is more than ten
// boxes long is measured at a third of its size first (halves to even), as it is pre-reduced.
[[nodiscard]] platform::Pixelrechteck BerechneThumbgeometrie(int32_t breite, int32_t hoehe, Thumbbox box);

// The stand-in pictures for sound and video files and for files nothing can read, squares of this
// side. A sound's or video's thumbnail notes that size as the picture's; that of a file nothing
// reads notes none (0 × 0), as the file has no picture. nullptr where their memory was not given
// (a job's, refused by its stop while it waited for room: `platform/Lesespeicher.h`).
inline constexpr int32_t kPlatzhalterSeite = 64;
[[nodiscard]] std::unique_ptr<imaging::cDIBSection> Medienbild();
[[nodiscard]] std::unique_ptr<imaging::cDIBSection> Fehlerbild();

struct Thumbnail {
    std::unique_ptr<imaging::cDIBSection> bild;  // the box-sized picture; nullptr when none was made
    platform::Bildgroesse quelle;                // the size written into the trailer; 0 × 0 for the error picture
    enum class Ablage {
        Gespeichert,      // the cache file was written with its source's time
        OhneZeitstempel,  // written, but its time could not be set: it counts as stale
        NichtGespeichert  // nothing was written (outside the cache, folder or disk failure)
    } ablage = Ablage::NichtGespeichert;
    // How the source's read ended: where that is no verdict of the file (`imaging::IstUrteil`:
    // the machine or a missing helper kept it from being read) the error picture stands for it
    // now, and nothing was written.
    imaging::Leseausgang ausgang = imaging::Leseausgang::KeinBild;
};

// Makes the thumbnail of `quelle` and writes it to `thumb`, which must lie inside the cache of
// `programmpfad` (anything else is never written). JPEG files are decoded shrunk on load, their header
// read once (one whose data the codec refuses is unreadable, read no other way); other pictures,
// and a file under a JPEG's name that the codec reads no header of, through the general loader
// with `umgebung`; sound and
// video endings get the media picture, anything unreadable the error picture (named in the
// environment's trace). The picture is composed by the nearest rule on black. The file is written
// through a temporary file in the cache folder and renamed over an old one. A read stopped
// (`platform::Lesehalt`, the environment's stop) makes nothing and writes nothing; a stop put up
// after the read, while the thumbnail is made or written, writes nothing either (looked at last
// just before the file gets its name). One kept from its end (`Thumbnail::ausgang`) makes the
// error picture and writes nothing. Runs on any thread whose environment may run there
// (`platform::MitAbgelegtenHinweisen` on a worker).
[[nodiscard]] Thumbnail erzeugeThumbNail(const std::string& quelle, const std::string& thumb,
                                         const std::string& programmpfad, Thumbbox box,
                                         const platform::Ladeumgebung& umgebung);

// The cached thumbnail when it is fresh and readable, else nullptr.
[[nodiscard]] std::unique_ptr<imaging::cDIBSection> LadeFrischesThumbnail(const std::string& thumb,
                                                                          const std::string& quelle, Thumbbox box);

}  // namespace explorer
