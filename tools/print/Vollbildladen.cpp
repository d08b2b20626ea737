#include "tools/print/Vollbildladen.h"

#include "album/Albumladeumgebung.h"
#include "imaging/Bildarbeiter.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"

namespace druck {

bool LadeVollbild(imaging::cDIBSection& dib, const std::string& pfad)
{
    imaging::LiesAbseits([&, umgebung = imaging::MitHinweisenImFenster(album::Ladeumgebung())] {
        if (!imaging::LoadJPG(dib, pfad))
            dib.CreateFromPicture(imaging::LadeBildDatei(pfad, umgebung));
    });
    return dib.hdc() != nullptr;
}

}  // namespace druck
