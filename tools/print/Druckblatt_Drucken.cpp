// Printing the sheet, the printer dialog, and saving and loading print templates.

#include "tools/print/Druckblatt.h"

#include <algorithm>
#include <utility>

#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "tools/explorer/cFileDlg.h"
#include "tools/print/Druckvorlage.h"
#include "tools/print/Vollbildladen.h"
#include "tools/print/Zahlform.h"

namespace druck {

namespace {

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
    dlg.FilterIndex = 2;
    dlg.InitDirectory = album::kern().Programmpfad;
    dlg.MultiSelect = false;
    // A typed name without an ending becomes a template file.
    dlg.DefaultExt = "brp";
    return dlg;
}

// Keeps later print runs, the printer dialog and template loads out while a run lasts: the turn
// of a picture lets the window's events through.
struct Druckwache {
    bool& laeuft;
    explicit Druckwache(bool& l) : laeuft(l) { laeuft = true; }
    ~Druckwache() { laeuft = false; }
};

}  // namespace

album::Ergebnis<bool> Druckblatt::cmdDrucken_Click()
{
    if (DruckLaeuft || DrehenLaeuft)
        return {};
    Druckwache wache(DruckLaeuft);
    if (!mDrucker.Beginne())
        return {};
    const std::string trenner(1, Dezimaltrenner());
    for (int32_t i = 1; i <= Anzahl(); ++i) {
        imaging::cDIBSection geladen;
        imaging::cDIBSection gedreht;
        bool gelesen = false;
        // Read and turned away from the window's thread; a read the user stopped ends the print.
        if (!album::LiesNebenher([&, pfad = BildDateien[i], drehen = BildGedreht[i]](
                                     const platform::Ladeumgebung& umgebung, album::Fortgang&) {
                gelesen = LadeVollbild(geladen, pfad, umgebung);
                int32_t fortschritt = 0;
                if (gelesen && drehen)
                    geladen.effectBildDrehen90power(1, gedreht, fortschritt);
            })) {
            mDrucker.Abbrechen();
            return {};
        }
        if (!gelesen) {
            mDrucker.Abbrechen();
            return druckfehler(album::Text("Das Bild kann nicht gelesen werden, der Druck wurde abgebrochen:",
                                           "The picture cannot be read; printing was cancelled:") +
                               std::string("\r\n") + BildDateien[i]);
        }
        const imaging::cDIBSection* bild = BildGedreht[i] ? &gedreht : &geladen;
        Image1_Click(i);
        if (Anzeigen)
            Anzeigen();
        const auto links = LiesZahl(txtLinks, trenner), oben = LiesZahl(txtOben, trenner);
        const auto breite = LiesZahl(txtBreiteAbs, trenner), hoehe = LiesZahl(txtHoeheAbs, trenner);
        if (!links || !oben || !breite || !hoehe || !mDrucker.Zeichne(*bild, *links, *oben, *breite, *hoehe)) {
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

void Druckblatt::cmdVorschau_Click(const album::Fehlerbericht& fehler)
{
    if (!DruckLaeuft)
        mDrucker.Vorschau([this, &fehler] {
            for (const album::Nachricht& n : cmdDrucken_Click().nachrichten)
                fehler(n);
        });
}

void Druckblatt::cmdDruckerEigenschaften_Click()
{
    if (DruckLaeuft || !mDrucker.Eigenschaften())
        return;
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
    if (geladen.wert)
        UebernimmVorlage(*geladen.wert);
    return std::move(geladen.nachrichten);
}

void Druckblatt::UebernimmVorlage(const std::vector<Platzierung>& vorlage)
{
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
