#pragma once
// The slow part of showing a picture element: reading its file and, on the scaled way, drawing it
// at its display size with the lake reflection and the dynamic frame. It reads only what the
// order holds and the files it names, so it runs on any thread; the activation makes the order
// from the record and hands the result to the image box.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/Elementtags.h"
#include "imaging/Leseergebnis.h"
#include "imaging/Verkleinerung.h"
#include "imaging/cDIBSection.h"
#include "platform/Ladeumgebung.h"
#include "platform/Picture.h"

namespace seiten {

struct Bildauftrag {
    std::string datei;
    // The scaled way; else the picture is loaded whole.
    bool skaliert = false;
    // Scaled way: the drawn size, the frame's width and the least size a JPEG is decoded at (0 × 0:
    // whole), the record's frame tag T and effect tag E, whether the frame is on and its texture
    // file exists, and a picture already read (nullptr to read `datei`). The plain way takes
    // `geladen` as it is when set.
    int32_t breite = 0;
    int32_t hoehe = 0;
    int32_t rahmen = 0;
    int32_t minBreite = 0;
    int32_t minHoehe = 0;
    album::Rahmenangabe T;
    album::Effektangabe E;
    bool gerahmt = false;
    bool textur = false;
    platform::PicturePtr geladen;
    // Scaled way: a picture with transparent parts goes whole to the box, which draws it over the
    // page, instead of being drawn at its size (for a file other than JPEG with nothing drawn
    // around it: no frame, no lake).
    bool ganzWennDurchsichtig = false;
    // Scaled way: the JPEG already decoded at the reduction `minBreite` × `minHoehe` asks for.
    std::shared_ptr<imaging::cDIBSection> vorgelesen;
    // What the reads take from the program (`album::Ladeumgebung`), made with the order on the
    // window's thread: a worker running the order reads nothing of the album.
    platform::Ladeumgebung umgebung;
    // The result goes to an image box: an opaque picture comes in the form the box keeps
    // (`platform::DeckendesBild`), made by the thread that runs the order.
    bool fuerBox = false;
};

struct Bildergebnis {
    platform::PicturePtr bild;
    // Scaled way: the canvas of the drawn size could not be made; `bild` is then empty.
    bool ungueltigeGroesse = false;
    // How its read ended (`imaging/Leseergebnis.h`): `Bild` where the file gave its whole picture
    // (or nothing was read); else why not.
    imaging::Leseausgang ausgang = imaging::Leseausgang::Bild;
    // Scaled way: the picture was transparent and went whole (`ganzWennDurchsichtig`); it was not
    // drawn at the order's size.
    bool durchsichtigGanz = false;
};

// What the scaled way reads the order's file for, where it draws the picture whole at one size:
// the inside of the frame, over the frame's colour (white without one), a transparent picture
// whole where `ganzWennDurchsichtig`; nothing on the plain way and for the lake, which works on the
// picture at its own size.
[[nodiscard]] std::optional<imaging::Verkleinerung> LeseFuer(const Bildauftrag& auftrag);

// Whether the file is named as a JPEG (".jpg", "jpeg"): such a file is decoded reduced on the
// scaled way, and never goes whole as a transparent picture.
[[nodiscard]] bool IstJpegName(const std::string& datei);

// Runs the order: reads the file (any format) unless the order holds the picture, and draws it.
// A file of which nothing can be read gives no picture, on either way; a JPEG cut short may give
// what the platform loader read of it. What it read of the
// file itself, through the one descriptor it looked at, is kept as the file's judgement
// (`imaging::Leseurteil`).
[[nodiscard]] Bildergebnis ZeichneBild(const Bildauftrag& auftrag);

}  // namespace seiten
