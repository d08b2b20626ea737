#include "app/Startablauf.h"

#include "album/Kern.h"
#include "album/Meldung.h"
#include "app/Optionendatei.h"
#include "app/SendTo.h"

namespace start {

using album::kern;

void Startablauf::Tick()
{
    if (mFertig || mImSchritt)
        return;
    mImSchritt = true;
    // The step of the command line ends in its continuation.
    bool weiterImSchritt = false;
    struct Ende {
        bool& imSchritt;
        const bool& weiter;
        ~Ende()
        {
            if (!weiter)
                imSchritt = false;
        }
    } ende{mImSchritt, weiterImSchritt};
    mZaehler += 1;
    if (mZaehler == 1) {
        ladeOptionen();
        // After the options: what an earlier run left may need a question in the user's language.
        if (mDienste.raeumeAuf)
            mDienste.raeumeAuf();
    }
    else if (mZaehler == 2)
        tragStartEintraegeEin();
    else if (mZaehler == 3) {
        // The tools run beside the window: the step ends when they are done.
        weiterImSchritt = true;
        werteBefehlszeileAus();
    }
    else if (mZaehler == 4)
        zeigeHauptfenster();
    else if (mZaehler > 200) {
        mDienste.status(album::Text("Zeitüberschreitung", "Time-out"));
        mDienste.verstecken();
    }
}

void Startablauf::ladeOptionen()
{
    auto& optionen = kern().ProgrammOptionen;
    // Before the options are read the language is not known yet.
    mDienste.status(album::Text("Laden der Optionen ...", "Loading the options ..."));
    if (const auto fehler = LeseOptionen(kern().Programmpfad, optionen))
        album::ZeigeMeldung(OptionenLesefehlerText(kern().Programmpfad, *fehler), album::Stil::Ausrufezeichen, album::Text("Hinweis", "Note"));
    mDienste.spracheGelesen(optionen.Sprache);
    // From here on the steps speak the program's language: the English program speaks English.
    mDienste.status(album::Text("Laden der Optionen H ...", "Loading the options H ..."));
    PruefeHinweise(optionen);
    mDienste.status(album::Text("Laden der Optionen W ...", "Loading the options W ..."));
    SetzeScrollStandards(optionen);
    mDienste.status(album::Text("Laden der Optionen F ...", "Loading the options F ..."));
}

void Startablauf::tragStartEintraegeEin()
{
    mDienste.status(album::Text("Eintragen der Send To ...", "Entering the Send To ..."));
    LegeStartEintraegeAn(mDienste.programm, [this] { mDienste.status(album::Text("Eintragen der Send To C ...", "Entering the Send To C ...")); });
}

void Startablauf::werteBefehlszeileAus()
{
    mDienste.status(album::Text("Verknüpfen der Dateien ...", "Linking the files ..."));
    const Befehlszeile zeile = TeileBefehlszeile(mDienste.argumente);
    SchreibeBefehlszeile(kern().Programmpfad, zeile.roh);
    WerteBefehlszeileAus(zeile.worte, *mDienste.werkzeuge, [this](bool weiter) {
        mImSchritt = false;
        if (!weiter) {
            schliessen();
            mDienste.beenden();
            return;
        }
        // Releasing memory by filling it does nothing useful on this system; the step only reports.
        if (kern().ProgrammOptionen.SpeicherFreigeben != 0)
            mDienste.status(album::Text("Speicher freigeben...", "Releasing memory..."));
    });
}

void Startablauf::zeigeHauptfenster()
{
    const auto& k = kern();
    const bool werkzeug = k.Startmodus == "RedEye" || k.Startmodus == "Bildbearbeitung" || k.Startmodus == "Rezise";
    if (werkzeug || k.ExplorerGestartet) {
        schliessen();
        return;
    }
    mDienste.status(album::Text("MDI Form laden ...", "Loading the main window ..."));
    mDienste.zeigeHauptfenster();
    if (k.ProgrammOptionen.AssistentNichtZeigen == 0)
        mDienste.zeigeAssistent();
}

void Startablauf::schliessen()
{
    mFertig = true;  // an unloaded window's timer ticks no more
    mDienste.schliessen();
}

}  // namespace start
