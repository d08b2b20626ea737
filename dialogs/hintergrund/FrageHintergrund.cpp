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

int32_t FrageHintergrund::Zeit() const
{
    return album::FeldGanzzahl(mZeit, kZeitregel).value_or(0);
}

void FrageHintergrund::SetzeZeit(const std::string& text)
{
    if (text == mZeit)
        return;
    mZeit = text;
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
    // A time stored beyond the field's bounds (a received page's) is shown within them.
    SetzeZeit(std::to_string(std::clamp<int64_t>(seite->Navigation.Weiterschaltzeit(), 0, kLaengsteZeit)));
}

void FrageHintergrund::txtWeiterschaltungZeit_Change()
{
    // Off follows a time the field takes; a half-typed text ("", "-") leaves it, and the field,
    // alone.
    const std::optional<int32_t> zeit = album::FeldGanzzahl(mZeit, kZeitregel);
    if (!zeit)
        return;
    if (const int32_t wert = *zeit; wert != 0) {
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
        SetzeZeit("0");
    } else {
        SetzeZeit(std::to_string(LetzteWeiterschaltung));
    }
}

void FrageHintergrund::schritt(int32_t delta)
{
    SetzeAus(false);
    SetzeZeit(std::to_string(std::clamp<int64_t>(static_cast<int64_t>(Zeit()) + delta, 0, kLaengsteZeit)));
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
