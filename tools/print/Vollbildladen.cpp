#include "tools/print/Vollbildladen.h"

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"

namespace druck {

bool LadeVollbild(imaging::cDIBSection& dib, const std::string& pfad)
{
    if (imaging::LoadJPG(dib, pfad))
        return true;
    dib.CreateFromPicture(imaging::LadeBildDatei(pfad, album::Ladeumgebung()));
    return dib.hdc() != nullptr;
}

}  // namespace druck
