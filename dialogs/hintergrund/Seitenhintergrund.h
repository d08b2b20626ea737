#pragma once
// The background dialog's view of the pages: the page building's play mode and page sound, and the
// page surfaces' backgrounds.

#include "dialogs/hintergrund/Hintergrundseite.h"

namespace hintergrund {

class Seitenhintergrund : public IHintergrundseite {
public:
    [[nodiscard]] bool Spielmodus() const override;
    void SpielmodusAus() override;
    [[nodiscard]] std::string HintergrundPfad(const std::string& name) const override;
    void SpieleSeitenklang(const std::string& datei) override;
    void ZeichneHintergrund(int16_t slot) override;
};

}  // namespace hintergrund
