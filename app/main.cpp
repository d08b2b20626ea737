// The program's start: the program folder, the message box on screen, the start-up window whose
// timer runs the start steps, and the main window those steps open.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QSettings>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Ungespeichert.h"
#include "app/Startablauf.h"
#include "app/frmHinweis.h"
#include "app/shell/LetzteDateien.h"
#include "app/ui/QtDialoge.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmMDI.h"
#include "app/ui/frmSplash.h"
#include "platform/Ereignisse.h"
#include "platform/Programmordner.h"
#include "platform/Prozess.h"
#include "platform/Signalton.h"

namespace {

// The tools of the start modes come with the picture explorer and the image tools.
class NochKeineWerkzeuge : public start::IStartWerkzeuge {
public:
    Lauf Explorer(const std::string&) override { return Lauf::Fehlt; }
    Lauf RoteAugen(const std::string&, bool) override { return Lauf::Fehlt; }
    Lauf Bildbearbeitung(const std::string&, bool) override { return Lauf::Fehlt; }
    Lauf Groessenaenderung(const std::string&, bool) override { return Lauf::Fehlt; }
};

ui::HauptfensterDienste ProgrammDienste()
{
    ui::HauptfensterDienste d = ui::GrundDienste();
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
    d.ZeigeInfo = [] {
        ui::frmAbout info(ui::frmMDI::Instanz());
        info.exec();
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
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const QString eintrag = einstellungen.value(QStringLiteral("RecentFile%1").arg(i)).toString();
        if (!eintrag.isEmpty())
            liste.push_back(eintrag.toStdString());
    }
    shell::NimmInListeAuf(liste, pfad);
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const QString schluessel = QStringLiteral("RecentFile%1").arg(i);
        if (i <= static_cast<int>(liste.size()))
            einstellungen.setValue(schluessel, QString::fromStdString(liste[i - 1]));
        else
            einstellungen.remove(schluessel);
    }
    einstellungen.sync();
    if (auto* fenster = ui::frmMDI::Instanz())
        fenster->LadeLetzteDateien();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisora"));
    QApplication::setApplicationVersion(QStringLiteral(BRISORA_VERSION));

    auto& kern = album::kern();
    kern.Programmpfad = platform::ErmittleProgrammpfad();
    if (const auto fehler = platform::RichteProgrammordnerEin(kern.Programmpfad, platform::ShippedRessourcen())) {
        std::fprintf(stderr, "Brisora: Programmordner %s kann nicht angelegt werden: %s\n",
                     kern.Programmpfad.c_str(), fehler->c_str());
        return 1;
    }
    kern.Testmodus = platform::TestmodusMarkeVorhanden(kern.Programmpfad);
    ui::RichteDiensteEin();
    imaging::SetzeHinweisdienst(std::make_shared<Hinweisfenster>());
    // Long picture work lets timers and repaints run between its steps, but no user input.
    platform::SetzeEreignispumpe([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    platform::SetzeSignalton([] { QApplication::beep(); });

    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i)
        argumente.emplace_back(argv[i]);

    NochKeineWerkzeuge werkzeuge;
    std::unique_ptr<ui::frmSplash> splash;
    std::unique_ptr<ui::frmMDI> hauptfenster;
    start::StartDienste dienste;
    dienste.werkzeuge = &werkzeuge;
    dienste.argumente = argumente;
    dienste.programm = platform::EigenesProgramm();
    dienste.zeigeHauptfenster = [&] {
        hauptfenster = std::make_unique<ui::frmMDI>(ProgrammDienste());
        hauptfenster->MDIForm_Load(
            argumente, [&](const QString& text) { splash->SetzeStatus(text); }, [&] { splash->Entlade(); });
    };
    dienste.zeigeAssistent = [] {};  // the new-album wizard comes with its own window
    dienste.beenden = [] { QCoreApplication::exit(0); };
    splash = std::make_unique<ui::frmSplash>(std::move(dienste));

    auto& haken = album::haken();
    haken.AktualisiereAlbumExplorer = [] {
        if (auto* fenster = ui::frmMDI::Instanz())
            fenster->AktualisiereAlbumExplorer();
    };
    haken.WaehleExplorerKnoten = [](int knoten) {
        if (auto* fenster = ui::frmMDI::Instanz())
            fenster->WaehleExplorerKnoten(knoten);
    };
    haken.StatusAktualisieren = [] {
        if (auto* fenster = ui::frmMDI::Instanz())
            fenster->tmrSystemstatus_Timer();
    };
    haken.SchliesseStartfenster = [&] {
        if (splash)
            splash->Entlade();
    };
    haken.NeueLetzteDatei = NeueLetzteDatei;
    splash->show();
    const int ergebnis = QApplication::exec();
    hauptfenster.reset();
    splash.reset();
    return ergebnis;
}
