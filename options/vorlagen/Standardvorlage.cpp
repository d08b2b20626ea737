/*
 * Moves an existing standard template to a numbered backup name, then saves the open album's
 * settings under the freed path.
 */
#include "options/vorlagen/Standardvorlage.h"

#include <cerrno>

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Dateien.h"

namespace vorlagen {

std::string Standardvorlage() { return album::kern().Programmpfad + "album.vor"; }

album::Erfolg SpeichereNeuenStandard()
{
    const std::string standard = Standardvorlage();
    if (album::Existiert(standard, true)) {
        // The rename itself tests each name: with album.vor1 and album.vor2 taken, n = 3 succeeds.
        // Only EEXIST leads to the next number.
        for (unsigned long n = 1;; ++n) {
            const auto fehler = platform::BenenneUm(standard, standard + std::to_string(n), false);
            if (!fehler)
                break;
            if (fehler->nummer != EEXIST)
                return album::Schreibfehler(standard + std::to_string(n), *fehler);
        }
    }
    return album::SpeichereDatei(standard, 0);
}

}  // namespace vorlagen
