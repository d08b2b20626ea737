#include "Benchprogrammlauf.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <QApplication>
#include <QMdiArea>
#include <QSettings>
#include <QPushButton>
#include <QTimer>

#include "Steuerbild.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "app/Programmdialoge.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmSplash.h"
#include "app/fenster/frmMDI.h"
#include "controls/host/Steuerregister.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "platform/Fensterfaden.h"
#include "platform/Programmordner.h"
#include "platform/Bildspeicher.h"
#include "ui/FrageDialog.h"
#include "ui/QtDialoge.h"

namespace bench {

bool RichteProgrammEin(const std::filesystem::path& ordner)
{
    platform::BehalteBildspeicher();
    std::filesystem::create_directories(ordner / "programm");
    ::setenv("XDG_CONFIG_HOME", (ordner / "config").c_str(), 1);
    // The desktop entries and file types stay from run to run, as on the user's machine: only the
    // first run registers them, every later one times the start the user meets each day.
    ::setenv("XDG_DATA_HOME", (std::filesystem::temp_directory_path() / "brisora-bench-daten").c_str(), 1);
    // The start-up window's steps at a short tick; the start itself is not timed.
    ::setenv("BRISORA_STARTTAKT", "5", 1);
    Anwendung();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((ordner / "config").string()));
    auto& kern = album::kern();
    kern.Programmpfad = (ordner / "programm").string() + "/";
    return !platform::RichteProgrammordnerEin(kern.Programmpfad, platform::ShippedRessourcen());
}

void LaufeImProgramm(const std::function<void()>& arbeit)
{
    ui::RichteDiensteEin(std::make_shared<Programmdialoge>());
    platform::RichteFensterpostEin();
    hauptfenster::Programmstart start({}, "/usr/bin/brisora");
    QTimer takt;
    bool begonnen = false;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* frage = dynamic_cast<ui::frmFrageJaNeinAlle*>(modal))
                frage->Knopf("nein")->click();
            else
                modal->close();
            return;
        }
        hauptfenster::frmMDI* haupt = start.Hauptfenster();
        // The wizard comes after the main window, in the same start step: the work begins as soon
        // as the main window stands alone with the start's steps through, as the user's first
        // command can.
        const start::Startablauf& ablauf = start.Startfenster()->Ablauf();
        if (begonnen || !haupt || !haupt->isVisible() || ablauf.Zaehler() < 4 || ablauf.ImSchritt())
            return;
        begonnen = true;
        // From the event loop, as a menu command runs: this timer goes on answering questions.
        QTimer::singleShot(0, [&] {
            arbeit();
            QCoreApplication::exit(0);
        });
    });
    takt.start(20);
    start.Zeige();
    QApplication::exec();
}

void LaufeOhneHauptfenster(const std::function<void()>& arbeit)
{
    steuerung::Register().LadeBibliotheken(steuerung::Steuerordner());
    QMdiArea bereich;
    bereich.resize(1400, 1000);
    bereich.show();
    album::haken().SeitenFensterFabrik = [&, teile = seiten::Seitenfensterteile()](int16_t slot) {
        return seiten::frmNotePad::Erzeuge(slot, &bereich, teile);
    };
    arbeit();
    album::haken().SeitenFensterFabrik = nullptr;
}

bool Antwort(const std::function<void(std::function<void(bool)> danach)>& starte)
{
    const auto antwort = std::make_shared<std::optional<bool>>();
    starte([antwort](bool ja) { *antwort = ja; });
    while (!antwort->has_value())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return **antwort;
}

bool SeitenLadenNoch()
{
    const auto& status = album::kern().SeitenStatus;
    for (size_t s = 1; s < status.size(); ++s)
        if (const seiten::Seitenflaeche* f = seiten::FlaecheVon(static_cast<int32_t>(s)); f && f->Lader().Laedt())
            return true;
    return false;
}

}  // namespace bench
