#pragma once
// What one read of a picture file gives back: the picture, or why there is none. Whoever reads
// acts on it as a job's continuation acts on its result: only the file's own verdict (a picture,
// none, one too large) may be kept for the file; a read the machine or a broken installation kept
// from its end, or that was stopped, says nothing of the file.

#include "imaging/Bildmetadaten.h"
#include "platform/Bildgroesse.h"
#include "platform/Picture.h"

namespace imaging {

enum class Leseausgang {
    Bild,        // the file gave its whole picture
    KeinBild,    // no picture: missing, no picture the program reads, damaged or cut short
    ZuGross,     // a picture whose header declares a size beyond the pixel limit (`Leseergebnis::groesse`)
    NichtJetzt,  // its helper process was killed, stopped or held past its time, also when asked again
    OhneHelfer,  // its kind is read by a helper program that is missing or does not start
    Angehalten,  // the read's stop (`platform::Lesehalt`) ended it
};

// Whether the outcome is the file's own verdict, which holds for the file as long as it stays as
// it was.
[[nodiscard]] constexpr bool IstUrteil(Leseausgang ausgang)
{
    return ausgang == Leseausgang::Bild || ausgang == Leseausgang::KeinBild || ausgang == Leseausgang::ZuGross;
}

struct Leseergebnis {
    // The picture: whole where the outcome is `Bild`; what a reader gave otherwise (nullptr, or a
    // picture without pixels) is no picture of the file.
    platform::PicturePtr bild;
    Leseausgang ausgang = Leseausgang::KeinBild;
    platform::Bildgroesse groesse;  // `ZuGross`: the size its header declares
    Bildmetadaten metadaten;        // a photo's, read from the same open file where asked (`LadeFoto`)
};

}  // namespace imaging
