#include "app/shell/LetzteDateien.h"

#include <algorithm>

namespace shell {

std::string KuerzePfad(const std::string& pfad)
{
    if (pfad.size() < 41)
        return pfad;
    return pfad.substr(0, 3) + "..." + pfad.substr(pfad.size() - 34);
}

void NimmInListeAuf(std::vector<std::string>& liste, const std::string& pfad)
{
    std::erase(liste, pfad);
    liste.insert(liste.begin(), pfad);
    if (liste.size() > static_cast<size_t>(kLetzteDateienMax))
        liste.resize(kLetzteDateienMax);
}

}  // namespace shell
