#pragma once
// What an adjustment list entry does to a picture: the one engine behind the list test on the
// preview and the batch run over the files. The two differ on purpose in a few entries, chosen by
// `Lauf`:
//   - "Größe" acts in the batch only (the preview keeps its size);
//   - "Drehen": the batch picture takes the turned size, the preview stretches the turned
//     picture over itself; "Kachel" likewise keeps the preview's size;
//   - "Wave" with the picture adapted: the batch doubles the height, the preview squeezes the
//     picture into its upper half;
//   - "Spiegeln": the preview takes p1 as a truth value, the batch mirrors for 1 and 0 only;
//   - "Neon" is grey in the preview and coloured in the batch; "Schärfen" sharpens with a fixed
//     strength in the preview and with p1 in the batch; "Helligkeit" uses the fast variant in the
//     preview and the method p2 in the batch, and the batch reports the time it took;
//   - the metallic designs "Gold", "Eis" and "Stahl" act in the batch only, on the picture scaled
//     down to at most 1000 pixels on its longer side and back.
// Every other entry ("Negativ" and "Intensiv" among them) calls the same effect with the same
// arguments in both runs, so the batch gives what the test showed. An entry is applied to the
// section in place. Its parameters are read before anything changes: a parameter that is missing or
// no number where one is needed, or a size that cannot be made, leaves the picture unchanged and is
// reported to the caller as `Ungueltig`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/cDIBSection.h"
#include "tools/editor/Anpassungsliste.h"

namespace editor {

enum class Lauf { Listentest, Stapel };

enum class Ausgang {
    Angewandt,    // the entry changed the picture (or did what it does with these values)
    Ohne,         // the empty terminator, or an entry this run leaves out
    Unbekannt,    // no adjustment of that name
    Ungueltig,    // a parameter missing, no number, or a size that cannot be made
};

// Parameter conversions of entries. `Ganz`: a number with optional sign, blanks around it and a
// fraction rounded half to even, within 32 bits; `Byte` the same within 0..255; `Wahrheit` True
// or False (any case) or a number, 0 being false; `Reell` a number as for `Ganz`, not rounded.
[[nodiscard]] std::optional<int32_t> Ganz(std::string_view text);
[[nodiscard]] std::optional<uint8_t> Byte(std::string_view text);
[[nodiscard]] std::optional<bool> Wahrheit(std::string_view text);
[[nodiscard]] std::optional<double> Reell(std::string_view text);

// Tiles the frame picture `textur`, read with `umgebung`, over the section
// (`imaging::ZeigeBildDurchDib`). It reads a file: never on the window's thread.
void KachleRahmenbild(imaging::cDIBSection& ziel, const std::string& textur, const platform::Ladeumgebung& umgebung);

class Anpassung {
public:
    // `fortschritt` is the progress value every effect updates; a frame picture is read with
    // `umgebung`, so an entry is applied away from the window's thread.
    Anpassung(Lauf lauf, int32_t& fortschritt, platform::Ladeumgebung umgebung = album::Ladeumgebung())
        : mLauf(lauf), mFortschritt(fortschritt), mUmgebung(std::move(umgebung))
    {
    }

    // Applies the entry to the picture. A section without a picture is left alone.
    Ausgang WendeAn(imaging::cDIBSection& bild, const Eintrag& eintrag);

    // Called by the batch run's "Helligkeit" with the milliseconds the effect took.
    std::function<void(double ms)> helligkeitGemessen;

private:
    Lauf mLauf;
    int32_t& mFortschritt;
    platform::Ladeumgebung mUmgebung;
    imaging::cDIBSection mKopie;
};

// An entry the list could not apply: its line and why.
struct Problem {
    size_t zeile = 0;
    Ausgang ausgang = Ausgang::Unbekannt;
};

// Applies the lines in order (the list test: to the preview; the batch: to one file's picture)
// and returns those that were unknown or invalid; the others went on regardless.
[[nodiscard]] std::vector<Problem> WendeListeAn(Anpassung& anpassung, imaging::cDIBSection& bild,
                                                const std::vector<std::string>& zeilen);
// The message for a skipped line, in the user's language.
[[nodiscard]] std::string ProblemText(const Problem& problem, const std::string& zeile);

// Whether a section of that size can be made: at least one pixel a side, within the bitmap's
// limits.
[[nodiscard]] bool GroesseMoeglich(int64_t breite, int64_t hoehe);

// The most pixels a picture of the batch run may be given by an entry ("Größe", a "Wave" or
// "Kachel" that doubles it): a picture is held with its scratch copy and an effect's own, and
// several are in flight, so a size asked beyond this is refused (`Ungueltig`), not worked on.
inline constexpr int64_t kGroessteStapelflaeche = 100'000'000;

// The first line of the list whose "Größe" asks a fixed size beyond `kGroessteStapelflaeche`,
// which the batch run refuses before it touches a picture; nullopt when there is none.
[[nodiscard]] std::optional<size_t> ZuGrosseStapelgroesse(const std::vector<std::string>& zeilen);

}  // namespace editor
