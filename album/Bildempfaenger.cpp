#include "album/Bildempfaenger.h"

#include "album/Dialoge.h"

namespace album {

std::vector<std::string> TeileBildauswahl(const std::string& auswahl)
{
    std::vector<std::string> pfade;
    const size_t ende = auswahl.find(';');
    const std::string erster = auswahl.substr(0, ende);
    const size_t trenner = erster.rfind('/');
    const std::string ordner = trenner == std::string::npos ? std::string() : erster.substr(0, trenner + 1);
    if (!erster.empty() && erster.back() != '/')
        pfade.push_back(erster);
    for (size_t anfang = ende; anfang != std::string::npos;) {
        const size_t naechstes = auswahl.find(';', anfang + 1);
        const std::string name = auswahl.substr(anfang + 1, naechstes == std::string::npos ? std::string::npos
                                                                                              : naechstes - anfang - 1);
        if (!name.empty())
            pfade.push_back(ordner + name);
        anfang = naechstes;
    }
    return pfade;
}

bool WaehleBilderFuer(IBildempfaenger& empfaenger)
{
    const std::vector<std::string> pfade = TeileBildauswahl(DialogMedienOeffnen());
    if (pfade.empty())
        return false;
    empfaenger.NimmBilderAuf(pfade);
    return true;
}

}  // namespace album
