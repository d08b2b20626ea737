/*
 * Runs the photo design assistant's state: page turning, the design tree, the previews, the
 * adjustment list and the batch run. Handlers change public fields on the window's thread, while
 * picture reads, the list test and the batch run work in jobs on data of their own and bring
 * results back in a continuation. Each continuation checks a weak pointer to `mLeben` before it
 * touches the model, so work that outlives the window changes nothing. `Form_Load` has to run
 * first, because it fills the tree and the selection that the design handlers rely on. The batch
 * goes from `cmdFertig_Click` to `stapelteil`, which starts itself again with a later picture
 * index after a full-disk question.
 */
#include "tools/editor/Bildbearbeitung.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <set>
#include <utility>

#include "album/Bildgrenze.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"
#include "platform/Sprachwort.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"
#include "platform/Fensterpost.h"
#include "tools/editor/Anpassung.h"

namespace editor {

namespace {

// The key is what the code compares: `zeile`, the table in `fuegeAusgewaehltesHinzu` and the
// general panel all work with it, while the two texts are only shown. A key changed here but not
// in that table would send its entry to the general panel. "SchwarzWeiss" and "Schwarz/Weiss" are
// two different designs.
struct Knotenzeile {
    const char* schluessel;
    const char* deutsch;
    const char* englisch;
    const char* panel;  // nullptr: a group; "": the general panel
};

// The design tree in the order of adding; every child hangs below the group above it. The frame
// and the three metallic designs, which the panels and the list know, have nodes of their own at
// the end of the effects.
constexpr Knotenzeile kBaum[] = {
    {"Umformen", "Umformen", "Rezise", nullptr},
    {"Größe", "Größe", "Size", "frmGröße"},
    {"Spiegeln", "Spiegeln", "Flip", "frmSpiegeln"},
    {"Drehen", "Drehen", "Rotate", "frmDrehen"},
    {"Foto", "Foto", "Foto", nullptr},
    {"Helligkeit", "Helligkeit", "Brightness", "frmHelligkeit"},
    {"Kontrast", "Kontrast", "Kontrast", "frmKontrast"},
    {"Sättigung", "Sättigung", "Saturation", "frmSättigung"},
    {"Schärfen", "Schärfen", "Sharpen", "frmSchärfen"},
    {"Weichzeichnen", "Weichzeichnen", "Smoothness", "frmWeichzeichnen"},
    {"Einfärben", "Einfärben", "Coloration", ""},
    {"Störungen", "Störungen", "No Noise", "frmStörungen"},
    {"SchwarzWeiss", "SW-Foto", "BW-Photo", "frmSchwarzWeiss"},
    {"Gamma", "Gamma", "Gamma", ""},
    {"Effekte", "Effekte", "Effects", nullptr},
    {"Blur", "Blur", "Blur", "frmBlur"},
    {"Emboss", "Emboss", "Emboss", "frmEmboss"},
    {"Ripple", "Ripple", "Ripple", "frmRipple"},
    {"Wave", "Wellen", "Wave", "frmWave"},
    {"Kachel", "Kachel", "Tile", "frmKachel"},
    {"Button", "Button", "Button", "frmButton"},
    {"Rauschen", "Rauschen", "Noise", "frmRauschen"},
    {"Schwarz/Weiss", "Schwarz/Weiss", "Black/White", ""},
    {"3D Effekt", "3D Effekt", "3D Effekt", ""},
    {"Negativ", "Negativ", "Negativ", ""},
    {"Frost-Glas", "Frost-Glas", "Frost-Glas", ""},
    {"Neon", "Neon", "Neon", ""},
    {"Intensiv", "Intensiv", "Intensiv", ""},
    {"Rahmen", "Rahmen", "Frame", "frmRahmen"},
    {"Gold", "Gold", "Gold", ""},
    {"Eis", "Eis", "Ice", ""},
    {"Stahl", "Stahl", "Steel", ""},
};

// Finds a tree row by its exact key, or gives nullptr for an unknown one. The pointer goes into
// the constant table and so stays valid for the whole program.
const Knotenzeile* zeile(const std::string& schluessel)
{
    const auto* z = std::find_if(std::begin(kBaum), std::end(kBaum),
                                 [&](const Knotenzeile& k) { return schluessel == k.schluessel; });
    return z == std::end(kBaum) ? nullptr : z;
}

}  // namespace

// `List1` is declared after `panele` and is therefore not constructed yet when it is passed here.
// The constructor of `Panele` may keep the reference but must not use the list.
Bildbearbeitung::Bildbearbeitung() : panele(ansicht, List1) {}

// Builds the suffix from date, blank and time and then replaces the separators. A time of 14:07:09
// ends up as "14-07-09"; the blank before it stays.
std::string Bildbearbeitung::NamensAnhang(const QDateTime& jetzt, const QLocale& ort)
{
    // The short date with the year in four digits, as the regional settings write a date; "/" and
    // "\" become "-" as "." and ":" do, so the suffix never names a folder.
    QString format = ort.dateFormat(QLocale::ShortFormat);
    // Without this test a format that already has "yyyy" would have both of its "yy" pairs doubled
    // and end up with eight letters.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString text = ort.toString(jetzt.date(), format);
    // The comparison includes milliseconds, so only exact midnight, as a value holding a mere date
    // has it, leaves the time out.
    if (jetzt.time() != QTime(0, 0))
        text += QLatin1Char(' ') + ort.toString(jetzt.time(), QStringLiteral("HH:mm:ss"));
    std::string anhang = "Work" + text.toStdString();
    for (char& c : anhang)
        if (c == '.' || c == ':' || c == '/' || c == '\\')
            c = '-';
    return anhang;
}

// Sets the start state of a session. It does not touch `List1`, whose constructor has already put
// the terminator in.
void Bildbearbeitung::Form_Load(const QDateTime& jetzt, const QLocale& ort)
{
    vornePanel = "frmStart";
    seite = vorneSeite = 0;
    TrvFotoDesign.clear();
    const std::string& sprache = album::kern().ProgrammOptionen.Sprache;
    // With any other language the tree stays empty and `ausgewaehlt` becomes "", which the add
    // handlers take as nothing to add.
    if (platform::IstDeutsch(sprache) || platform::IstEnglisch(sprache))
        for (const Knotenzeile& k : kBaum)
            TrvFotoDesign.push_back({k.schluessel, platform::IstDeutsch(sprache) ? k.deutsch : k.englisch, k.panel == nullptr});
    // The first node is a group, so a selection exists before any click although no design panel
    // is in front.
    ausgewaehlt = TrvFotoDesign.empty() ? std::string() : TrvFotoDesign.front().schluessel;
    cmbDateityp = 1;
    txtSpeichernNameAnhaengen = NamensAnhang(jetzt, ort);
    ueberschreiben = false;
}

// Asks for closing at once through `entladen`. A batch run under way is only told to stop; its
// continuation still arrives later and does its own tidying.
void Bildbearbeitung::cmdAbbrechen_Click()
{
    antwort = 2;
    entladen = true;
    if (mLauf)
        mLauf->abbrechen = true;
}

// Ends dragging and 1:1 panning in either case. During a run `entladen` is left alone here, since
// the continuation in `stapelteil` sets it once the job has ended.
void Bildbearbeitung::Form_QueryUnload()
{
    ziehen = false;
    ein1zu1 = false;
    if (mLauf) {
        antwort = 2;
        mLauf->abbrechen = true;
    }
}

// ---- Pages ----------------------------------------------------------------------------------------

album::Erfolg Bildbearbeitung::cmdWeiter_Click()
{
    album::Erfolg hinzugefuegt;
    cmdZurueckAn = true;
    // Only leaving the design page fills an empty list, so the batch has an entry to apply even
    // when the user never pressed an add button.
    if (seite == 1) {
        if (!List1.HatEintraege())
            hinzugefuegt = fuegeAusgewaehltesHinzu();  // refused or not, the page turns
        ansicht.chkTestAnzeigen = false;
    }
    // The step is taken first and then undone at the end: from 3 the page becomes 4 and the button
    // stays enabled, from 4 it becomes 5, is set back to 4 and the button is disabled.
    if (++seite > 4) {
        seite = 4;
        cmdWeiterAn = false;
    }
    vorneSeite = seite;
    return hinzugefuegt;
}

// Mirrors `cmdWeiter_Click` at the lower end: a click on page 0 gives -1, which is set back to 0
// and disables the button. Going back never adds an entry.
void Bildbearbeitung::cmdZurueck_Click()
{
    if (seite == 1)
        ansicht.chkTestAnzeigen = false;
    if (--seite < 0) {
        seite = 0;
        cmdZurueckAn = false;
    }
    vorneSeite = seite;
    cmdWeiterAn = true;
}

// Does what the add button of the selected design's panel would do, by looking the key up in a
// table of member functions. The caller gets a failure only from the frame.
album::Erfolg Bildbearbeitung::fuegeAusgewaehltesHinzu()
{
    using Knopf = void (Panele::*)();
    // Holds the designs with a panel and an add button of their own. A new design of that kind
    // needs a row here as well as in `kBaum`.
    static const std::pair<const char*, Knopf> kKnoepfe[] = {
        {"Größe", &Panele::cmdGroesseUebern_Click},
        {"Spiegeln", &Panele::cmdSpiegelnUebern_Click},
        {"Drehen", &Panele::cmdDrehenUebern_Click},
        {"Helligkeit", &Panele::cmdHelligkeitUebern_Click},
        {"Kontrast", &Panele::cmdKontrastUebern_Click},
        {"Schärfen", &Panele::cmdSchaerfenUebern_Click},
        {"Weichzeichnen", &Panele::cmdWeichzeichnenUebern_Click},
        {"Blur", &Panele::cmdBlurUebern_Click},
        {"Emboss", &Panele::cmdEmbossUebern_Click},
        {"Ripple", &Panele::cmdRippleUebern_Click},
        {"Wave", &Panele::cmdWaveUebern_Click},
        {"Kachel", &Panele::cmdKachelUebern_Click},
        {"Button", &Panele::cmdButtonUebern_Click},
        {"Störungen", &Panele::cmdRedNoiseZurListe_Click},
        {"Rauschen", &Panele::cmdZufallUebern_Click},
        {"Sättigung", &Panele::cmdColorUebern_Click},
        {"SchwarzWeiss", &Panele::cmdSWUebern_Click},
    };
    if (ausgewaehlt.empty())
        return {};
    // The frame is the one entry that can be refused.
    if (ausgewaehlt == "Rahmen")
        return panele.cmdRahmenUebern_Click();
    for (const auto& [schluessel, knopf] : kKnoepfe)
        if (ausgewaehlt == schluessel) {
            (panele.*knopf)();
            return {};
        }
    // Every key without a row above lands here, group keys included, and becomes an entry of the
    // general panel.
    cmdAllgemeinHinzufuegen_Click();
    return {};
}

// ---- Previews -------------------------------------------------------------------------------------

namespace {

// The previews' picture as it was read, and the size of one beyond the pixel limit.
struct Vorschaubild {
    // Held by pointer so that the 1:1 view can take the picture over into `mVollbild` without
    // copying its pixels.
    std::unique_ptr<imaging::cDIBSection> bild = std::make_unique<imaging::cDIBSection>();
    // Set by the worker and read in the continuation; empty means the picture was not refused for
    // its size.
    std::optional<platform::Bildgroesse> zuGross;

    // Takes what the read gave: its picture, and the size of one too large.
    void nimm(const imaging::Leseergebnis& gelesen)
    {
        bild->CreateFromPicture(gelesen.bild);
        if (gelesen.ausgang == imaging::Leseausgang::ZuGross)
            zuGross = gelesen.groesse;
    }
    // The message for a picture too large, to `danach`; true when there was one.
    bool meldeZuGross(const std::string& pfad, const std::function<void(album::Nachrichten)>& danach) const
    {
        if (!zuGross)
            return false;
        if (danach)
            danach({{album::ZuGrossesBild(*zuGross) + "\r" + pfad, album::Stil::Ausrufezeichen, album::Text("Hinweis", "Notice")}});
        return true;
    }
};

}  // namespace

void Bildbearbeitung::cmdOriginalEinpassen_Click(std::function<void(album::Nachrichten)> danach)
{
    // Cleared before the read starts, so dragging no longer pans the old full picture while the
    // new fitted one is on its way.
    ein1zu1 = false;
    if (listeAlleBilder.empty())
        return;
    // Read and fitted beside the window; a read the user stopped changes nothing.
    auto gelesen = std::make_shared<Vorschaubild>();
    // The path is copied because the worker must not look into `listeAlleBilder`, which belongs to
    // the window's thread.
    const std::string pfad = listeAlleBilder.front();
    album::LiesNebenher(
        [gelesen, pfad](const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang) {
            gelesen->nimm(imaging::LadeBildDatei(pfad, umgebung));
            imaging::cDIBSection& bild = *gelesen->bild;
            // A failed read has no `hdc`, and after a stop the result is thrown away anyway, so
            // the fitting is skipped in both cases.
            if (bild.hdc() && !fortgang.Angehalten())
                bild.effectFitTo(Testansicht::kBreite, Testansicht::kHoehe);
        },
        [this, gelesen, pfad, danach = std::move(danach), lebt = std::weak_ptr<int>(mLeben)](bool fertig) {
            const imaging::cDIBSection* bild = gelesen->bild.get();
            // The order matters: a stopped read or a vanished window ends the test before
            // `meldeZuGross` can call `danach`. The last condition covers the other failed reads,
            // which stay silent.
            if (!fertig || lebt.expired() || gelesen->meldeZuGross(pfad, danach) || !bild->hdc())
                return;
            ansicht.Picture1.Create(Testansicht::kBreite, Testansicht::kHoehe);
            bild->StretchPicture(ansicht.Picture1.hdc(), 0, 0, Testansicht::kBreite, Testansicht::kHoehe, 0, 0,
                                 bild->Width(), bild->Height());
            ansicht.Gezeigt();
        });
}

void Bildbearbeitung::cmdOriginal1zu1_Click(std::function<void(album::Nachrichten)> danach)
{
    offsetX = offsetY = 0;
    if (listeAlleBilder.empty())
        return;
    // The full picture is read beside the window and takes the place of the one shown before.
    auto gelesen = std::make_shared<Vorschaubild>();
    const std::string pfad = listeAlleBilder.front();
    album::LiesNebenher(
        [gelesen, pfad](const platform::Ladeumgebung& umgebung, album::Fortgang&) {
            // The JPEG reader gets the first try and fills the picture directly. Only when it
            // declines does the general loader run, and only that one can report a picture beyond
            // the limit.
            if (!imaging::LoadJPG(*gelesen->bild, pfad))
                gelesen->nimm(imaging::LadeBildDatei(pfad, umgebung));
        },
        [this, gelesen, pfad, danach = std::move(danach), lebt = std::weak_ptr<int>(mLeben)](bool fertig) {
            if (!fertig || lebt.expired() || gelesen->meldeZuGross(pfad, danach) || !gelesen->bild->hdc())
                return;
            // Leaves `gelesen->bild` null, so nothing after this line may use it; the picture now
            // lives as long as the model or until the next 1:1 read.
            mVollbild = std::move(gelesen->bild);
            // Reset a second time because a drag during the read may still have panned the
            // previous full picture and moved the offsets.
            offsetX = offsetY = 0;
            ansicht.Picture1.Create(Testansicht::kBreite, Testansicht::kHoehe);
            mVollbild->PaintPicture(ansicht.Picture1.hdc());
            ein1zu1 = true;
            ansicht.Gezeigt();
        });
}

void Bildbearbeitung::Picture1_MouseDown(float x, float y)
{
    pressX = platform::Runde32(x);
    pressY = platform::Runde32(y);
    ziehen = true;
}

// Pans the 1:1 picture by choosing which part of `mVollbild` is drawn into the box. It needs a
// press before it and a full picture that is still the one shown.
void Bildbearbeitung::Picture1_MouseMove(float x, float y)
{
    if (!ziehen || !ein1zu1 || !mVollbild || !mVollbild->hdc())
        return;
    // Every move adds the whole distance from the press point again: the view keeps moving while
    // the pointer is held away from it.
    const auto verschiebe = [](int32_t& offset, float pos, int32_t druck, int32_t box, int32_t bild) {
        // With the press at 100 and the pointer at 130, the first move takes the offset from 0 to
        // 30 and the next one at the same place to 60.
        offset = platform::Runde32(pos - druck + offset);
        if (box > bild)
            offset = 0;
        // For a box of 400 and a picture of 1000 the largest offset is 600. A picture smaller than
        // the box gives a negative value here, which the last test turns back to 0, so that test
        // has to stay last.
        if (offset + box > bild)
            offset = bild - box;
        if (offset < 0)
            offset = 0;
    };
    verschiebe(offsetX, x, pressX, Testansicht::kBreite, mVollbild->Width());
    verschiebe(offsetY, y, pressY, Testansicht::kHoehe, mVollbild->Height());
    mVollbild->StretchPicture(ansicht.Picture1.hdc(), 0, 0, Testansicht::kBreite, Testansicht::kHoehe, offsetX, offsetY,
                             Testansicht::kBreite, Testansicht::kHoehe);
}

void Bildbearbeitung::Picture1_MouseUp()
{
    ziehen = false;
}

// Makes the result preview the new source preview, so later tests build on it. The 1:1 mode ends
// because `Picture1` no longer shows a part of `mVollbild`.
void Bildbearbeitung::cmduebernehmen_Click()
{
    ansicht.Picture1.CreateForOverwrite(Testansicht::kBreite, Testansicht::kHoehe);
    ansicht.Picture2.PaintPicture(ansicht.Picture1.hdc());
    ein1zu1 = false;
}

// ---- Design tree and the general panel ------------------------------------------------------------

void Bildbearbeitung::TrvFotoDesign_NodeClick(const std::string& schluessel)
{
    const Knotenzeile* z = zeile(schluessel);
    if (!z)
        return;
    ausgewaehlt = schluessel;
    // The null test has to come before `*z->panel` is read. A group changes the selection but
    // leaves the panel in front as it is.
    if (!z->panel)
        return;  // a group
    if (*z->panel) {
        vornePanel = z->panel;
        return;
    }
    const auto knoten = std::find_if(TrvFotoDesign.begin(), TrvFotoDesign.end(),
                                     [&](const Baumknoten& k) { return k.schluessel == schluessel; });
    // The heading comes from the loaded tree and so has the language chosen in `Form_Load`; the
    // key serves when the node is not there.
    allgemein.RichteEin(schluessel, knoten == TrvFotoDesign.end() ? schluessel : knoten->text);
    vornePanel = "frmAllgemein";
}

// Any number other than 1 means the second slider. With a range of 0 to 255, a value of 300
// becomes 255, and if the slider already stands there neither `Change` nor the automatic test
// runs.
void Bildbearbeitung::SetzeParameter(int32_t nummer, int32_t wert)
{
    Parameterregler& r = nummer == 1 ? allgemein.p1 : allgemein.p2;
    wert = std::clamp(wert, r.min, r.max);
    if (wert == r.wert)
        return;
    r.wert = wert;
    r.Change();
    if (ansicht.AutoTest())
        cmdTestAllgemein_Click();
}

void Bildbearbeitung::cmdTestAllgemein_Click()
{
    ansicht.chkTestAnzeigen = true;
    imaging::cDIBSection ergebnis;
    // The old result is cleared only after the design has delivered a new one, so a test without a
    // result keeps the preview.
    if (allgemein.cmdTestAllgemein_Click(ausgewaehlt, ansicht.Picture1, ergebnis, ansicht.Fortschritt)) {
        ansicht.LoescheErgebnis();
        ansicht.ZeigeUnskaliert(ergebnis);
    }
}

void Bildbearbeitung::cmdAllgemeinHinzufuegen_Click()
{
    if (!ausgewaehlt.empty())
        List1.FuegeEin(allgemein.Eintrag(ausgewaehlt));
}

void Bildbearbeitung::cmdFarbewaehlen_Click()
{
    // A cancelled dialog keeps the colour.
    if (const std::optional<int32_t> farbe = album::dialogdienst().Farbe(allgemein.farbe))
        allgemein.farbe = *farbe;
}

// ---- Adjustment list ------------------------------------------------------------------------------

album::Erfolg Bildbearbeitung::cmdSpeichern_Click()
{
    const std::string pfad = album::DialogSpeichernUnter(album::Startordner("apb"), album::kArtAnpassungsliste);
    if (pfad.empty())
        return {};
    // Remembered before writing, so the next dialog starts in this folder even when saving fails.
    album::MerkeOrdner("apb", pfad);
    return List1.Speichere(pfad);
}

album::Erfolg Bildbearbeitung::cmdoeffnen_Click()
{
    const std::string pfad = album::DialogDateiOeffnen(album::Startordner("apb"), album::kArtAnpassungsliste, "");
    if (pfad.empty())
        return {};
    album::MerkeOrdner("apb", pfad);
    return List1.Lade(pfad);
}

void Bildbearbeitung::cmdListeTest_Click(std::function<void(album::Nachrichten)> danach)
{
    // The flag is set and cleared on the window's thread only, and the continuation clears it
    // before it rethrows an error, so a failed test does not block the next one.
    if (mListentestLaeuft)
        return;
    mListentestLaeuft = true;
    ansicht.chkTestAnzeigen = true;
    // Puts the source into the result preview before the copy below is taken from there, so each
    // test starts from the source and not from the last test's result.
    ansicht.ZeigeUnskaliert(ansicht.Picture1);
    // The list works beside the window on a copy of the result preview (a frame entry reads its
    // picture); the preview takes the result when it is done, unless the user stopped it.
    struct Test {
        imaging::cDIBSection bild;
        std::vector<std::string> zeilen;
        std::vector<Problem> probleme;
        platform::Ladeumgebung umgebung = album::Ladeumgebung();
    };
    auto test = std::make_shared<Test>();
    test->bild.CreateForOverwrite(ansicht.Picture2.Width(), ansicht.Picture2.Height());
    ansicht.Picture2.PaintPicture(test->bild.hdc());
    // The copy lets the user edit the list meanwhile; `Problem::zeile` indexes these lines and not
    // the current ones in `List1`.
    test->zeilen = List1.Zeilen();
    album::Nebenher(
        album::Text("Die Liste wird getestet ...", "Testing the list ..."),
        [test](album::Fortgang&) {
            // A counter of its own keeps the worker away from the view's `Fortschritt`.
            int32_t fortschritt = 0;
            Anpassung anpassung(Lauf::Listentest, fortschritt, test->umgebung);
            test->probleme = WendeListeAn(anpassung, test->bild, test->zeilen);
        },
        [this, test, lebt = std::weak_ptr<int>(mLeben), danach = std::move(danach)](album::Ausgang ausgang) {
            if (lebt.expired())
                return;
            mListentestLaeuft = false;
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            album::Nachrichten meldungen;
            if (ausgang.vollendet) {
                ansicht.UebernimmErgebnis(test->bild);
                std::set<std::string> gemeldet;
                for (const Problem& p : test->probleme)
                    if (gemeldet.insert(test->zeilen[p.zeile]).second)
                        meldungen.push_back({ProblemText(p, test->zeilen[p.zeile]), album::Stil::Ausrufezeichen,
                                             album::Text("Hinweis", "Notice")});
            }
            ansicht.Gezeigt();
            if (danach)
                danach(std::move(meldungen));
        });
}

// ---- Size filter, save options --------------------------------------------------------------------

// The chooser starts in the first picture's folder: the "/b" start has no explorer window whose
// folder it could take.
void Bildbearbeitung::CmdDatei_Click()
{
    if (!ordnerWahl)
        return;
    const std::string start = listeAlleBilder.empty() ? std::string() : platform::TeilePfad(listeAlleBilder.front()).ordner;
    const std::string antwortOrdner = ordnerWahl(start);
    // The answer is compared literally; anything but the two special words is taken as the folder,
    // unchecked.
    if (antwortOrdner == "cancel")
        return;
    txtSpeichernVerzeichnis = antwortOrdner == "FREI" ? std::string() : antwortOrdner;
}

// ---- Batch run ------------------------------------------------------------------------------------

struct Bildbearbeitung::Stapel {
    // Has to stand before `lauf`, which is initialised with it.
    int32_t fortschritt = 0;
    Stapellauf lauf{fortschritt};
    std::vector<std::string> bilder;
    std::vector<std::string> zeilen;
    Stapeloptionen optionen;
    album::Rueckfrage frage;
    platform::Ladeumgebung umgebung;  // the window's, which shows the notices
    std::vector<platform::Ladehinweis> hinweise;
    Stapelergebnis ergebnis;  // of the part that ran last
};

// Takes copies of the pictures, lines and options, wires the run's callbacks to the window's
// thread and starts the first part at picture 0. Later changes to the fields have no effect on the
// run.
void Bildbearbeitung::cmdFertig_Click(const album::Fehlerbericht& meldung, const album::Rueckfrage& frage)
{
    if (laeuft)
        return;
    // Counts as finished from the start; stopping or an error turns it into 2 later.
    antwort = 1;
    ansicht.chkTestAnzeigen = false;
    tmrProgress = true;
    vorneSeite = 5;
    laeuft = true;
    if (neuZeichnen)
        neuZeichnen();

    Stapeloptionen o;
    o.groessenfilter = chkPixelGroesse;
    o.filterBreite = txtBreiteFilter;
    o.filterHoehe = txtHoeheFilter;
    o.ueberschreiben = ueberschreiben;
    o.verzeichnis = txtSpeichernVerzeichnis;
    o.nameAnhaengen = txtSpeichernNameAnhaengen;
    // The clamp keeps an index such as -1 for no choice inside the four file types.
    o.dateityp = kDateitypen[std::clamp(cmbDateityp, 0, 3)];
    o.jpgKompression = txtJPGKompression;
    // The run works beside the window; what it says reaches the window's thread in its order, as
    // the steps of its job.
    auto stapel = std::make_shared<Stapel>();
    stapel->bilder = listeAlleBilder;
    stapel->zeilen = List1.Zeilen();
    stapel->optionen = o;
    stapel->frage = frage;
    Stapellauf& lauf = stapel->lauf;
    const std::weak_ptr<int> lebt = mLeben;
    lauf.status = [this, lebt](const std::string& text) {
        platform::PosteAnFenster([this, lebt, text] {
            // A status text posted by the worker may arrive after the run has ended or the window
            // has gone, and is dropped then.
            if (lebt.expired() || !laeuft)
                return;
            lblStatus = text;
            if (neuZeichnen)
                neuZeichnen();
        });
    };
    if (meldung) {
        // One after another in the order they arose: a message shown in a box of its own waits in
        // that box's loop, where the next one comes in.
        struct Schlange {
            std::deque<album::Nachricht> wartend;
            bool zeigt = false;
        };
        auto schlange = std::make_shared<Schlange>();
        lauf.meldung = [meldung, schlange](const album::Nachricht& n) {
            platform::PosteAnFenster([meldung, schlange, n] {
                schlange->wartend.push_back(n);
                // If a second message arrives while the box of the first is open, this nested call
                // only queues it; the outer loop shows it once the first box is closed.
                if (schlange->zeigt)
                    return;
                schlange->zeigt = true;
                while (!schlange->wartend.empty()) {
                    const album::Nachricht naechste = std::move(schlange->wartend.front());
                    schlange->wartend.pop_front();
                    meldung(naechste);
                }
                schlange->zeigt = false;
            });
        };
    }
    // Tells the run whether there is anyone to ask when the disk is full; `stapelteil` calls
    // `frage` only for questions the run has collected.
    lauf.fragtBeiPlatzmangel = static_cast<bool>(frage);
    stapel->umgebung = lauf.umgebung;
    // The worker's notices are put aside in `hinweise`, while the window's own environment is kept
    // to show them later. Both live in the `Stapel`, which each job holds.
    lauf.umgebung = platform::MitAbgelegtenHinweisen(stapel->umgebung, stapel->hinweise);
    // Points into the shared `Stapel` and is valid only while a job or its continuation holds
    // that; the continuation therefore sets it to nullptr at the end.
    mLauf = &lauf;
    stapelteil(stapel, 0);
}


// Runs the pictures from index `ab` in one job and decides in the continuation whether to start
// another part or to end the run. `laeuft` stays true between parts, so the inputs remain locked.
void Bildbearbeitung::stapelteil(const std::shared_ptr<Stapel>& stapel, size_t ab)
{
    album::Nebenher(
        album::Text("Die Bilder werden bearbeitet ...", "Working on the pictures ..."),
        [stapel, ab](album::Fortgang& fortgang) {
            stapel->ergebnis = stapel->lauf.Starte(stapel->bilder, stapel->zeilen, stapel->optionen, &fortgang, ab);
        },
        [this, stapel, lebt = std::weak_ptr<int>(mLeben)](album::Ausgang ausgang) {
            // Shown even when the window has gone. The exchange empties the list, so the next part
            // does not show the same notices again.
            platform::ZeigeLadehinweise(stapel->umgebung, std::exchange(stapel->hinweise, {}));
            if (lebt.expired())
                return;
            // Every earlier message has already gone to `meldung`. After "nein" to each question the
            // run goes on where it stopped.
            const Stapelergebnis& teil = stapel->ergebnis;
            if (ausgang.vollendet && !teil.abbruchfragen.empty() && !stapel->lauf.abbrechen) {
                bool weiter = true;
                for (const album::Nachricht& f : teil.abbruchfragen)
                    if (weiter && stapel->frage({}, f) == album::Antwort::Ja)
                        weiter = false;
                // A question may let other events in while it waits, so the window may have closed
                // or the user may have stopped the run; both are checked again. If the run stopped
                // at the last picture, `weiterAb` equals the count and nothing is left to start.
                if (!lebt.expired() && weiter && teil.weiterAb < stapel->bilder.size() && !stapel->lauf.abbrechen) {
                    stapelteil(stapel, teil.weiterAb);
                    return;
                }
                if (lebt.expired())
                    return;
            }
            // The state is put in order before a possible rethrow, so after an error too the
            // window is unlocked and told to close.
            mLauf = nullptr;
            laeuft = false;
            entladen = true;
            // Overrides the 1 from the start when the job was stopped or failed.
            if (!ausgang.vollendet)
                antwort = 2;
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            ansicht.Gezeigt();
        });
}

}  // namespace editor
