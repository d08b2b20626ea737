#include "album/Ergebnis.h"

#include "album/Kern.h"

namespace album {

Nachricht Fehlernachricht(std::string text)
{
    return {std::move(text), 16, Text("Fehler", "Error")};
}

}  // namespace album
