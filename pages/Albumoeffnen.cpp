#include "pages/Albumoeffnen.h"

#include "pages/Spielmodus.h"
#include "pages/seitenfenster/Albumbefehle.h"

namespace seiten {

bool OeffneAlbum(const std::string& name)
{
    const SpielmoduswechselAmEnde einmal;
    return seitenfenster::OeffneAlbum(name);
}

}  // namespace seiten
