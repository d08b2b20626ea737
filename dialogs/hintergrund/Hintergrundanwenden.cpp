// The OK step of the page background dialog.

#include "dialogs/hintergrund/FrageHintergrund.h"

#include <utility>

#include "album/Albumkopie.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "pages/seitenfenster/Alleseiten.h"

namespace hintergrund {

using album::kern;

void FrageHintergrund::OK_Click(std::function<void()> danach)
{
    if (mKopiert)
        return;
    // The copy box is remembered for the next opening, also while it is disabled.
    kern().ProgrammOptionen.HintergrundKopieren = chkKopieren ? album::kWahr : album::kFalsch;

    // The picture into the album folder.
    if (chkKopieren && chkKopierenAktiv && !Bildpfad.empty()) {
        mKopiert = true;
        const std::string quelle = mSeiten.HintergrundPfad(Bildpfad);
        album::KopiereInsAlbumordner(quelle, [this, leben = std::weak_ptr<int>(mLeben), quelle,
                                              danach = std::move(danach)](album::Ergebnis<std::string> ergebnis) {
            const std::string ziel = album::Melde(std::move(ergebnis));
            if (!leben.lock())
                return;
            mKopiert = false;
            if (ziel != quelle)
                Bildpfad = ziel;
            uebernimm();
            if (danach)
                danach();
        });
        return;
    }
    uebernimm();
    if (danach)
        danach();
}

void FrageHintergrund::uebernimm()
{
    auto& k = kern();
    // The background and the forwarding time for every page and the page template, in
    // one pass. The template lives in the album record, so the album counts as changed: otherwise
    // a current page that already got the values here would leave nothing to mark, and the
    // template's change would be lost at exit.
    const int32_t zeit = Zeit();
    if (chkAlleSeiten || chkAlleSeitenAnimation) {
        if (VorAllenSeiten)
            VorAllenSeiten();
        // Kept by value: the closed pages are changed after this dialog has gone.
        auto aendere = [bild = chkAlleSeiten, zeitAuch = chkAlleSeitenAnimation, pfad = Bildpfad,
                        farbe = Hintergrundfarbe, zeit](album::tSeite& seite) {
            if (bild) {
                seite.Hintergrundbild = pfad;
                seite.Hintergrundfarbe = farbe;
            }
            if (zeitAuch)
                seite.Navigation.Weiterschaltzeit() = zeit;
        };
        aendere(k.AlbumDaten.Seitenvorlage);
        k.AlbumDaten.Geaendert = album::kWahr;
        seitenfenster::AendereAlleSeiten(aendere);
    }

    // The current page.
    if (album::tSeite* seite = album::SeiteImSlot(mSlot)) {
        auto markiere = [&] {
            k.SeitenStatus[static_cast<size_t>(mSlot)].Geaendert = album::kWahr;
            k.AlbumDaten.Geaendert = album::kWahr;
        };
        if (Bildpfad != seite->Hintergrundbild || Hintergrundfarbe != seite->Hintergrundfarbe
            || lblHintergrundMusik != seite->Seitenklang || zeit != seite->Navigation.Weiterschaltzeit()) {
            seite->Navigation.Weiterschaltzeit() = zeit;
            seite->Hintergrundbild = Bildpfad;
            seite->Seitenklang = lblHintergrundMusik;
            seite->Hintergrundfarbe = Hintergrundfarbe;
            markiere();
            mSeiten.ZeichneHintergrund(mSlot);
        }
        if (txtBeschreibung != seite->Beschreibung || txtTitel != seite->Titel)
            markiere();
        seite->Beschreibung = txtBeschreibung;
        seite->Titel = txtTitel;
    }

    // The page sound is played in play mode, else stopped (a sound that cannot play
    // stays silent), and the dialog closes. Playing closes what plays first, which is the closing
    // step's stop; a sound that play mode starts here keeps playing.
    mGeschlossen = true;
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    mSeiten.SpieleSeitenklang(mSeiten.Spielmodus() && seite ? seite->Seitenklang : std::string());
}

}  // namespace hintergrund
