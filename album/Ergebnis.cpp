/*
 * Fills a failure message, its title picked by language at the call.
 */
#include "album/Ergebnis.h"

#include "album/Kern.h"

namespace album {

Nachricht Fehlernachricht(std::string text)
{
    return {std::move(text), Stil::Stopp, Text("Fehler", "Error")};
}

}  // namespace album
