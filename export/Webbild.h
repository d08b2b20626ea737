#pragma once
// The pictures of the web pages: a picture stretched to the size it is shown at, with its frame,
// written as PNG, BMP or JPEG. The pixel work is done by the export's `IBildwandler` (the picture
// library of the program); the export decides names, qualities and messages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Versteckt.h"
#include "export/Medienquelle.h"
#include "platform/Dateien.h"

namespace webexport {

struct Exportzustand;

enum class Bildformat { Png, Bmp, Jpeg };

// A picture element's frame as the page draws it: a band of `dicke` pixels along the edges,
// filled with `farbe` (red in the low byte) or tiled with the picture file `textur` when that is
// set, bevelled by the frame effect with `licht` and `schatten` (50 neutral); the picture fills
// the rectangle inside the band.
struct Webrahmen {
    int32_t dicke = 0;
    int32_t licht = 50;
    int32_t schatten = 50;
    int32_t farbe = 0;
    std::string textur;
    bool operator==(const Webrahmen&) const = default;
};

// The frame a frame tag asks for (fields: thickness, light, shadow, colour, background picture or
// "None", "1" for on); nullopt when the frame is off. A background picture that is missing or
// may not be published (`MediumErlaubt`, recorded in the export's state) gives way to the colour.
[[nodiscard]] std::optional<Webrahmen> WebrahmenAusTag(const std::string& rahmenTag, webexport::Exportzustand& zustand);

// The files a web picture is made from, each opened by the export: the picture (its name, as the
// page names it, chooses the reader by its ending) and the picture its frame is tiled with
// (`Webrahmen::textur`), -1 where there is none.
struct Bildquelle {
    std::string name;
    int fd = -1;
    int texturFd = -1;
};

// Reads a picture from its open file, stretches it (smoothly) to breite × hoehe, or keeps its size when either
// is 0, and writes it in the format. A picture is never made larger than it is: a side asked
// larger keeps the picture's own length (the page stretches the picture to its element). With a
// frame the picture is stretched into the rectangle inside the frame (a band narrowed so that one
// pixel of the picture stays); when the inside would be larger than the picture, picture and frame
// are made smaller together, so the page shows the frame as thick as asked. A picture that cannot
// be read whole (a JPEG cut short among them) is `NichtLesbar`.
class IBildwandler {
public:
    // `Versteckt`: the file opened lies in a hidden folder and was not read (`MacheWebbild`; never
    // a converter's result).
    enum class Ergebnis { Ok, NichtLesbar, NichtGeschrieben, Versteckt };
    virtual ~IBildwandler() = default;
    virtual Ergebnis Wandle(const Bildquelle& quelle, const std::string& ziel, int32_t breite, int32_t hoehe,
                            Bildformat format, int32_t qualitaet, const std::optional<Webrahmen>& rahmen) = 0;
    // True when `Wandle` may run on several threads at once (for different targets).
    [[nodiscard]] virtual bool MehrereZugleich() const { return false; }
};

// The longest side of a web picture: more than any screen shows of a page at once. A larger
// element is shown stretched from a picture of this size.
inline constexpr int32_t kGroessteWebbildkante = 8192;

// Brings a size asked for a web picture within `kGroessteWebbildkante`, keeping its proportions
// (no side below 1); true when it was made smaller.
bool BegrenzeWebbildgroesse(int32_t& breite, int32_t& hoehe);

// The format by the target's last four characters, without regard to case: ".png" PNG, ".bmp"
// BMP, anything else JPEG.
[[nodiscard]] Bildformat FormatFuerZiel(const std::string& ziel);

// One web picture asked of `WandleWebBilder`; the quality 0 becomes 90 when it is made.
struct Webbildauftrag {
    std::string quelle;
    std::string ziel;  // a different target for every order of one call
    int32_t breite = 0;
    int32_t hoehe = 0;
    int32_t qualitaet = 0;
    std::string rahmenTag;
    // Set by `WandleWebBilder` when the picture was made but could not be written, and why.
    std::optional<platform::DateiFehler> schreibfehler;
    // Set by `WandleWebBilder`: how the picture is made, its source as it is now (path, size,
    // times, file number) and every setting (size, format, quality, frame with its picture).
    std::string machart;
    // The source as the caller opened (and judged) it; none: `MacheWebbild` opens `quelle`.
    std::shared_ptr<const Medienquelle> datei;
};

// Makes the order's web picture with the converter from its source opened once (the order's
// `datei`, else `quelle` opened now) and the frame's tiled picture opened the same way: a source
// that lies in a hidden folder (`Medienquelle::Versteckt` by the export's rule `verstecke`) is not
// read; a tiled picture there gives way to the frame's colour. Any thread.
[[nodiscard]] IBildwandler::Ergebnis MacheWebbild(IBildwandler& wandler, const Webbildauftrag& auftrag,
                                                  const std::optional<Webrahmen>& rahmen,
                                                  const album::Versteckregel& verstecke);

// Makes the web pictures of all orders with the export's converter, away from the window's thread
// (a step of the export run, a job), at the same time over band work's threads when the converter
// allows it, each exactly as alone: the results in the order of
// the orders, to be told by `Webbildfehler` where the picture is used. A picture the state's
// `Vorlauf` made ahead for the same order is taken from there. A picture an earlier export into
// the folder made the same way (the state's `Bestand`, by `machart`), unchanged since, is kept as
// it is: a re-export makes only the pictures whose source or settings changed. Once the state's run
// is stopped (`Exportzustand::Angehalten`) no further picture is made.
std::vector<IBildwandler::Ergebnis> WandleWebBilder(std::vector<Webbildauftrag>& auftraege,
                                                    webexport::Exportzustand& zustand);

// Starts the web pictures of the orders of the page at `seite` on the state's `Vorlauf`, settled
// as `WandleWebBilder` settles them; for a page ahead of the one being written, so the state
// should be one made for planning (reading a frame may record a file left out).
void StarteWebBilder(std::vector<Webbildauftrag> auftraege, webexport::Exportzustand& zustand, int16_t seite);

// The message of a failed order ("Speichern des Bildes … mißlungen!", that the picture cannot be
// read, or that it lies in a hidden folder); none when it was made.
[[nodiscard]] std::optional<album::Nachricht> Webbildfehler(const Webbildauftrag& auftrag, IBildwandler::Ergebnis ergebnis);

// Hands the message of a failed order to the export's state: a picture that could not be written
// is recorded as a file not written, one in a hidden folder as a file left out
// (`UebersprungeneMedien`), one that could not be read is told as it is.
void MeldeWebbildfehler(const Webbildauftrag& auftrag, IBildwandler::Ergebnis ergebnis, album::Nachricht fehler,
                        webexport::Exportzustand& zustand);

}  // namespace webexport
