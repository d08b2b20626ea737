#include "platform/Pfade.h"

#include "platform/Text.h"

namespace platform {

std::string MitTrenner(std::string_view ordner)
{
    if (ordner.empty())
        return {};
    std::string ergebnis(ordner);
    if (ergebnis.back() != kTrenner)
        ergebnis += kTrenner;
    return ergebnis;
}

std::string VonFremdemPfad(std::string_view pfad)
{
    std::string ergebnis(pfad);
    for (char& c : ergebnis)
        if (c == '\\')
            c = kTrenner;
    return ergebnis;
}

bool IstAbsoluterPfad(std::string_view pfad)
{
    if (!pfad.empty() && pfad.front() == kTrenner)
        return true;
    const bool buchstabe = pfad.size() >= 2
                           && ((pfad[0] >= 'a' && pfad[0] <= 'z') || (pfad[0] >= 'A' && pfad[0] <= 'Z'));
    return buchstabe && pfad[1] == ':';
}

bool IstSichererName(std::string_view name)
{
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F)
            return false;
    }
    return true;
}

std::string Endung(std::string_view name, size_t n)
{
    if (name.size() > n)
        name.remove_prefix(name.size() - n);
    return KleinAscii(name);
}

}  // namespace platform
