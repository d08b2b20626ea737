#pragma once
// The picture dialog's view of the pages: the page building's play mode, the application's wait
// cursor, the pages' read-ahead picture and their picture controls.

#include "dialogs/bild/Bildseiten.h"

namespace bilddialog {

class Seitenbilder : public IBildseiten {
public:
    void SpielmodusAus() override;
    [[nodiscard]] bool Beschaeftigt() const override;
    [[nodiscard]] std::optional<Vorgelesen> VorgelesenesBild(int16_t slot, const std::string& datei) const override;
    void ErneuereBild(int16_t slot, int16_t nr, bool mitLink, std::shared_ptr<seiten::VorgelesenesBild> gelesen) override;
};

}  // namespace bilddialog
