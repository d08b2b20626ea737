#pragma once
// What the toolkit keeps for a test past its end, beside the program's own post: calls queued to
// objects of the window's thread (`QMetaObject::invokeMethod(…, Qt::QueuedConnection)`,
// `QTimer::singleShot(0, …)`, a queued signal), and timers of objects the test made that outlive
// it (a repeating timer without a parent). For the harness (support/Nachlass.cpp).

#include <string>

namespace testhilfe {

struct Qtreste {
    int anzahl = 0;
    std::string namen;  // a line each: how many, and on what
};

// Notes from now on which test made each object, so that a test's end finds the timers of the
// objects it made. Once, before the first test.
void FuehreObjektbuch();

// The objects made from now on are the test's that begins.
void BeginneObjektbuchDesTests();

// Delivers, once, what is posted to the objects of the calling thread (the window's) by now, and
// counts the queued calls among them, but for the calls of the program's own post that ran
// meanwhile (the harness counts those apart): `gelaufenePosten` counts every one that ran.
[[nodiscard]] Qtreste LiefereAufgeschobeneAufrufe(long (*gelaufenePosten)());

// The running timers of objects the test made on the calling thread that are still there once its
// fixture is gone: stopped, and named. A single shot of a later time (`QTimer::singleShot(ms, …)`)
// goes with them unnamed: nothing tells whether its receiver is gone, and then it does nothing.
[[nodiscard]] Qtreste HalteZeitgeberDesTestsAn();

}  // namespace testhilfe
