// The program's start: the program folder, the services behind the album core, and the start-up
// window whose timer runs the start steps and opens the main window.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>

#include "album/Kern.h"
#include "album/Protokoll.h"
#include "app/Programmdialoge.h"
#include "app/fenster/Programmende.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/Signalende.h"
#include "platform/Fadenregel.h"
#include "platform/Fensterfaden.h"
#include "platform/Klangdecoder.h"
#include "platform/Programmordner.h"
#include "platform/Prozess.h"
#include "platform/Signalton.h"
#include "platform/Beendensignale.h"
#include "platform/Bildspeicher.h"
#include "ui/QtDialoge.h"

int main(int argc, char** argv)
{
    // Before any thread: TERM, HUP and INT stay the program's, whatever a library does to them.
    if (!platform::SperreBeendensignale())
        std::fprintf(stderr, "Brisora: a thread ran before the program blocked TERM, HUP and INT\n");
    platform::BehalteBildspeicher();
    platform::WaehleMedienbackend();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisora"));
    QApplication::setApplicationVersion(QStringLiteral(BRISORA_VERSION));

    auto& kern = album::kern();
    kern.Programmpfad = platform::ErmittleProgrammpfad();
    if (const auto fehler = platform::RichteProgrammordnerEin(kern.Programmpfad, platform::ShippedRessourcen())) {
        std::fprintf(stderr, "Brisora: the program folder %s cannot be made: %s\n",
                     kern.Programmpfad.c_str(), fehler->c_str());
        return 1;
    }
    kern.Testmodus = platform::TestmodusMarkeVorhanden(kern.Programmpfad);
    // A file decoded or a worker waited for on the window's thread is a fault of the program, but
    // the user's work goes on: the entry refuses, as a stopped one does, and the trace log names it.
    platform::SetzeFadenregel({platform::IstFensterfaden, [](std::string_view eingang) {
                                   album::SchreibeLog(std::string(eingang) + " - refused on the window's thread");
                               }});
    ui::RichteDiensteEin(std::make_shared<Programmdialoge>());
    // Work that ran beside the window goes on from its event loop.
    platform::RichteFensterpostEin();
    platform::SetzeSignalton([] { QApplication::beep(); });
    // TERM, HUP and INT (a logout, a closed terminal, Ctrl+C) end the program without losing the
    // user's work.
    hauptfenster::FangeBeendensignale();

    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i)
        argumente.emplace_back(argv[i]);
    hauptfenster::Programmstart start(std::move(argumente), platform::EigenesProgramm());
    start.Zeige();
    return hauptfenster::BeendeNachDerSchleife(QApplication::exec());
}
