#pragma once
// The page sound of a web page. Browsers play wave, MP3 and Ogg files but no MIDI: a MIDI sound
// is rendered by the synthesiser and encoded as Ogg Vorbis, named after the MIDI file ("lied.mid"
// becomes "lied.ogg"), so pages with the same song share one file. Both steps are kept in the
// program's working folder "Temp/", so a song is rendered once however often it is exported.

#include <string>

#include "export/Exportzustand.h"

namespace webexport {

// Places the page sound `pfad` (found and judged as `KopiereMedium` does) beside a page in
// `zielOrdner` and returns the reference to write, "" for none. A MIDI file that cannot be
// rendered or encoded leaves the page without sound and is listed, with the reason, in the
// export's `StummeKlaenge` (once a run).
std::string PlatziereSeitenklang(const std::string& pfad, const std::string& zielOrdner,
                                 webexport::Exportzustand& zustand);

// The lines naming the sounds of `StummeKlaenge` and why each is missing, in the user's
// language, beginning with a line break ("" for none).
[[nodiscard]] std::string StummeKlaengeText(const webexport::Exportzustand& zustand);

}  // namespace webexport
