// The program's start: the program folder, the message box on screen, the start-up window whose
// timer runs the start steps, and the main window those steps open.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QColorDialog>

#include "album/Kern.h"
#include "app/Startablauf.h"
#include "app/ui/QtMeldungsdienst.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmMDI.h"
#include "app/ui/frmSplash.h"
#include "platform/Programmordner.h"
#include "platform/Prozess.h"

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
    d.ZeigeInfo = [] {
        ui::frmAbout info(ui::frmMDI::Instanz());
        info.exec();
    };
    d.Farbe = [](int32_t start) -> std::optional<int32_t> {
        const QColor farbe = QColorDialog::getColor(QColor(start & 0xFF, (start >> 8) & 0xFF, (start >> 16) & 0xFF),
                                                    ui::frmMDI::Instanz());
        if (!farbe.isValid())
            return std::nullopt;
        return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
    };
    return d;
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
    album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());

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
    splash->show();
    const int ergebnis = QApplication::exec();
    hauptfenster.reset();
    splash.reset();
    return ergebnis;
}
