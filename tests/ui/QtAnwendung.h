#pragma once
// One application object for all widget tests of the program (offscreen under ctest).

#include <QApplication>

namespace testhilfe {

inline QApplication& Anwendung()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* anwendung = new QApplication(argc, argv);
    return *anwendung;
}

}  // namespace testhilfe
