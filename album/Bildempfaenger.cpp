#include "album/Bildempfaenger.h"

#include "album/Dialoge.h"

namespace album {

namespace {

std::string ohneRandleerzeichen(const std::string& text)
{
    const size_t anfang = text.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

}  // namespace

std::vector<std::string> TeileBildauswahl(const std::string& auswahl)
{
    std::vector<std::string> pfade;
    const size_t ende = auswahl.find(';');
    const std::string erster = ohneRandleerzeichen(auswahl.substr(0, ende));
    const size_t trenner = erster.rfind('/');
    const std::string ordner = trenner == std::string::npos ? std::string() : erster.substr(0, trenner + 1);
    if (!erster.empty() && erster.back() != '/')
        pfade.push_back(erster);
    for (size_t anfang = ende; anfang != std::string::npos;) {
        const size_t naechstes = auswahl.find(';', anfang + 1);
        const std::string name = ohneRandleerzeichen(auswahl.substr(
            anfang + 1, naechstes == std::string::npos ? std::string::npos : naechstes - anfang - 1));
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
