/*
 * Turns a toolbar key into its effect on the program. `WerkzeugknopfGeklickt` arms a tool through
 * `seiten::WaehleWerkzeug`, sets a grid option in `album::kern()`, or calls the page window passed
 * as `ziel`, which `AktivesWerkzeugziel` can supply. `PlatzierungFuer` stands apart and works out
 * the docking sizes from its arguments and the button count.
 */
#include "pages/werkzeuge/Werkzeugbefehle.h"

#include <QString>

#include "album/Kern.h"
#include "pages/Seitenbau.h"
#include "pages/Werkzeugwahl.h"
#include "pages/seitenfenster/Einfuegen.h"
#include "platform/Bildschirm.h"

namespace werkzeuge {

// The order matters: the first six must be the pointer and the insert tools
// (`kWerkzeugknoepfeGruppe`), and ShowGrid and UseGrid must stay 11th and 12th to match
// `kKnopfShowGrid` and `kKnopfUseGrid`.
const std::array<Werkzeugknopf, kKnopfAnzahl> kWerkzeugknoepfe{{
    {"Zeiger", "Zeiger", false},
    {"Bild", "Bild einfügen", false},
    {"Bilder", "viele Bilder  einfügen", false},
    {"Text", "Text einfügen", false},
    {"Panorama", "Panorama einfügen", false},
    {"Suchmaschine", "Suchmaschine einfügen", false},
    {"Vordergrund", "Ebene ganz vorne", false},
    {"VordergrundEins", "eine Ebene nach vorn", false},
    {"HintergrundEins", "eine Ebene nach hinten", false},
    {"Hintergrund", "Ebene ganz hinten", false},
    {"ShowGrid", "Raster anzeigen", true},
    {"UseGrid", "Am Raster ausrichten", true},
    {"SetTop", "Oben Ausrichten", false},
    {"SetDown", "Unten ausrichten", false},
    {"SetLeft", "Links ausrichten", false},
    {"SetRight", "Rechts ausrichten", false},
    {"setCenterHor", "Horizontal Zentrieren", false},
    {"setCenterVer", "Vertikal Zentrieren", false},
    {"setAuftHor", "Horizontal aufteilen", false},
    {"setAuftVer", "Vertikal aufteilen", false},
}};

seiten::Werkzeugziel* AktivesWerkzeugziel()
{
    const int16_t slot = seiten::seitenbau().AktiverSlot();
    const auto& k = album::kern();
    // The range check comes first because `slot` indexes both arrays; a slot whose `Frei` is not 0
    // counts as having no window.
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenFenster.size() || k.SeitenStatus[static_cast<size_t>(slot)].Frei != 0)
        return nullptr;
    // The cast also gives nullptr for an empty entry and for a window that is no `Werkzeugziel`.
    return dynamic_cast<seiten::Werkzeugziel*>(k.SeitenFenster[static_cast<size_t>(slot)].get());
}

namespace {

// Every open page of the album builds itself again, so the grid shows or goes at once.
void baueOffeneSeitenNeu()
{
    const auto& k = album::kern();
    const auto& liste = k.AlbumDaten.Seitenliste;
    // Entries count from 1. The loop is bound by the list's size as well as `Seitenanzahl`, so a
    // count larger than the list does not read past its end.
    for (size_t i = 1; i < liste.size() && i <= static_cast<size_t>(k.AlbumDaten.Seitenanzahl); ++i) {
        const int16_t slot = liste[i].Slot;
        if (slot >= 1 && static_cast<size_t>(slot) < k.SeitenFenster.size() && k.SeitenStatus[static_cast<size_t>(slot)].Frei == 0)
            if (const auto fenster = k.SeitenFenster[static_cast<size_t>(slot)])
                fenster->NeuZeichnen();
    }
}

}  // namespace

void WerkzeugknopfGeklickt(const std::string& schluessel, bool gedrueckt, seiten::Werkzeugziel* ziel)
{
    const std::string key = QString::fromStdString(schluessel).toLower().toStdString();
    auto& optionen = album::kern().ProgrammOptionen;
    const auto flag = [&] { return gedrueckt ? album::kWahr : album::kFalsch; };
    for (const char* werkzeug : {seitenfenster::kText, seitenfenster::kBild, seitenfenster::kBilder,
                                 seitenfenster::kSuchmaschine, seitenfenster::kPanorama}) {
        if (key == QString::fromUtf8(werkzeug).toLower().toStdString()) {
            // Passes the constant, not `key`, so the tool word keeps its own spelling instead of
            // the lowered one.
            seiten::WaehleWerkzeug(werkzeug);
            return;
        }
    }
    if (key == "zeiger") {
        seiten::WaehleWerkzeug({});
    } else if (key == "usegrid") {
        // Tools and grid switches are handled before `ziel` is tested, so they work without an
        // active page.
        optionen.RasterBenutzen = flag();
    } else if (key == "showgrid") {
        optionen.RasterZeigen = flag();
        baueOffeneSeitenNeu();
    } else if (!ziel) {
        return;  // the page commands need an active page
    } else if (key == "vordergrund") {
        ziel->mnuTextGanzVorne_Click();
    } else if (key == "vordergrundeins") {
        ziel->mnuTextNachVorne_Click();
    } else if (key == "hintergrund") {
        ziel->mnuTextGanzHinten_Click();
    } else if (key == "hintergrundeins") {
        ziel->mnuTextNachHinten_Click();
    } else {
        for (const char* aktion : {"setleft", "settop", "setright", "setdown", "setcenterhor", "setcenterver",
                                   "setaufthor", "setauftver"})
            if (key == aktion) {
                // Hands over the key as it came in, such as "SetLeft"; the lowered `key` serves
                // the comparison. A key that matches nothing is ignored.
                ziel->Ausrichten(schluessel);
                return;
            }
    }
}

Platzierung PlatzierungFuer(int seite, int bw, int bh, int panelHoehe)
{
    // With 24 × 24 buttons, side 1 gives a panel 28 high and a toolbar of 480 × 24 at (40, 4);
    // side 2 leaves 2 pixels above and below it. Sides 3 and 4 give a panel 34 wide, with 5 pixels
    // on either side of the buttons.
    switch (seite) {
    case 1:
        return {bw + 4, {40, 4, bw * kKnopfAnzahl, bh}};
    case 2:
        return {bw + 4, {40, 2, bw * kKnopfAnzahl, bh}};
    case 3:
    case 4:
        // 400 twips below the panel's top: below its title.
        return {bw + 10, {5, platform::ZuPixelGerundet(400), bw, panelHoehe}};
    default:
        return {};
    }
}

}  // namespace werkzeuge
