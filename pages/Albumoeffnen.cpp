#include "pages/Albumoeffnen.h"

#include <memory>
#include <optional>
#include <utility>

#include "pages/Medienbericht.h"
#include "pages/Oeffnungslauf.h"
#include "pages/Spielmodus.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "platform/Fensterpost.h"

namespace seiten {

void StarteAlbumOeffnen(const std::string& name, std::function<void(bool offen)> danach)
{
    struct Oeffnung {
        // Ends last: the album's pictures not found or read are told once, after the play-mode
        // switch (which waits for them in play mode) or once the last of them came in.
        Albumbericht bericht;
        SpielmoduswechselAmEnde einmal;
        // Made once the pages begin to load: the file dialog and the questions before them (which
        // album, save the album open so far?) take the user's input as any window does.
        std::optional<Oeffnungslauf> lauf;
    };
    auto oeffnung = std::make_shared<Oeffnung>();
    const std::weak_ptr<Oeffnung> offen = oeffnung;
    seitenfenster::StarteAlbumOeffnen(
        name,
        [offen](int geladen, int anzahl, std::function<void(bool)> fortsetzen) {
            const auto o = offen.lock();
            if (!o->lauf)
                o->lauf.emplace();
            o->lauf->Weiter(geladen, anzahl, std::move(fortsetzen));
        },
        [oeffnung, danach = std::move(danach)](bool geoeffnet) mutable {
            oeffnung.reset();
            danach(geoeffnet);
        });
}

}  // namespace seiten
