/*
 * Keeps the state of a five-step wizard that gathers pages, pictures, a design, a frame and a
 * folder, and then starts the building of an album from them. Form_Load resets it; the step
 * buttons go through Seiten, which prepares the page tree and the frame preview. Pages and
 * pictures collect in mUebergabe, where index 0 of both lists is a placeholder, while the chosen
 * design lives in the program options. Pictures and textures are read beside the window, and their
 * completions test mLeben before they touch a member. cmdFertig_Click checks the input, has a new
 * album begun and passes mUebergabe to StarteAlbumbau.
 */
#include "app/wizard/Assistent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "album/Dateischreiber.h"
#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Bildempfaenger.h"
#include "album/Dialoge.h"
#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Protokoll.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "platform/Baender.h"
#include "platform/Pfade.h"
#include "platform/Programmordner.h"
#include "platform/Textteile.h"

namespace assistent {

using album::kern;
using album::Text;

namespace fs = std::filesystem;

namespace {

// Writes to the log in test mode; the caller builds the text in either case.
void spur(const std::string& zeile)
{
    if (kern().Testmodus)
        album::SchreibeLog(zeile);
}

// A number is appended to this base: NeuerSeitenname makes "Page_W1", "Page_W2" and so on from it.
const char* seitenbasis() { return Text("WSeite", "Page_W"); }

// Whether the folder holds an album file already: building there would overwrite that album.
bool haeltAlbum(const std::string& ordner)
{
    // With an error_code the iterator does not throw. A folder that is missing or cannot be opened
    // ends the loop at once and counts as holding no album, which pruefeFertig needs for a folder
    // still to be made.
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        if (it->is_regular_file(fehler) && platform::Endung(it->path().filename().string()) == ".apr")
            return true;
    return false;
}

// The catalogue's preview pictures in name order; none when the folder cannot be read.
std::vector<std::string> listeDesigns(const std::string& ordner)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(fehler) && platform::Endung(name) == ".jpg")
            namen.push_back(name);
    }
    // A directory is listed in no particular order. Sorting fixes which design is the first and
    // what the forward and back buttons reach; the order is by bytes, so "B.jpg" comes before
    // "a.jpg".
    std::sort(namen.begin(), namen.end());
    return namen;
}

void fehler(const std::string& text)
{
    album::ZeigeMeldung(text, album::Stil::Stopp, Text("Fehler", "Error"));
}

}  // namespace

// Sets defaults for the two calls that begin and open albums. StarteAlbumbau and Geaendert get
// none here, so they are tested before they are called.
Assistent::Assistent()
    : AlbumNeu(seitenfenster::StarteNeuesAlbum),
      AlbumOeffnen([](const std::string& name, std::function<void(bool)> danach) {
          seitenfenster::StarteAlbumOeffnen(name, {}, std::move(danach));
      })
{
}

// Brings the wizard to a fresh first step. The page list must be filled before Seiten runs, and
// because the step is 1 there, neither the page tree nor the frame defaults are touched yet.
void Assistent::Form_Load()
{
    auto& optionen = kern().ProgrammOptionen;
    std::string probleme;
    mRahmen = Rahmenwerte{};
    mRahmenJa = false;
    mRahmenbildDa = false;
    mTexturDatei.clear();
    mTexturLiest = false;
    ++mTexturLesung;  // a texture still being read is not wanted any more
    ErzeugeMusterbild(mMusterbild);
    spur("frmWizzard - Form Load : Redim Seiten");
    mSchritt = 1;
    auto& seiten = mUebergabe.WizzardSeiten;
    // Entry 0 is the placeholder and entry 1 the first page, so page numbers equal indices. The
    // searches that start at begin() + 1 need the placeholder to be there.
    seiten.assign(2, tWizzardSeite{});
    seiten[1].Name = album::EindeutigerSeitenname(seitenbasis());
    Seiten();

    const std::string katalog = vorlagen::KatalogOrdner();
    spur("frmWizzard - Form Load : Prüfe Pfad:" + katalog);
    // An error in making the folder is kept in `probleme` and told at the end, so the rest of the
    // state is set up first.
    if (!album::Existfolder(katalog)) {
        std::error_code f;
        fs::create_directories(katalog, f);
        if (f)
            probleme = album::Fehlertext(f);
    }
    mDesigns = listeDesigns(katalog);
    // No place in the catalogue is chosen yet, even when the options still name a design from
    // before; setzeDesign leaves that design alone while the index is -1.
    mDesignIndex = -1;
    spur("frmWizzard - Form Load : Prüfe Pfad:" + optionen.AssistentVorlage);
    // A stored design that no longer exists gives way to the first of the catalogue, or to an
    // empty name when the catalogue has none.
    if (!album::Existiert(optionen.AssistentVorlage, true))
        optionen.AssistentVorlage = mDesigns.empty() ? std::string() : katalog + mDesigns.front();

    // The open album's folder, unless it holds an album already: the wizard makes a new one.
    const std::string& albumordner = kern().AlbumDaten.Albumpfad;
    std::string meinAlbum;
    if (!albumordner.empty() && album::Existfolder(albumordner) && !haeltAlbum(albumordner)) {
        mVerzeichnis = albumordner;
    } else {
        // Not in the program folder, which is hidden: where the user's pictures are.
        const std::string ablage = platform::Albumablage();
        // Takes the first free number: with MeinAlbum1 and MeinAlbum2 present it proposes
        // MeinAlbum3. The name is joined on without a separator, so the base has to end in one.
        // The folder is not made here.
        for (int i = 1;; ++i) {
            meinAlbum = (ablage.empty() ? kern().Programmpfad : ablage) + "MeinAlbum" + std::to_string(i);
            if (!album::Existiert(meinAlbum))
                break;
        }
        mVerzeichnis = meinAlbum;
    }
    spur("frmWizzard - Form Load : Ermitteltes verzeichnis:" + meinAlbum);
    if (!probleme.empty())
        fehler(Text("Fehler aufgetreten: ", "Error occurs: ") + probleme);
}

// Puts the current step into effect. The clamp lets the buttons count past the ends: forward from
// step 5 gives 6, which becomes 5 again. Of the returned values the first and third are true from
// step 2 on, the second up to step 4.
Schrittknoepfe Assistent::Seiten()
{
    mSchritt = std::clamp(mSchritt, 1, 5);
    Schrittknoepfe k{mSchritt > 1, mSchritt < 5, mSchritt > 1};
    // Every move to step 3, 4 or 5, backwards too, selects the first page and its first picture
    // again.
    if (mSchritt >= 3)
        zeigeSeitenbaum();
    if (mSchritt == 4)
        schritt4Vorgaben();
    return k;
}

Schrittknoepfe Assistent::cmdWeiter_Click()
{
    ++mSchritt;
    return Seiten();
}

Schrittknoepfe Assistent::cmdZurueck_Click()
{
    --mSchritt;
    return Seiten();
}

// Closes without a question while nothing was put together: no page has a picture, none is being
// checked, and the list holds just the placeholder and the first page (size 2).
bool Assistent::DarfSchliessen() const
{
    // Cancel closes the wizard; pages and pictures the user put together are not dropped unasked.
    const auto& seiten = mUebergabe.WizzardSeiten;
    // A picture list of size 1 holds its placeholder alone, so a page has pictures from size 2 on.
    const bool bilder = std::any_of(seiten.begin() + 1, seiten.end(), [](const tWizzardSeite& s) { return s.Bilder.size() > 1; });
    if (!bilder && !mPrueft && seiten.size() <= 2)
        return true;
    return album::ZeigeMeldung(Text("Den Assistenten schließen? Die Seiten und Bilder, die Sie gewählt haben, gehen dabei verloren.",
                                    "Close the wizard? The pages and pictures you have chosen will be lost."),
                               album::Stil::JaNein | album::Stil::Frage | album::Stil::ZweiterKnopf,
                               Text("Assistent schließen", "Close the wizard")) == album::Antwort::Ja;
}

// The option is set at once, not at the finish, so it also holds when the wizard is cancelled.
void Assistent::chkDiesesFensterNichtMehr_Click(bool an)
{
    mNichtMehr = an;
    kern().ProgrammOptionen.AssistentNichtZeigen = an ? album::kWahr : album::kFalsch;
}

void Assistent::lblDiesesFensterNichtMehr_Click()
{
    chkDiesesFensterNichtMehr_Click(!mNichtMehr);
}

// Does nothing when the last album is gone. The name is copied first, so it stays the same even if
// opening an album changes the option.
void Assistent::Command2_Click()
{
    const std::string letztes = kern().ProgrammOptionen.LetztesAlbum;
    if (album::Existiert(letztes))
        AlbumOeffnen(letztes, [](bool) {});
}

// ---- design ------------------------------------------------------------------------------------

void Assistent::setzeDesign()
{
    // An index outside the catalogue changes nothing, so a stored design survives a click on
    // "back" before any design was chosen.
    if (mDesignIndex >= 0 && mDesignIndex < static_cast<int>(mDesigns.size()))
        kern().ProgrammOptionen.AssistentVorlage = vorlagen::KatalogOrdner() + mDesigns[static_cast<size_t>(mDesignIndex)];
}

void Assistent::cmdAlbumVor_Click()
{
    const int anzahl = static_cast<int>(mDesigns.size());
    if (anzahl == 0)
        return;
    // An unset index counts as the first design: from -1 the step goes to max(-1, 0) + 1 = 1, the
    // second one. At the end it stays on the last, and with a single design min(1, 0) gives 0.
    mDesignIndex = std::min(std::max(mDesignIndex, 0) + 1, anzahl - 1);
    setzeDesign();
}

void Assistent::cmdAlbumZurueck_Click()
{
    if (mDesignIndex >= 1)
        --mDesignIndex;
    setzeDesign();
}

std::string Assistent::Designtitel() const
{
    std::string name = platform::TeilePfad(kern().ProgrammOptionen.AssistentVorlage).datei;
    // Cuts the four characters of ".jpg", so "Blau.jpg" shows as "Blau". A shorter name, or no
    // design, leaves the heading alone.
    name = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    return Text("Wählen Sie ein Design: ", "Choose a Design: ") + name;
}

// ---- pages and pictures ------------------------------------------------------------------------

void Assistent::zeigeSeitenbaum()
{
    // Node 2 is the first page.
    TreeView1_Click(2);
}

// Node 1 is the root and node n the page n - 1; the root selects page 1 as well. With three pages
// node 4 gives page 3, and higher nodes stay at 3. The inner max keeps the upper bound from
// falling below the lower one, which std::clamp does not allow.
void Assistent::TreeView1_Click(int knoten)
{
    const int seiten = static_cast<int>(mUebergabe.WizzardSeiten.size()) - 1;
    mSeite = std::clamp(knoten <= 1 ? 1 : knoten - 1, 1, std::max(1, seiten));
    // Bildnamen reads mSeite, so the page has to be set first. 0 means that no picture is
    // selected.
    mBild = Bildnamen().empty() ? 0 : 1;
}

void Assistent::ListView1_Click(int bild)
{
    const int anzahl = static_cast<int>(Bildnamen().size());
    if (bild >= 1 && bild <= anzahl)
        mBild = bild;
}

// Wizard pages are not in the album record before they are built, so both places are searched.
// With "Page_W1" in the wizard and "Page_W2" in the album the result is "Page_W3".
std::string Assistent::NeuerSeitenname(const std::string& basis) const
{
    const auto& seiten = mUebergabe.WizzardSeiten;
    for (int n = 1;; ++n) {
        const std::string name = basis + std::to_string(n);
        const bool beimAssistenten =
            std::any_of(seiten.begin() + 1, seiten.end(), [&](const tWizzardSeite& s) { return s.Name == name; });
        if (!beimAssistenten && !album::SeitennameVergeben(kern().AlbumDaten, name))
            return name;
    }
}

// The new page becomes the active one, so pictures added next go to it.
void Assistent::cmdSeiteHinzufuegen_Click()
{
    auto& seiten = mUebergabe.WizzardSeiten;
    tWizzardSeite neu;
    neu.Name = NeuerSeitenname(seitenbasis());
    seiten.push_back(std::move(neu));
    mSeite = static_cast<int>(seiten.size()) - 1;
    mBild = 0;
}

void Assistent::cmdBildHinzufuegen_Click()
{
    // One check runs at a time; until it ends, pruefeFertig refuses to finish too.
    if (mPrueft)
        return;
    album::Bildwahl antwort = album::DialogMedienOeffnen();
    if (antwort.Leer())
        return;
    // Which of the files are pictures the program reads (`imaging::IstGanzesBild`), read whole on
    // several threads beside the window; the page they go to is the one active now.
    mPrueft = true;
    const auto seite = static_cast<size_t>(mSeite);
    auto pfade = std::make_shared<const std::vector<std::string>>(std::move(antwort.dateien));
    // One char per file, not vector<bool>: several threads write neighbouring entries at once, and
    // packed bits would share memory. The worker and the completion share the vector, so it
    // outlives this method.
    auto lesbar = std::make_shared<std::vector<char>>(pfade->size(), 0);
    album::Nebenher(
        Text("Die Bilder werden gelesen ...", "Reading the pictures ..."),
        [pfade, lesbar](album::Fortgang& fortgang) {
            // A band of one picture each, [i, i + 1), so that the files are handed out singly.
            std::vector<platform::Band> einzeln;
            for (size_t i = 0; i < pfade->size(); ++i)
                einzeln.push_back({static_cast<int32_t>(i), static_cast<int32_t>(i + 1)});
            fortgang.gesamt = pfade->size();
            platform::Verteile(einzeln, [&](const platform::Band& b) {
                const auto i = static_cast<size_t>(b.von);
                // After a stop the remaining files are skipped but still counted. Their entries
                // stay 0, which does no harm because a stopped run adds nothing.
                if (!fortgang.Angehalten())
                    (*lesbar)[i] = imaging::IstGanzesBild((*pfade)[i]) ? 1 : 0;
                ++fortgang.getan;
            });
        },
        [this, leben = std::weak_ptr<int>(mLeben), seite, pfade, lesbar](const album::Ausgang& ausgang) {
            // The wizard may be gone by now; nothing of `this` may be used before this test.
            if (!leben.lock())
                return;
            // Cleared after a stop as well, or adding pictures and finishing would stay blocked.
            mPrueft = false;
            // Stopped: nothing is added.
            if (ausgang.vollendet && seite < mUebergabe.WizzardSeiten.size())
                nimmBilder(seite, *pfade, *lesbar);
            // Told even when nothing was added, since the check itself has ended.
            if (Geaendert)
                Geaendert();
        });
}

// Appends the readable files in the order they were chosen, whatever order the threads judged them
// in, and names the others in a single message.
void Assistent::nimmBilder(size_t seite, const std::vector<std::string>& pfade, const std::vector<char>& lesbar)
{
    auto& bilder = mUebergabe.WizzardSeiten[seite].Bilder;
    std::string unlesbar;
    for (size_t i = 0; i < pfade.size(); ++i) {
        if (!lesbar[i]) {
            unlesbar += "\r" + pfade[i];
            continue;
        }
        album::tBildElement bild;
        bild.Bilddatei = pfade[i];
        bilder.push_back(std::move(bild));
    }
    // The user may have gone to another page meanwhile; its selection then stays as it is.
    if (seite == static_cast<size_t>(mSeite))
        mBild = bilder.size() > 1 ? 1 : 0;
    if (!unlesbar.empty())
        album::ZeigeMeldung(Text("Diese Dateien können nicht gelesen werden und wurden nicht hinzugefügt:",
                                 "These files cannot be read and were not added:")
                                + unlesbar,
                            album::Stil::Ausrufezeichen, Text("Hinweis", "Information"));
}

void Assistent::cmdBildLoeschen_Click()
{
    auto& bilder = mUebergabe.WizzardSeiten[static_cast<size_t>(mSeite)].Bilder;
    // Index 0 is the placeholder and must not be erased, and a selection of 0 has nothing to
    // delete.
    if (mBild < 1 || static_cast<size_t>(mBild) >= bilder.size())
        return;
    // With three pictures and the third selected, the list shrinks from 4 to 3 entries and the
    // selection becomes min(3, 2) = 2. Deleting the sole picture gives 0, no selection.
    bilder.erase(bilder.begin() + mBild);
    // The selection stays in its place, on the picture that followed (the last one when the
    // deleted one was last), as a file manager keeps it.
    mBild = std::min(mBild, static_cast<int>(bilder.size()) - 1);
}

// The placeholder is left out, so the first name returned belongs to picture 1: mBild is one
// higher than the position in this list.
std::vector<std::string> Assistent::Bildnamen() const
{
    std::vector<std::string> namen;
    const auto& seiten = mUebergabe.WizzardSeiten;
    if (mSeite < 1 || static_cast<size_t>(mSeite) >= seiten.size())
        return namen;
    const auto& bilder = seiten[static_cast<size_t>(mSeite)].Bilder;
    for (size_t k = 1; k < bilder.size(); ++k)
        namen.push_back(platform::TeilePfad(bilder[k].Bilddatei).datei);
    return namen;
}

std::string Assistent::Vorschaudatei() const
{
    const auto& seiten = mUebergabe.WizzardSeiten;
    if (mBild < 1 || mSeite < 1 || static_cast<size_t>(mSeite) >= seiten.size())
        return {};
    const auto& bilder = seiten[static_cast<size_t>(mSeite)].Bilder;
    return static_cast<size_t>(mBild) < bilder.size() ? bilder[static_cast<size_t>(mBild)].Bilddatei : std::string();
}

// ---- frames ------------------------------------------------------------------------------------

void Assistent::schritt4Vorgaben()
{
    // A colour of -1 stands for a frame without defaults yet. They are taken from the design's
    // template here, and later visits to this step keep what the user has set since.
    if (mRahmen.farbe == -1) {
        // A template that is missing or cannot be read gives black and no texture.
        mRahmen.farbe = 0;
        mRahmen.textur.clear();
        const std::string datei = vorlagen::VorlagendateiZu(kern().ProgrammOptionen.AssistentVorlage);
        if (album::Existiert(datei, true)) {
            if (auto gelesen = album::LeseAlbumDatei(datei)) {
                mRahmen.farbe = gelesen.wert->Seitenvorlage.Hintergrundfarbe;
                std::string textur = vorlagen::Bilddatei(gelesen.wert->Seitenvorlage.Hintergrundbild);
                if (!textur.empty() && !album::Existiert(textur, true))
                    (void)album::korrigierePfad(textur);  // the shipped designs name their backgrounds bare
                mRahmen.textur = textur;
            }
        }
    }
    zeichneRahmen();
}

void Assistent::zeichneRahmen()
{
    // The texture file is read once per choice, beside the window, not at every slider step;
    // until it is in the frame shows without it.
    if (mRahmen.textur != mTexturDatei) {
        // Remembered before the read starts: liesTextur takes its path from here, and the next
        // slider step finds both names equal and starts no second read.
        mTexturDatei = mRahmen.textur;
        mTextur.ClearUp();
        mTexturLiest = !mTexturDatei.empty();
        if (mTexturLiest)
            liesTextur();
        else
            ++mTexturLesung;  // a read under way is not wanted any more
    }
    if (ZeichneRahmen(mMusterbild, mRahmen, mTextur, mRahmenbild))
        mRahmenbildDa = true;
}

// Each read takes a number, and its completion counts only while that number is the latest. If
// read 4 is still running when another texture starts read 5, the completion of 4 returns without
// a trace and 5 draws the frame.
void Assistent::liesTextur()
{
    struct Gelesen {
        platform::PicturePtr bild;
        std::vector<platform::Ladehinweis> hinweise;
    };
    // Shared by the worker, which fills in the picture and the hints, and the completion, which
    // shows them; the reference to `hinweise` stays valid because the worker holds this pointer.
    auto gelesen = std::make_shared<Gelesen>();
    const platform::Ladeumgebung umgebung = album::Ladeumgebung();
    const uint64_t nummer = ++mTexturLesung;
    album::Nebenher(
        album::BildWirdGelesen(),
        [gelesen, umgebung, datei = mTexturDatei](album::Fortgang&) {
            gelesen->bild = imaging::LadeBildDatei(datei, platform::MitAbgelegtenHinweisen(umgebung, gelesen->hinweise)).bild;
        },
        [this, leben = std::weak_ptr<int>(mLeben), gelesen, umgebung, nummer](const album::Ausgang& ausgang) {
            // A texture chosen meanwhile (the same file again too) takes its own read.
            if (!leben.lock() || nummer != mTexturLesung || !mTexturLiest)
                return;
            mTexturLiest = false;
            platform::ZeigeLadehinweise(umgebung, gelesen->hinweise);
            // A read that was stopped leaves the texture empty, and the frame is drawn without
            // one.
            if (ausgang.vollendet)
                mTextur.CreateFromPicture(gelesen->bild);
            if (ZeichneRahmen(mMusterbild, mRahmen, mTextur, mRahmenbild))
                mRahmenbildDa = true;
            // The click that chose the texture returned long before, so the window has to be told
            // that the preview changed.
            if (Geaendert)
                Geaendert();
        });
}

// The switch goes into RahmenText alone; the preview does not depend on it and is not drawn again.
void Assistent::optBilderRahmen_Click(bool ja)
{
    mRahmenJa = ja;
}

// Values outside 0 to 100 are pulled to the nearest end, so 130 becomes 100; shadow and light
// follow the same rule.
void Assistent::sldRahmenDicke_Change(int32_t wert)
{
    mRahmen.breite = std::clamp(wert, 0, 100);
    zeichneRahmen();
}

void Assistent::sldRahmenSchatten_Change(int32_t wert)
{
    mRahmen.schatten = std::clamp(wert, 0, 100);
    zeichneRahmen();
}

void Assistent::sldRahmenLicht_Change(int32_t wert)
{
    mRahmen.licht = std::clamp(wert, 0, 100);
    zeichneRahmen();
}

void Assistent::CmdColor_Click()
{
    // A cancelled colour dialog changes nothing: no black, and the chosen texture stays.
    if (const auto farbe = album::dialogdienst().Farbe(mRahmen.farbe)) {
        mRahmen.farbe = *farbe;
        // A chosen colour replaces the texture: the emptied name differs from mTexturDatei, so
        // zeichneRahmen drops the loaded texture and disowns a read under way.
        mRahmen.textur.clear();
    }
    zeichneRahmen();
}

void Assistent::cmdSuchenRahmentextur_Click()
{
    // Several files chosen at once: the first one is the texture. A file chosen again is read
    // again: it may have changed since.
    const std::string textur = album::DialogMedienOeffnen().ErsteDatei();
    if (!textur.empty()) {
        mRahmen.textur = textur;
        // Forgetting the name makes zeichneRahmen see a difference even when the same path was
        // chosen again. After a cancelled dialog both names stay, and nothing is read.
        mTexturDatei.clear();
    }
    zeichneRahmen();
}

std::string Assistent::RahmenText() const
{
    // The order is width, light, shadow, colour, texture, switch: 10, 20, 30, 0, no texture and
    // frames on give "10", "20", "30", "0", "" and "1". The building sets the resulting text on
    // every page that gets pictures.
    return album::SchreibeRahmentag({std::to_string(mRahmen.breite), std::to_string(mRahmen.licht),
                                     std::to_string(mRahmen.schatten), std::to_string(mRahmen.farbe), mRahmen.textur,
                                     mRahmenJa ? "1" : "0"});
}

// ---- finish ------------------------------------------------------------------------------------

std::optional<std::string> Assistent::pruefeFertig()
{
    // Pictures still judged would be missing from the album.
    if (mPrueft)
        return std::nullopt;
    std::string ordner = mVerzeichnis;
    if (ordner.empty()) {
        fehler(Text("Bitte wählen Sie ein Verzeichnis für das Album.", "Please choose a directory for the album."));
        return std::nullopt;
    }
    // The slash lets file names be joined on directly, and it makes parent_path below yield the
    // folder itself: "/a/b/" becomes "/a/b", which is then tested first.
    if (ordner.back() != '/')
        ordner += '/';
    // A missing folder is made by the building, under its journal, so that a program killed before
    // it began leaves no folder behind; here the nearest folder that exists must take it.
    fs::path vorhanden = fs::path(ordner).parent_path();
    std::error_code f;
    // Climbs to the nearest entry that exists: for "/a/b/c/" with only "/a" present it ends at
    // "/a", at the latest at the root. symlink_status does not follow links, so a link that leads
    // nowhere stops the climb and is not passed over.
    while (vorhanden.has_relative_path() && !fs::exists(fs::symlink_status(vorhanden, f)))
        vorhanden = vorhanden.parent_path();
    // Making an entry in a folder takes both the right to write and the right to search it.
    if (!album::Existfolder(vorhanden.string()) || ::access(vorhanden.c_str(), W_OK | X_OK) != 0) {
        fehler(Text("In das Verzeichnis kann nicht geschrieben werden:", "The directory cannot be written:") +
               std::string("\r") + ordner);
        return std::nullopt;
    }
    if (haeltAlbum(ordner)) {
        fehler(Text("In diesem Verzeichnis liegt bereits ein Album. Bitte wählen Sie ein anderes Verzeichnis:",
                    "This directory already holds an album. Please choose another directory:") +
               std::string("\r") + ordner);
        return std::nullopt;
    }
    const auto& seiten = mUebergabe.WizzardSeiten;
    // Asked last, so nobody confirms an empty album whose folder is then refused.
    const bool bilder = std::any_of(seiten.begin() + 1, seiten.end(), [](const tWizzardSeite& s) { return s.Bilder.size() > 1; });
    if (!bilder && album::ZeigeMeldung(Text("Sie haben noch keine Bilder ausgewählt. Soll das Album trotzdem erstellt werden?",
                                            "You have not chosen any pictures yet. Create the album anyway?"),
                                       album::Stil::JaNein | album::Stil::Frage, Text("Keine Bilder", "No pictures")) != album::Antwort::Ja)
        return std::nullopt;

    return ordner;
}

// `danach` gets true once the building was set going, not when the album is finished; a failed
// check or a declined new album gives false.
void Assistent::cmdFertig_Click(std::function<void(bool gestartet)> danach)
{
    // Checked before AlbumNeu, so that a refusal leaves the open album as it was.
    const std::optional<std::string> ordner = pruefeFertig();
    if (!ordner) {
        danach(false);
        return;
    }
    // A new album, so the building never merges into the open one; its empty first page goes.
    AlbumNeu([this, ordner = *ordner, danach = std::move(danach)](bool neu) {
        if (!neu) {
            danach(false);
            return;
        }
        beginneAlbum(ordner);
        danach(true);
    });
}

void Assistent::beginneAlbum(const std::string& ordner)
{
    auto& k = kern();
    // The first page goes only if it is the sole one of an album without a file name, still has
    // its default name and is unchanged; any other page stays.
    if (k.AlbumDaten.Seitenanzahl == 1 && k.AlbumDaten.Albumdatei.empty()) {
        const auto& eintrag = k.AlbumDaten.Seitenliste[1];
        const int16_t slot = eintrag.Slot;
        if ((eintrag.Seitenname == "Seite1" || eintrag.Seitenname == "Page1") && slot >= 1 &&
            static_cast<size_t>(slot) < k.SeitenStatus.size() && k.SeitenStatus[static_cast<size_t>(slot)].Geaendert == 0) {
            (void)seitenfenster::NimmSeiteAusListe(slot);
            // Without a window there is nothing to close, so the slot is given back directly.
            if (auto fenster = album::FensterHolen(slot))
                fenster->Schliesse(true);
            else
                album::GibSlotFrei(slot);
        }
    }
    // The folder and the frame text must be in place before StarteAlbumbau: the building takes the
    // folder from the album record and the frame from mUebergabe.
    k.AlbumDaten.Albumpfad = ordner;
    mUebergabe.WizzardRahmen = RahmenText();
    spur("frmWizzard - Fertig : " + ordner);
    if (StarteAlbumbau)
        StarteAlbumbau(mUebergabe);
}

}  // namespace assistent
