#include "album/Medienbefund.h"

#include "album/Existenz.h"
#include "album/Kern.h"

namespace album {

Nachricht BefundNachricht(const std::vector<Seitenbefund>& seiten)
{
    std::string text = Text("Diese Dateien konnten nicht gefunden oder nicht gelesen werden; ihre Seiten zeigen sie "
                            "nicht:",
                            "These files could not be found or read; their pages do not show them:");
    for (const auto& seite : seiten) {
        if (seite.dateien.empty())
            continue;
        text += "\r";
        if (!seite.seite.empty())
            text += "\r[" + seite.seite + "]";
        for (const auto& datei : seite.dateien)
            text += "\r" + datei
                    + (Existiert(datei, true) ? Text(" (nicht lesbar)", " (cannot be read)")
                                              : Text(" (nicht gefunden)", " (not found)"));
    }
    return {std::move(text), Stil::Ok | Stil::Ausrufezeichen, Text("Warnung", "Attention")};
}

}  // namespace album
