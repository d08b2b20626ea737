#include "tools/print/Vollbildladen.h"

#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"

namespace druck {

bool LadeVollbild(imaging::cDIBSection& dib, const std::string& pfad, const platform::Ladeumgebung& umgebung)
{
    if (imaging::LoadJPG(dib, pfad))
        return true;
    dib.CreateFromPicture(imaging::LadeBildDatei(pfad, umgebung));
    return dib.hdc() != nullptr;
}

}  // namespace druck
