/*
 * Assembles the running program: it creates the splash window and fills the service and hook
 * tables through which the album, explorer and export code reach the user interface. The splash
 * receives the start services, and one of them creates the main window when it is called. Hooks
 * that need the main window look it up through frmMDI::Instanz() at call time, while those tied to
 * the splash capture the Programmstart object. The destructor therefore detaches hooks before it
 * takes the windows down.
 */
#include "app/ui/Programmstart.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSettings>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Ungespeichert.h"
#include "app/Optionendatei.h"
#include "app/shell/LetzteDateien.h"
#include "app/shell/Werkzeugleiste.h"
#include "app/ui/ExplorerWerkzeuge.h"
#include "app/ui/PfadSuchen.h"
#include "app/ui/StartWerkzeuge.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmMDI.h"
#include "app/ui/frmSplash.h"
#include "export/Generatorschritte.h"
#include "export/Suchdatei.h"
#include "export/ui/FrmHTMLGenerator.h"
#include "export/ui/frmAuswahl.h"
#include "options/Optionsfenster.h"
#include "tools/explorer/ui/FrmBildviewer.h"

namespace ui {

namespace {

// What the web album export needs of the main window: its folder chooser, play mode, mail program.
webexport::Exportdienste ExportDienste()
{
    webexport::Exportdienste d;
    d.PfadSuchen = [](const std::string& start) { return FrageOrdner(start, frmMDI::Instanz()); };
    // Play mode is read off the toolbar: the Stop button starts disabled, and its being enabled
    // counts as playing. PlaymodeAus presses that same button and expects a main window, which
    // holds once PlaymodeAn has answered true.
    d.PlaymodeAn = [] { return frmMDI::Instanz() && frmMDI::Instanz()->Knopf(shell::kKnopfStop)->isEnabled(); };
    d.PlaymodeAus = [] { frmMDI::Instanz()->Toolbar1_ButtonClick(shell::kKnopfStop); };
    d.OeffneMail = [](const std::string& archiv) {
        // The arguments go to the program as a list without a shell, so an archive path with
        // spaces needs no quoting. The call returns at once and doesn't wait for the mail program.
        QProcess::startDetached(QStringLiteral("xdg-email"), {QStringLiteral("--subject"), QStringLiteral("Hallo"),
                                                              QStringLiteral("--attach"), QString::fromStdString(archiv)});
    };
    return d;
}

// One options window at a time: showing it again while it is open only switches its panel.
void ZeigeOptionsfenster(const std::string& panel, bool modal)
{
    // The window deletes itself on closing, and QPointer then turns null by itself; that is how
    // the next call knows to build a new one.
    static QPointer<options::Optionsfenster> offen;
    frmMDI* haupt = frmMDI::Instanz();
    if (!offen) {
        // The font names come from the main window's font box; without a main window the list
        // stays empty.
        std::vector<std::string> schriften;
        if (haupt)
            for (int i = 0; i < haupt->CmbFonts()->count(); ++i)
                schriften.push_back(haupt->CmbFonts()->itemText(i).toStdString());
        offen = new options::Optionsfenster(std::move(schriften), haupt);
        offen->setAttribute(Qt::WA_DeleteOnClose);
        // The main window is looked up again inside the callbacks because they run later, when it
        // may no longer exist.
        offen->nachUebernahme = [](const options::Uebernahmefolgen&) {
            if (frmMDI* h = frmMDI::Instanz()) {
                h->Sprachumschaltung();
                h->AktualisiereAlbumExplorer();
            }
        };
        offen->speicherOptimieren = [] {
            if (frmMDI* h = frmMDI::Instanz())
                h->lblRAM_Click();
        };
    }
    // An empty name keeps whatever panel the window is showing.
    if (!panel.empty()) {
        offen->modell().ZeigeNurPanel(panel);
        offen->Aktualisiere();
    }
    // A window already open without modality stays so: it is brought to the front.
    if (modal && !offen->isVisible()) {
        // When exec returns, the window has been deleted because of WA_DeleteOnClose, so nothing
        // after it may use the pointer; hence the immediate return.
        offen->exec();
        return;
    }
    offen->show();
    offen->raise();
    offen->activateWindow();
}

HauptfensterDienste ProgrammDienste()
{
    // Starts from the basic services and replaces selected ones; any service not assigned below
    // keeps what GrundDienste gave it.
    HauptfensterDienste d = GrundDienste();
    d.AlbumNeu = [] { return album::AlbumNeu(); };
    d.AlbumOeffnen = [](const std::string& name) { return album::AlbumOeffnen(name); };
    d.AlbumSpeichern = [](bool speichernUnter) { return album::AlbumSpeichern(speichernUnter); };
    d.SeiteLaden = [](int16_t pos, const std::string& name, bool nurDaten) {
        return album::SeiteLaden(pos, name, nurDaten);
    };
    d.VerschiebeSeite = [](int16_t von, int16_t nach) { album::VerschiebeSeite(von, nach); };
    d.NeueSeite = [](const std::string& name) { return album::haken().NeueSeite(name); };
    d.FrageUngespeichert = [] { return album::FrageUngespeichert(); };
    d.Farbe = [](int32_t start) { return album::dialogdienst().Farbe(start); };
    d.Explorer = [] { explorer::FrmBildviewer::Instanz().ZeigeModal(); };
    d.ZeigeOptionen = ZeigeOptionsfenster;
    d.ZeigeInfo = [] {
        frmAbout info(frmMDI::Instanz());
        info.exec();
    };
    d.HTMLGenerieren = [] {
        // Two modal steps: the selection window receives a function that builds and runs the
        // generator. The generator is created only when that function is called, and it is gone
        // again when its exec has ended.
        exportui::frmAuswahl auswahl(
            [] {
                exportui::FrmHTMLGenerator generator(false, ExportDienste(), frmMDI::Instanz());
                generator.Form_Load();
                generator.exec();
            },
            frmMDI::Instanz());
        auswahl.Form_Load();
        auswahl.exec();
    };
    d.HtmlAlbumForMail = [] {
        // Shown without blocking, so it must live on the heap and delete itself on closing; a
        // local object would vanish as soon as this function returns.
        auto* generator = new exportui::FrmHTMLGenerator(true, ExportDienste(), frmMDI::Instanz());
        generator->setAttribute(Qt::WA_DeleteOnClose);
        generator->show();
        generator->Form_Load();
    };
    return d;
}

// The recent albums, newest first, in the user's settings.
void NeueLetzteDatei(const std::string& pfad)
{
    QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brisora"),
                            QStringLiteral("Brisora"));
    einstellungen.beginGroup(QStringLiteral("Recent Files"));
    std::vector<std::string> liste;
    // Empty entries are skipped, so gaps close up: with only RecentFile1 and RecentFile3 filled,
    // the list holds two paths, which are written back as consecutive numbers.
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const QString eintrag = einstellungen.value(QStringLiteral("RecentFile%1").arg(i)).toString();
        if (!eintrag.isEmpty())
            liste.push_back(eintrag.toStdString());
    }
    shell::NimmInListeAuf(liste, pfad);
    // Goes over every possible number, not just the filled ones, so that keys beyond the end of
    // the list are removed and no stale path stays behind.
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const QString schluessel = QStringLiteral("RecentFile%1").arg(i);
        if (i <= static_cast<int>(liste.size()))
            einstellungen.setValue(schluessel, QString::fromStdString(liste[i - 1]));
        else
            einstellungen.remove(schluessel);
    }
    // The settings are written out before the main window is told to reload its list.
    einstellungen.sync();
    if (auto* fenster = frmMDI::Instanz())
        fenster->LadeLetzteDateien();
}

}  // namespace

Programmstart::Programmstart(std::vector<std::string> argumente, std::string programm)
    : mArgumente(std::move(argumente)),
      mWerkzeuge(std::make_unique<StartWerkzeuge>([this] { mSplash->hide(); }, [](QDialog& fenster) { fenster.exec(); }))
{
    start::StartDienste dienste;
    // Only a plain pointer is handed over, so mWerkzeuge has to outlive the splash window that
    // receives these services.
    dienste.werkzeuge = mWerkzeuge.get();
    dienste.argumente = mArgumente;
    dienste.programm = std::move(programm);
    dienste.zeigeHauptfenster = [this] {
        // The member is set before MDIForm_Load runs, and the loading callbacks use the splash:
        // one passes on status texts, the other unloads it.
        mHauptfenster = std::make_unique<frmMDI>(ProgrammDienste());
        mHauptfenster->MDIForm_Load(
            mArgumente, [this](const QString& text) { mSplash->SetzeStatus(text); }, [this] { mSplash->Entlade(); });
    };
    dienste.zeigeAssistent = [] {};  // the new-album wizard comes with its own window
    dienste.beenden = [] { QCoreApplication::exit(0); };
    mSplash = std::make_unique<frmSplash>(std::move(dienste));

    auto& haken = album::haken();
    // This hook and the next two do nothing while there is no main window, so album code may call
    // them before it is created or after it is gone.
    haken.AktualisiereAlbumExplorer = [] {
        if (auto* fenster = frmMDI::Instanz())
            fenster->AktualisiereAlbumExplorer();
    };
    haken.WaehleExplorerKnoten = [](int knoten) {
        if (auto* fenster = frmMDI::Instanz())
            fenster->WaehleExplorerKnoten(knoten);
    };
    haken.StatusAktualisieren = [] {
        if (auto* fenster = frmMDI::Instanz())
            fenster->tmrSystemstatus_Timer();
    };
    // Unlike the neighbouring hooks this one holds this object, which is why the destructor must
    // replace it.
    haken.SchliesseStartfenster = [this] { mSplash->Entlade(); };
    haken.NeueLetzteDatei = NeueLetzteDatei;

    explorer::FrmBildviewer::SetzeWerkzeuge(std::make_shared<ExplorerWerkzeuge>());
    // Closing the explorer of the explorer start mode ends the program with its options saved.
    explorer::FrmBildviewer::SetzeProgrammende([] {
        // While the options file is marked as locked the program still ends, but nothing is
        // written.
        const auto& k = album::kern();
        if (!k.OptionendateiGesperrt)
            start::SchreibeOptionen(k.Programmpfad, k.ProgrammOptionen);
        QCoreApplication::exit(0);
    });

    haken.ErzeugeSuchdatei = webexport::ErzeugeSuchdatei;

    auto& generator = webexport::generatordienste();
    // Measures text for the generator with Qt's own font metrics. An empty font name falls back to
    // Arial, and sizes below 1 are raised to 1 because Qt accepts only positive point sizes.
    generator.Messe = [](const album::tSchrift& stil, const std::string& text) {
        QFont schrift(QString::fromStdString(stil.Schriftart.empty() ? "Arial" : stil.Schriftart));
        schrift.setPointSize(std::max(1, stil.Groesse));
        schrift.setBold(stil.Fett != 0);
        schrift.setItalic(stil.Kursiv != 0);
        schrift.setUnderline(stil.Unterstrichen != 0);
        // Without the single-line flag, line feeds count as breaks, so a text of two lines is
        // measured with the height of both.
        const QSize groesse = QFontMetrics(schrift).size(0, QString::fromStdString(text));
        return webexport::Textmass{groesse.width(), groesse.height()};
    };
    generator.ZeigeFortschritt = [](const std::string& text, int wert, int maximum) {
        if (auto* fenster = frmMDI::Instanz())
            fenster->ZeigeFortschritt(QString::fromStdString(text), wert, maximum);
    };
    // Qt stacks override cursors, so each call with true needs exactly one with false before the
    // normal cursor returns.
    generator.Sanduhr = [](bool an) {
        if (an)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
}

Programmstart::~Programmstart()
{
    // The hooks point into this object.
    auto& haken = album::haken();
    // An empty lambda instead of an empty std::function keeps the hook callable; calling an empty
    // one would throw.
    haken.SchliesseStartfenster = [] {};
    // Cleared before Entlade, so that taking the explorer down can't start the program end
    // function from the constructor.
    explorer::FrmBildviewer::SetzeProgrammende({});
    explorer::FrmBildviewer::Entlade();
    explorer::FrmBildviewer::SetzeWerkzeuge(nullptr);
    // The main window goes first, because the callbacks it was given for loading refer to the
    // splash.
    mHauptfenster.reset();
    mSplash.reset();
}

void Programmstart::Zeige()
{
    // Only the splash appears here; the main window follows when the zeigeHauptfenster service is
    // called.
    mSplash->show();
}

}  // namespace ui
