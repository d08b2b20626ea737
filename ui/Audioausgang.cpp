/*
 * Hands the German and English wording of one fixed notice to `album::Text`.
 */
#include "ui/Audioausgang.h"

#include "album/Kern.h"

namespace ui {

std::string KeinAudioausgangText()
{
    return album::Text("Es gibt kein Audio-Ausgabegerät: Klänge bleiben stumm.",
                       "There is no audio output device: sounds stay silent.");
}

}  // namespace ui
