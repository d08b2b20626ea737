/*
 * Keeps the one dialog table, built empty at the first call.
 */
#include "pages/Elementdialoge.h"

namespace seiten {

Elementdialoge& elementdialoge()
{
    static Elementdialoge dialoge;
    return dialoge;
}

}  // namespace seiten
