#include "dialogs/navigation/FrageNavigat.h"

#include <utility>
#include <vector>

#include "album/Albumkopie.h"
#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "imaging/Bildladen.h"
#include "pages/seitenfenster/Alleseiten.h"
#include "platform/Fensterpost.h"
#include "platform/Textteile.h"

namespace navigation {

using album::kern;

namespace {

constexpr std::array<const char*, 3> kStandardbilder{"ButtonZurück.jpg", "ButtonInhalt.jpg", "ButtonVor.jpg"};

std::string& bildFeld(album::tNavigation& nav, int i)
{
    return i == kZurueck ? nav.BildZurueck : i == kInhalt ? nav.BildInhalt : nav.BildVor;
}

// The pictures set aside while "no buttons" is ticked, in the program options.
std::string& gemerkt(int i)
{
    auto& o = kern().ProgrammOptionen;
    return i == kZurueck ? o.NaviBildZurueck : i == kInhalt ? o.NaviBildInhalt : o.NaviBildVor;
}

// Only the three pictures go into another record: the rest of the navigation record holds that
// page's own frame and forwarding time.
void setzeBilder(album::tNavigation& nav, const std::array<std::string, 3>& bild)
{
    for (int i = 0; i < 3; ++i)
        bildFeld(nav, i) = bild[static_cast<size_t>(i)];
}

}  // namespace

FrageNavigat::FrageNavigat(int16_t slot, int32_t rahmenBreite, int32_t rahmenHoehe)
    : mSlot(slot), mRahmenBreite(rahmenBreite), mRahmenHoehe(rahmenHoehe)
{
}

void FrageNavigat::SetzeKeineButton(bool an)
{
    if (an == mKeine)
        return;
    mKeine = an;
    chkKeineButton_Click();
}

void FrageNavigat::Form_Load()
{
    const auto& k = kern();
    chkKopieren = k.ProgrammOptionen.NavigationKopieren != 0;
    chkKopierenAktiv = album::HatAlbumordner();
    if (album::tSeite* seite = album::SeiteImSlot(mSlot))
        for (int i = 0; i < 3; ++i)
            Bild[static_cast<size_t>(i)] = bildFeld(seite->Navigation, i);
    for (size_t i = 0; i < 3; ++i)
        if (!album::Existiert(Bild[i], true))
            Bild[i] = k.Programmpfad + kStandardbilder[i];
    for (auto& pfad : Bild)
        if (!album::Existiert(pfad, true))
            pfad.clear();
    ZeigeButtonBilder();
}

void FrageNavigat::ZeigeButtonBilder()
{
    keineWennLeer();
    zeigeButtonBilder({true, true, true});
}

bool FrageNavigat::Liest() const
{
    return mLesung[0] != 0 || mLesung[1] != 0 || mLesung[2] != 0;
}

void FrageNavigat::keineWennLeer()
{
    if (Bild[0].empty() && Bild[1].empty() && Bild[2].empty() && !mKeine)
        SetzeKeineButton(true);
}

void FrageNavigat::zeigeButtonBilder(const std::array<bool, 3>& welche)
{
    // One read for the buttons asked; a button asked again meanwhile takes only its newer read.
    struct Gelesen {
        std::array<std::string, 3> pfad;
        std::array<platform::PicturePtr, 3> bild;
        std::vector<platform::Ladehinweis> hinweise;
    };
    auto gelesen = std::make_shared<Gelesen>();
    const uint64_t nummer = ++mLetzteLesung;
    bool zuLesen = false;
    for (size_t i = 0; i < 3; ++i) {
        if (!welche[i])
            continue;
        // A button without a picture shows none, rather than the one it had before.
        Vorschau[i].reset();
        mLesung[i] = Bild[i].empty() ? 0 : nummer;
        gelesen->pfad[i] = Bild[i];
        zuLesen = zuLesen || !Bild[i].empty();
    }
    if (!zuLesen)
        return;
    const platform::Ladeumgebung umgebung = album::Ladeumgebung();
    // Started from the dialog's own event loop: a dialog being loaded is on the screen by then, so
    // the job's window belongs to it and stays reachable over it.
    platform::PosteAnFenster([this, leben = std::weak_ptr<int>(mLeben), nummer, gelesen, umgebung] {
        if (!leben.lock())
            return;
        album::Nebenher(
            album::BildWirdGelesen(),
            [gelesen, umgebung](album::Fortgang& fortgang) {
                const platform::Ladeumgebung lesen = platform::MitAbgelegtenHinweisen(umgebung, gelesen->hinweise);
                for (size_t i = 0; i < 3; ++i)
                    if (!gelesen->pfad[i].empty() && !fortgang.Angehalten())
                        gelesen->bild[i] = imaging::LadeBildDatei(gelesen->pfad[i], lesen).bild;
            },
            [this, leben, nummer, gelesen, umgebung](const album::Ausgang& ausgang) {
                if (!leben.lock())
                    return;
                platform::ZeigeLadehinweise(umgebung, gelesen->hinweise);
                for (size_t i = 0; i < 3; ++i) {
                    if (mLesung[i] != nummer)
                        continue;
                    mLesung[i] = 0;
                    // A read the user stopped leaves the preview empty, without a message.
                    if (!ausgang.vollendet)
                        continue;
                    platform::PicturePtr& bild = gelesen->bild[i];
                    if (!bild || bild->Breite() <= 0 || bild->Hoehe() <= 0) {
                        album::ZeigeMeldung(album::Text("Das Bild zum Button: ", "The picture of the button: ") + gelesen->pfad[i]
                                                + album::Text(" konnte nicht geladen werden!", " could not be loaded!"),
                                            album::Stil::Stopp, album::Text("Fehler", "error"));
                        continue;
                    }
                    VorschauPlatz[i] = PasseButtonEin(mRahmenBreite, mRahmenHoehe, bild->Breite(), bild->Hoehe());
                    Vorschau[i] = std::move(bild);
                }
                if (Geaendert)
                    Geaendert();
            });
    });
}

void FrageNavigat::nimmBilder(const std::array<std::string, 3>& pfade)
{
    std::array<bool, 3> geaendert{};
    for (size_t i = 0; i < 3; ++i) {
        geaendert[i] = pfade[i] != Bild[i];
        Bild[i] = pfade[i];
    }
    zeigeButtonBilder(geaendert);
}

void FrageNavigat::chkKeineButton_Click()
{
    if (mKeine) {
        chkFuerAlleAktiv = false;
        chkKopierenAktiv = false;
        for (int i = 0; i < 3; ++i)
            gemerkt(i) = Bild[static_cast<size_t>(i)];
        nimmBilder({});
    } else {
        chkFuerAlleAktiv = true;
        // An album that was never saved has no folder to copy into.
        chkKopierenAktiv = album::HatAlbumordner();
        nimmBilder({gemerkt(0), gemerkt(1), gemerkt(2)});
        keineWennLeer();
    }
}

void FrageNavigat::Command1_Click(int i)
{
    if (i < 0 || i > 2)
        return;
    auto& optionen = kern().ProgrammOptionen;
    optionen.Startdatei = platform::TeilePfad(Bild[static_cast<size_t>(i)]).ordner;
    // The picture chooser may hand back several files; the first counts.
    const std::string wahl = album::DialogMedienOeffnen().ErsteDatei();
    if (wahl.empty())
        return;
    Bild[static_cast<size_t>(i)] = wahl;
    std::array<bool, 3> welche{};
    welche[static_cast<size_t>(i)] = true;
    zeigeButtonBilder(welche);
}

void FrageNavigat::OK_Click(std::function<void()> danach)
{
    if (mKopiert)
        return;
    kern().ProgrammOptionen.NavigationKopieren = chkKopieren ? album::kWahr : album::kFalsch;
    if (chkKopieren && chkKopierenAktiv) {
        mKopiert = true;
        kopiere(0, std::move(danach));
        return;
    }
    uebernimm();
    if (danach)
        danach();
}

void FrageNavigat::kopiere(size_t naechster, std::function<void()> danach)
{
    // Contents, next, previous: two pictures of one name share the first one's copy only when
    // they are the same file (see KopiereInsAlbumordner).
    static constexpr std::array<int, 3> kReihe{kInhalt, kVor, kZurueck};
    if (naechster == kReihe.size()) {
        mKopiert = false;
        uebernimm();
        if (danach)
            danach();
        return;
    }
    const auto i = static_cast<size_t>(kReihe[naechster]);
    album::KopiereInsAlbumordner(Bild[i], [this, leben = std::weak_ptr<int>(mLeben), i, naechster,
                                           danach = std::move(danach)](album::Ergebnis<std::string> ergebnis) mutable {
        std::string pfad = album::Melde(std::move(ergebnis));
        if (!leben.lock())
            return;
        Bild[i] = std::move(pfad);
        kopiere(naechster + 1, std::move(danach));
    });
}

void FrageNavigat::uebernimm()
{
    auto& k = kern();
    if (chkFuerAlle && chkFuerAlleAktiv) {
        // The templates live in the album record, so the album counts as changed. Every open page,
        // this one too, is redrawn by the change of all pages.
        setzeBilder(k.AlbumDaten.Seitenvorlage.Navigation, Bild);
        setzeBilder(k.AlbumDaten.Umschlagvorlage.Navigation, Bild);
        k.AlbumDaten.Geaendert = album::kWahr;
        seitenfenster::AendereAlleSeiten([bild = Bild](album::tSeite& seite) { setzeBilder(seite.Navigation, bild); });
    } else if (album::tSeite* seite = album::SeiteImSlot(mSlot)) {
        setzeBilder(seite->Navigation, Bild);
        k.SeitenStatus[static_cast<size_t>(mSlot)].Geaendert = album::kWahr;
        if (static_cast<size_t>(mSlot) < k.SeitenFenster.size())
            if (const auto& fenster = k.SeitenFenster[static_cast<size_t>(mSlot)])
                fenster->NeuZeichnen();
    }
}

}  // namespace navigation
