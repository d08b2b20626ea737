#include "dialogs/hintergrund/FrageHintergrund.h"

#include <algorithm>

#include "album/Albumkopie.h"
#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Textteile.h"

namespace hintergrund {

using album::kern;

FrageHintergrund::FrageHintergrund(IHintergrundseite& seiten, int16_t slot) : mSeiten(seiten), mSlot(slot) {}

void FrageHintergrund::SetzeZeit(int32_t zeit)
{
    if (zeit == mZeit)
        return;
    mZeit = zeit;
    txtWeiterschaltungZeit_Change();
}

void FrageHintergrund::SetzeAus(bool aus)
{
    if (aus == mAus)
        return;
    mAus = aus;
    chkAutotimeAus_Click();
}

void FrageHintergrund::Form_Load()
{
    mSeiten.SpielmodusAus();
    const auto& k = kern();
    chkKopieren = k.ProgrammOptionen.HintergrundKopieren != 0;
    chkKopierenAktiv = album::HatAlbumordner();
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    if (!seite)
        return;
    Bildpfad = seite->Hintergrundbild;
    Hintergrundfarbe = seite->Hintergrundfarbe;
    lblHintergrundMusik = seite->Seitenklang;
    // A picture that moved is shown from where it was found, and OK stores that place.
    if (!Bildpfad.empty()) {
        const std::string gespeichert = mSeiten.HintergrundPfad(Bildpfad);
        std::string gefunden = gespeichert;
        VorschauMitBild = album::SucheDatei(gefunden);
        if (VorschauMitBild && gefunden != gespeichert)
            Bildpfad = gefunden;
    }
    txtBeschreibung_Change(seite->Beschreibung);
    txtTitel_Change(seite->Titel);
    // A time stored beyond the field's bounds (a received page's, below 0 turning back) is shown
    // and kept as it is: the dialog's cleaning would have made it 0 or 100000 at OK without a word.
    mZeit = seite->Navigation.Weiterschaltzeit();
    txtWeiterschaltungZeit_Change();
}

void FrageHintergrund::txtWeiterschaltungZeit_Change()
{
    if (const int32_t wert = mZeit; wert != 0) {
        LetzteWeiterschaltung = wert;
        SetzeAus(false);
    } else {
        SetzeAus(true);
    }
}

void FrageHintergrund::chkAutotimeAus_Click()
{
    if (mAus) {
        LetzteWeiterschaltung = Zeit();
        SetzeZeit(0);
    } else {
        SetzeZeit(LetzteWeiterschaltung);
    }
}

void FrageHintergrund::schritt(int32_t delta)
{
    SetzeAus(false);
    SetzeZeit(static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(Zeit()) + delta, 0, kLaengsteZeit)));
}

void FrageHintergrund::txtTitel_Change(const std::string& text)
{
    txtTitel = text;
    OKAktiv = true;
}

void FrageHintergrund::txtBeschreibung_Change(const std::string& text)
{
    txtBeschreibung = text;
    OKAktiv = true;
}

void FrageHintergrund::CmdSuchen_Click()
{
    auto& optionen = kern().ProgrammOptionen;
    const std::string startdatei = optionen.Startdatei;
    const album::tSeite* seite = album::SeiteImSlot(mSlot);
    optionen.Startdatei = seite ? platform::TeilePfad(mSeiten.HintergrundPfad(seite->Hintergrundbild)).ordner : "";
    // The picture chooser may hand back several files; the first counts.
    const std::string wahl = album::DialogMedienOeffnen().ErsteDatei();
    optionen.Startdatei = startdatei;
    if (wahl.empty())
        return;
    Bildpfad = wahl;
    VorschauMitBild = true;
    OKAktiv = true;
}

void FrageHintergrund::CmdColor_Click()
{
    const auto farbe = album::dialogdienst().Farbe(Hintergrundfarbe);
    if (!farbe)
        return;
    Hintergrundfarbe = *farbe;
    Bildpfad.clear();
    VorschauMitBild = false;
    OKAktiv = true;
}

void FrageHintergrund::cmdSuchMusik_Click()
{
    const std::string wahl = album::DialogMusikOeffnen(album::Startordner("musik"), 2);
    // A choice closed without a file keeps the page's sound: emptied, OK would remove it unasked
    // ("Löschen" removes it).
    if (wahl.empty())
        return;
    album::MerkeOrdner("musik", wahl);
    lblHintergrundMusik = wahl;
    OKAktiv = true;
}

void FrageHintergrund::cmdTest_Click()
{
    mSeiten.SpieleSeitenklang(lblHintergrundMusik);
}

void FrageHintergrund::cmdLoeschen_Click()
{
    lblHintergrundMusik.clear();
}

void FrageHintergrund::Abbrechen_Click()
{
    Form_Unload();
}

void FrageHintergrund::Form_Unload()
{
    if (mGeschlossen)
        return;
    mGeschlossen = true;
    mSeiten.SpieleSeitenklang("");
}

}  // namespace hintergrund
