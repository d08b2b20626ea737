/*
 * Handles what follows a save run: asking for the target file, then cropping and writing the
 * picture. Both steps work on the maker's `ErgebnisBild`, which stays filled between them only
 * when a name was chosen. After a cancel, a failed run or the writing it is released.
 */
#include "tools/panorama/Speichern.h"

#include "album/Dateifilter.h"
#include "album/Kern.h"
#include "tools/explorer/cFileDlg.h"
#include "tools/panorama/Zuschnitt.h"

namespace panowerk {

std::string WaehleSpeicherziel(Panoramamacher& m, const Laufbericht& lauf, const std::string& startordner,
                               std::string& meldung)
{
    if (lauf.ergebnis != Laufbericht::Ergebnis::Fertig) {
        meldung = Meldungstext(lauf);
        m.ErgebnisBild.ClearUp();
        return {};
    }
    explorer::cFileDlg dlg;
    dlg.DlgTitle = album::Text("Wähle Datei zum Speichern des Panoramabildes", "Choose a file to save the panorama picture");
    dlg.Filter = album::FilterBilder();
    dlg.FilterIndex = 2;
    dlg.InitDirectory = startordner;
    dlg.MultiSelect = false;
    dlg.DefaultExt = "jpg";
    std::string name;
    std::string titel;
    // An empty name and a name of one NUL character both count as a cancel; `meldung` is then left
    // as it was.
    if (dlg.VBGetSaveFileName(name, titel) && !name.empty() && name != std::string(1, '\0'))
        return name;
    m.ErgebnisBild.ClearUp();
    return {};
}

Speicherergebnis SchreibeErgebnis(Panoramamacher& m, bool zuschneiden, const std::string& pfad)
{
    Speicherergebnis e;
    e.pfad = pfad;
    imaging::cDIBSection& bild = m.ErgebnisBild;
    if (zuschneiden) {
        // The frame lies on the small result box, so both the box size and the picture size go in.
        const Raender r =
            Schnittraender(m.Rahmen, m.Picture3.Width(), m.Picture3.Height(), bild.Width(), bild.Height(), m.Opt360);
        bild.effectCut(r.links, r.oben, r.rechts, r.unten);
    }
    e.meldung = SchreibePanorama(bild, pfad);
    e.geschrieben = e.meldung.empty();
    // Runs after a failed write too, so another try needs a new save run.
    m.ErgebnisBild.ClearUp();
    return e;
}

}  // namespace panowerk
