#pragma once
// What the control benchmarks share: the application object every widget needs first, and the
// benchmarks' photo-like test picture as a picture object for a control.

#include <QApplication>

#include "platform/Fensterfaden.h"

#include "Testbild.h"

namespace bench {

inline QApplication& Anwendung()
{
    static int argc = 1;
    static char name[] = "brisora_bench";
    static char* argv[] = {name, nullptr};
    // Work beside the window goes on from its event loop, as in the program.
    static auto* a = [] {
        auto* anwendung = new QApplication(argc, argv);
        platform::RichteFensterpostEin();
        return anwendung;
    }();
    return *a;
}

inline platform::PicturePtr Testfoto(int breite, int hoehe)
{
    imaging::cDIBSection dib;
    Testbild(dib, breite, hoehe);
    return dib.Picture();
}

}  // namespace bench
