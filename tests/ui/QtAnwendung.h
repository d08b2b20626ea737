#pragma once
// One application object for all widget tests of the program (offscreen under ctest), whose
// event loop takes what work beside the window goes on with, as the program's does.

#include <QApplication>

#include "platform/Fensterfaden.h"
#include "support/Nachlass.h"

namespace testhilfe {

inline QApplication& Anwendung()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* anwendung = [] {
        auto* a = new QApplication(argc, argv);
        platform::RichteFensterpostEin();
        testhilfe::ZaehleFensterpost();
        return a;
    }();
    return *anwendung;
}

}  // namespace testhilfe
