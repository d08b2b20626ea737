#pragma once
// The picture files of the picture dialog: reading a picture for the dialog (its size and a copy
// small enough for the previews), and which pictures it offers to copy to JPEG because browsers do
// not show them (the copy itself is `imaging::WandleInJpeg`).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pages/Vorgelesen.h"
#include "platform/Bildgroesse.h"
#include "platform/Ladeumgebung.h"
#include "platform/Picture.h"

namespace bilddialog {

struct Bildinfo {
    int32_t breite = 0;  // the picture's size in pixels; for a GIF its whole animation area
    int32_t hoehe = 0;
    // The picture reduced to no less than the size asked for (a JPEG is decoded reduced, so a
    // large photo is never decoded whole); nullptr before a picture was loaded.
    platform::PicturePtr vorschau;
    bool animiert = false;  // a GIF with more than one frame
    // What was read of the file as the page reads it (a JPEG decoded reduced, any other picture
    // whole), handed to the page so it need not decode the file again where that read fits its
    // own; null for the ways the page loads by other means (GIF, icons, metafiles).
    std::shared_ptr<seiten::VorgelesenesBild> gelesen;
};

// Reads the file for a preview of at least `breite` × `hoehe` pixels with `umgebung`; nothing for a
// missing file or one that no loader reads, and where its header declares a picture beyond the
// pixel limit its size goes to `zuGross` (when given). Work beside the window (`album::Nebenher`):
// it decodes.
[[nodiscard]] std::optional<Bildinfo> LiesBildinfo(const std::string& pfad, int32_t breite, int32_t hoehe,
                                                   const platform::Ladeumgebung& umgebung,
                                                   std::optional<platform::Bildgroesse>* zuGross = nullptr);

// The endings ("ico", "wmf", "emf", compared in lower case) the dialog offers to convert to JPEG.
[[nodiscard]] bool IstUmwandelbar(const std::string& pfad);

}  // namespace bilddialog
