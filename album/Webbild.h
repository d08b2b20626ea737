#pragma once
// The pictures of the web pages: a picture stretched to the size it is shown at, written as PNG,
// BMP or JPEG. The pixel work is done by the registered `IBildwandler` (the picture library of the
// program); the album core decides names, qualities and messages.

#include <cstdint>
#include <memory>
#include <string>

namespace album {

enum class Bildformat { Png, Bmp, Jpeg };

// Loads a picture file, stretches it (smoothly) to breite × hoehe, or keeps its size when either
// is 0, and writes it in the format. A picture is never made larger than it is: a side asked
// larger keeps the picture's own length (the page stretches the picture to its element).
class IBildwandler {
public:
    enum class Ergebnis { Ok, NichtLesbar, NichtGeschrieben };
    virtual ~IBildwandler() = default;
    virtual Ergebnis Wandle(const std::string& quelle, const std::string& ziel, int32_t breite, int32_t hoehe,
                            Bildformat format, int32_t qualitaet) = 0;
};

// The longest side of a web picture: more than any screen shows of a page at once. A larger
// element is shown stretched from a picture of this size.
inline constexpr int32_t kGroessteWebbildkante = 8192;

// Brings a size asked for a web picture within `kGroessteWebbildkante`, keeping its proportions
// (no side below 1); true when it was made smaller.
bool BegrenzeWebbildgroesse(int32_t& breite, int32_t& hoehe);

// nullptr: no converter; every picture then fails with a message.
void SetzeBildwandler(std::shared_ptr<IBildwandler> wandler);

// The format by the target's last four characters, without regard to case: ".png" PNG, ".bmp"
// BMP, anything else JPEG.
[[nodiscard]] Bildformat FormatFuerZiel(const std::string& ziel);

// Writes the web picture of `quelle` to `ziel`. A quality of 0 becomes 90 (also in the caller's
// variable). Frame and effect tags, the flag, the number and the two sizes are kept for the
// picture renderer's richer cases; this plain case leaves them alone. Failures are reported
// ("Speichern des Bildes … mißlungen!"); the result says whether the file was written.
bool ErzeugeWebBild(const std::string& quelle, const std::string& ziel, int32_t& hoehe, int32_t& breite,
                    int32_t& qualitaet, int16_t nummer, std::string& rahmen, std::string& effekt, bool schalter,
                    int32_t& groesse1, int32_t& groesse2);

}  // namespace album
