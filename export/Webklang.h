#pragma once
// The page sound of a web page. What Chromium and Firefox play goes as it is: wave (PCM), MP3, Ogg
// Vorbis and Opus, FLAC, and AAC in MP4. Any other sound the program plays goes as Ogg Vorbis: a
// MIDI song rendered by the synthesiser, the rest (WMA, AIFF, …) decoded by the decoder that plays
// it on the page. Each is made in the program's working folder "Temp/" in bounded helper processes
// and named after its source ("lied.mid" becomes "lied.ogg"), so pages with the same song share one
// file, and a sound is made once for each state of its file; an export again remakes it when the
// file changed. A file that is no sound the program plays is no page sound.

#include <functional>
#include <string>

#include "export/Exportzustand.h"
#include "export/Medienquelle.h"
#include "platform/Midiklang.h"

namespace webexport {

// What the web album plays of a sound file.
struct Webklang {
    enum class Art {
        KeinKlang,  // no sound the program plays
        WieEr,      // the file itself: browsers play it
        Ogg,        // `ogg`, made of it
        Stumm,      // it could not be made into a web sound: `midifehler` or the conversion's `detail`
    };
    Art art = Art::KeinKlang;
    std::string ogg;
    std::optional<platform::Midifehler> midifehler;
    std::string detail;  // the libraries' words, where they have any
};

// Judges the opened sound by the decoder that plays it (`platform::PruefeKlang`) and makes what the
// web album plays of it in "Temp/" of the program folder `programmpfad`. Kept by the state of the
// file (device, file number, size and time), so that a sound made ahead of its page, on a worker,
// is not judged or made again when the page is written. Any thread; it waits for the helpers.
// `weiter` is asked while a sound is made: false stops its helpers, and what was given up is not
// kept.
[[nodiscard]] Webklang BereiteWebklang(const Medienquelle& quelle, const std::string& programmpfad,
                                       const std::function<bool()>& weiter = {});

// Why a sound is `Stumm`, in the user's language.
[[nodiscard]] std::string Stummgrund(const Webklang& klang);

// Places the page sound `pfad` beside a page in `zielOrdner` and returns the reference to write,
// "" for none. It is found (`FindeMedium`) and opened once (`Medienquelle`), allowed by its name
// and place (`MediumErlaubt`), made into what the web album plays (`BereiteWebklang`) and placed
// from there (`PlatziereMedium`; a file made of it, under its source's name, by `PlatziereDatei`).
// While the export plans a page it is only recorded (`Exportzustand::Planung`). A file that is no
// sound is left out as "keine Klangdatei" (one named as a MIDI song counts as a damaged song, as
// the player says); one that could not be made into a web sound leaves the
// page without sound and is listed, with the reason, in the export's `StummeKlaenge` (once a run).
std::string PlatziereSeitenklang(const std::string& pfad, const std::string& zielOrdner,
                                 webexport::Exportzustand& zustand);

// The lines naming the sounds of `StummeKlaenge` and why each is missing, in the user's
// language, beginning with a line break ("" for none).
[[nodiscard]] std::string StummeKlaengeText(const webexport::Exportzustand& zustand);

}  // namespace webexport
