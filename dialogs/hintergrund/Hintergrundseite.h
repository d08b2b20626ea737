#pragma once
// What the page background dialog needs of the pages beyond their records: play mode, where a
// background name's file is, the page sound, and drawing a page's background afresh. The page
// building's side implements it (Seitenhintergrund); the dialog's model knows no widget.

#include <cstdint>
#include <string>

namespace hintergrund {

class IHintergrundseite {
public:
    virtual ~IHintergrundseite() = default;

    // Whether the pages are in play mode, and ending it.
    [[nodiscard]] virtual bool Spielmodus() const = 0;
    virtual void SpielmodusAus() = 0;
    // The file a background name stands for (a name without a folder is the program folder's).
    [[nodiscard]] virtual std::string HintergrundPfad(const std::string& name) const = 0;
    // Plays a page sound, closing what plays first; "" only stops. A sound that cannot play stays
    // silent.
    virtual void SpieleSeitenklang(const std::string& datei) = 0;
    // The page in `slot` draws its background afresh from its record.
    virtual void ZeichneHintergrund(int16_t slot) = 0;
};

}  // namespace hintergrund
