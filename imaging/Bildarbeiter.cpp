/*
 * Replaces the environment's notice callback with one that posts the call.
 */
#include "imaging/Bildarbeiter.h"

#include <string>
#include <utility>

#include "platform/Fensterpost.h"

namespace imaging {

platform::Ladeumgebung MitHinweisenImFenster(platform::Ladeumgebung umgebung)
{
    if (umgebung.hinweis)
        umgebung.hinweis = [hinweis = std::move(umgebung.hinweis)](int nummer, const std::string& text) {
            // The text is captured by value, as the task may run after the caller's string is
            // gone.
            platform::PosteAnFenster([hinweis, nummer, text] { hinweis(nummer, text); });
        };
    return umgebung;
}

}  // namespace imaging
