#include "album/Kern.h"

namespace album {

Kern& kern()
{
    static Kern instanz;
    return instanz;
}

bool Englisch()
{
    return kern().ProgrammOptionen.Sprache == "englisch";
}

}  // namespace album
