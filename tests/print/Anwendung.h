#pragma once
// The application object the widget and printing tests need; made once for the test program.

#include <QApplication>

#include "platform/Fensterfaden.h"
#include "support/Nachlass.h"

namespace drucktest {

inline void SichereAnwendung()
{
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        new QApplication(argc, argv);
        platform::RichteFensterpostEin();
        testhilfe::ZaehleFensterpost();
    }
}

}  // namespace drucktest
