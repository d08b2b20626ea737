// Printing the sheet, the printer dialog, and saving and loading print templates.

#include "tools/print/Druckblatt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "album/Albumladeumgebung.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "platform/Bildgroesse.h"
#include "platform/Zahlen.h"
#include "tools/explorer/cFileDlg.h"
#include "tools/print/Druckvorlage.h"
#include "tools/print/Vollbildladen.h"

namespace druck {

namespace {

// Prints the sheet as one page, shows the same run in the system's print preview, and moves
// placements between the sheet and template files. A print or preview first has the pictures read
// in a job beside the window, at the pixel size they are printed at; back on the window's thread
// the run then draws them one after another. `DruckLaeuft` is set before the read starts and
// cleared once the run or preview has ended, and the other commands test it to stay out. Template
// loads and printer changes end by selecting the current picture again, so that handles and fields
// follow.
album::Ergebnis<bool> druckfehler(std::string text)
{
    return {false, {{std::move(text), album::Stil::Stopp, album::Text("Drucken", "Printing")}}};
}

// The template dialogs: the same set-up for saving and loading, a new dialog object each time.
explorer::cFileDlg vorlagendialog(const char* titel)
{
    explorer::cFileDlg dlg;
    dlg.DlgTitle = titel;
    dlg.Filter = album::Text("Alle Dateien (*.*)|*.*|Druckvorlage (*.brp)|*.brp", "All files (*.*)|*.*|Print template (*.brp)|*.brp");
    // The index counts the filter pairs from 1, so 2 preselects "*.brp".
    dlg.FilterIndex = 2;
    dlg.InitDirectory = album::kern().Programmpfad;
    dlg.MultiSelect = false;
    // A typed name without an ending becomes a template file.
    dlg.DefaultExt = "brp";
    return dlg;
}

}  // namespace

void Druckblatt::liesDruckbilder(std::function<void(std::shared_ptr<std::vector<Druckbild>>)> danach)
{
    // Index 0 stays empty: the sheet counts its pictures from 1.
    auto bilder = std::make_shared<std::vector<Druckbild>>(static_cast<size_t>(Anzahl()) + 1);
    // Each picture is read for the pixels its placement takes at the printer's resolution (a turned
    // one before its turn, so across), never whole: a photo's full size would only swell the print.
    const double punkteJeCm = mDrucker.Aufloesung() / 2.54;
    // Centimetres to printer pixels: at 600 dots per inch, 10 cm give 600 / 2.54 * 10 = 2362. The
    // clamp turns a negative size into 0 and keeps the product within what `llround` can return
    // before it is narrowed to 32 bits.
    const auto punkte = [punkteJeCm](float cm) {
        return platform::Saettige32(std::llround(std::clamp(cm * punkteJeCm, 0.0, 1e12)));
    };
    std::vector<platform::Bildgroesse> groessen(bilder->size());
    for (size_t i = 1; i < groessen.size(); ++i) {
        const int32_t breite = punkte(PosBreite[i]), hoehe = punkte(PosHoehe[i]);
        // A turned picture placed 10 cm wide and 15 cm high takes 2362 x 3543 pixels at 600 dots
        // per inch; it is read as 3543 x 2362, and the quarter turn in the job then gives the
        // placed shape.
        groessen[i] = BildGedreht[i] ? platform::Bildgroesse{hoehe, breite} : platform::Bildgroesse{breite, hoehe};
    }
    // The job works on its own copies of paths, turn marks and sizes, so changes to the sheet
    // during the read cannot reach it.
    album::LiesNebenher(
        [bilder, pfade = BildDateien, gedreht = BildGedreht, groessen](const platform::Ladeumgebung& umgebung,
                                                                        album::Fortgang& fortgang) {
            fortgang.gesamt = bilder->size() - 1;
            for (size_t i = 1; i < bilder->size() && !fortgang.Angehalten(); ++i, ++fortgang.getan) {
                Druckbild& d = (*bilder)[i];
                d.bild = LadeDruckbild(pfade[i], groessen[i].breite, groessen[i].hoehe, umgebung);
                // An unreadable picture does not end the read: its entry stays marked as not read,
                // and `druckeAus` stops the document when it comes to it.
                if (!(d.gelesen = d.bild != nullptr) || !gedreht[i])
                    continue;
                auto gedrehtesBild = std::make_unique<imaging::cDIBSection>();
                int32_t fortschritt = 0;
                d.bild->effectBildDrehen90power(1, *gedrehtesBild, fortschritt);
                d.bild = std::move(gedrehtesBild);
            }
        },
        [bilder, lebt = std::weak_ptr<int>(mLeben), danach = std::move(danach)](bool fertig) {
            // The callers' continuations use the sheet, so they are dropped when it is gone. A
            // stopped read hands on nullptr, even if some pictures were already read.
            if (!lebt.expired())
                danach(fertig ? bilder : nullptr);
        });
}

// Once the document has begun, a failing picture or drawing call cancels it before the message is
// returned. A printer that does not begin gives an empty result without a message.
album::Ergebnis<bool> Druckblatt::druckeAus(const std::vector<Druckbild>& bilder)
{
    if (!mDrucker.Beginne())
        return {};
    for (int32_t i = 1; i <= Anzahl() && static_cast<size_t>(i) < bilder.size(); ++i) {
        const Druckbild& d = bilder[static_cast<size_t>(i)];
        if (!d.gelesen) {
            mDrucker.Abbrechen();
            return druckfehler(album::Text("Das Bild kann nicht gelesen werden, der Druck wurde abgebrochen:",
                                           "The picture cannot be read; printing was cancelled:") +
                               std::string("\r\n") + BildDateien[i]);
        }
        // Has to come before the drawing: `Zeichne` takes its position and size from the fields,
        // which show the current picture only. After a full run the last picture is therefore the
        // current one.
        Image1_Click(i);
        if (Anzeigen)
            Anzeigen();
        if (!mDrucker.Zeichne(*d.bild, Wert(Feld::Links), Wert(Feld::Oben), Wert(Feld::BreiteAbs), Wert(Feld::HoeheAbs))) {
            mDrucker.Abbrechen();
            return druckfehler(album::Text("Der Drucker meldet einen Fehler, der Druck wurde abgebrochen.",
                                           "The printer reported an error; printing was cancelled."));
        }
    }
    if (!mDrucker.Beende())
        return druckfehler(album::Text("Der Drucker meldet einen Fehler, der Druck wurde abgebrochen.",
                                       "The printer reported an error; printing was cancelled."));
    return {true, {}};
}

void Druckblatt::cmdDrucken_Click(std::function<void(album::Ergebnis<bool>)> danach)
{
    if (DruckLaeuft || DrehenLaeuft) {
        danach({});
        return;
    }
    // Later print runs, the printer dialog and template loads stay out until the run has ended.
    DruckLaeuft = true;
    if (Anzeigen)
        Anzeigen();
    liesDruckbilder([this, danach = std::move(danach)](std::shared_ptr<std::vector<Druckbild>> bilder) {
        // A read the user stopped prints nothing.
        album::Ergebnis<bool> ergebnis = bilder ? druckeAus(*bilder) : album::Ergebnis<bool>{};
        // Cleared before `danach` runs, so that a new print started from there is not refused.
        DruckLaeuft = false;
        if (Anzeigen)
            Anzeigen();
        danach(std::move(ergebnis));
    });
}

void Druckblatt::cmdVorschau_Click(album::Fehlerbericht fehler)
{
    if (DruckLaeuft || DrehenLaeuft)
        return;
    // The preview draws the run as often as it likes: from the pictures read once, beside the window.
    DruckLaeuft = true;
    if (Anzeigen)
        Anzeigen();
    liesDruckbilder([this, fehler = std::move(fehler)](std::shared_ptr<std::vector<Druckbild>> bilder) {
        // `fehler` is captured by reference and lives in this continuation, so `Vorschau` may call
        // the run only until it returns; `DruckLaeuft` stays set for that whole time.
        if (bilder)
            mDrucker.Vorschau([this, bilder, &fehler] {
                for (const album::Nachricht& n : druckeAus(*bilder).nachrichten)
                    fehler(n);
            });
        DruckLaeuft = false;
        if (Anzeigen)
            Anzeigen();
    });
}

void Druckblatt::cmdDruckerEigenschaften_Click()
{
    if (DruckLaeuft || !mDrucker.Eigenschaften())
        return;
    // The page frame comes first, because the picture frames are placed from its corner. With the
    // frame's left edge at 0.5 cm and a `PosLinks` of 3, a picture's frame starts at 3.5 cm;
    // stored placements and frame sizes stay as they are.
    ZeichneVorschau();
    for (int32_t i = 1; i <= Anzahl(); ++i)
        Image1[i] = {shpSeitenrahmen.Left + PosLinks[i], shpSeitenrahmen.Top + PosOben[i], Image1[i].Width,
                     Image1[i].Height};
    Image1_Click(AktBild);
}

album::Erfolg Druckblatt::cmdSave_Click()
{
    explorer::cFileDlg dlg = vorlagendialog(album::Text("Wähle Datei zum Speichern der Druckvorlage", "Choose a file to save the print template"));
    std::string datei, titel;
    if (!dlg.VBGetSaveFileName(datei, titel) || datei.empty())
        return {};
    std::vector<Platzierung> vorlage;
    // Element 0 is left out, so the template's first entry belongs to picture 1;
    // `UebernimmVorlage` undoes this shift with `i - 1`.
    for (int32_t i = 1; i <= Anzahl(); ++i)
        vorlage.push_back({PosLinks[i], PosOben[i], PosBreite[i], PosHoehe[i]});
    return SpeichereDruckvorlage(datei, vorlage);
}

album::Nachrichten Druckblatt::cmdLoad_Click()
{
    if (DruckLaeuft)
        return {};
    explorer::cFileDlg dlg = vorlagendialog(album::Text("Wähle Datei zum Öffnen der Druckvorlage", "Choose a print template to open"));
    std::string datei, titel;
    if (!dlg.VBGetOpenFileName(datei, titel) || datei.empty())
        return {};
    auto geladen = LadeDruckvorlage(datei, static_cast<size_t>(Anzahl()));
    // Without a loaded value the sheet keeps its placements; the messages are returned either way.
    if (geladen.wert)
        UebernimmVorlage(*geladen.wert);
    return std::move(geladen.nachrichten);
}

void Druckblatt::UebernimmVorlage(const std::vector<Platzierung>& vorlage)
{
    // The shorter of the two lists decides: pictures beyond the template keep their placement, and
    // surplus entries are ignored.
    for (int32_t i = 1; i <= Anzahl() && static_cast<size_t>(i) <= vorlage.size(); ++i) {
        const Platzierung& p = vorlage[static_cast<size_t>(i - 1)];
        PosLinks[i] = p.links;
        PosOben[i] = p.oben;
        PosBreite[i] = p.breite;
        PosHoehe[i] = p.hoehe;
        Image1[i] = {shpSeitenrahmen.Left + p.links, shpSeitenrahmen.Top + p.oben, std::max(0.0f, p.breite),
                     std::max(0.0f, p.hoehe)};
    }
    // The handles and fields follow the loaded placement at once.
    Image1_Click(AktBild);
}

}  // namespace druck
