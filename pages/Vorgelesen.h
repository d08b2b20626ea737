#pragma once
// Picture files read ahead for the page. The insertion of many pictures reads the coming files on
// worker threads (a JPEG decoded once, reduced to the size the page draws it at; a PNG read for the
// one size the page draws it at; any other picture read whole, then kept at that size) and hands
// each to the page right before that picture's turn. Whoever loads the picture
// then takes it from here instead of reading the file: the picture dialog's OK its size, the
// page's activation its pixels. What is taken is exactly what reading the file would have given;
// a request the read-ahead did not foresee (another reduction, another file) reads the file.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "imaging/Leseergebnis.h"
#include "imaging/Verkleinerung.h"
#include "imaging/cDIBSection.h"
#include "platform/Picture.h"

namespace seiten {

struct VorgelesenesBild {
    std::string datei;
    // Whether a picture came out of the file: one that did not is no picture, gets no element on
    // the page and is named by how its read ended (`ausgang`).
    bool lesbar = false;
    imaging::Leseausgang ausgang = imaging::Leseausgang::KeinBild;
    // The picture's upright size as the picture dialog takes it: a JPEG's from its header, any
    // other picture's from the decoded picture; of one too large (`Leseausgang::ZuGross`), the
    // size its header declares.
    int32_t breite = 0;
    int32_t hoehe = 0;
    // A JPEG decoded reduced for at least minBreite × minHoehe (`imaging::LoadJPGVerkleinert`);
    // null when the file was read whole.
    std::unique_ptr<imaging::cDIBSection> jpeg;
    int32_t minBreite = 0;
    int32_t minHoehe = 0;
    // The file read (`imaging::LadeBildDatei`), whole or for `fuer` (a picture read whole kept as
    // a PNG read for `fuer` comes); null for a JPEG decoded reduced, and for the pictures the page
    // loads by their own ways.
    platform::PicturePtr bild;
    std::optional<imaging::Verkleinerung> fuer;
    bool animiert = false;  // a GIF with more than one frame
};


// What the page reads a picture of the given upright size for (`LeseFuer`): the size it draws it
// at inside its frame (the least a JPEG is decoded at), over what; nothing when the page reads such
// a picture whole.
using Zeichenwunsch = std::function<std::optional<imaging::Verkleinerung>(int32_t breite, int32_t hoehe)>;

// Reads the file as the page will ask for it, once: what it finds not `lesbar` is no picture (the
// read is the file's verdict). Runs on any thread: it reads no album state but the program folder
// and writes none, and shows nothing. GIF, icon and metafile pictures, which the page loads by
// their own ways, are read for whether they are pictures and their size alone (a GIF for its
// animation area and whether it is animated), their pixels dropped. A missing file, a folder or a
// pipe is no picture, not looked for elsewhere.
[[nodiscard]] std::optional<VorgelesenesBild> LiesVoraus(const std::string& datei, const Zeichenwunsch& wunsch);

// The picture read ahead for the page's next load; each page surface holds one, the window's
// thread only.
class Vorleseablage {
public:
    // Offers the picture to the next load (replacing one before); nothing clears it.
    void SetzeVorgelesen(std::optional<VorgelesenesBild> bild) { mBild = std::move(bild); }
    // The picture read ahead of this file, or null.
    [[nodiscard]] const VorgelesenesBild* Vorgelesen(const std::string& datei) const;
    // The JPEG read ahead of the file (given out once) when it was decoded at the reduction that
    // `LoadJPGVerkleinert(…, datei, minBreite, minHoehe)` chooses, so it is the very picture that
    // call gives; null otherwise.
    [[nodiscard]] std::unique_ptr<imaging::cDIBSection> NimmVorgelesenesJpeg(const std::string& datei,
                                                                             int32_t minBreite, int32_t minHoehe);
    // The file's picture read ahead (given out once) when it was read whole, or for `fuer`; else
    // null.
    [[nodiscard]] platform::PicturePtr NimmVorgelesenesBild(const std::string& datei,
                                                            const std::optional<imaging::Verkleinerung>& fuer);

private:
    std::optional<VorgelesenesBild> mBild;
};

}  // namespace seiten
