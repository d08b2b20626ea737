#!/usr/bin/env bash
# The way-back guard (scripts/rueckweg.sh) run on small source trees of one file each: every way a
# thread can wait for the window's answer fails it, and what it allows passes (a comment, a file
# it names with its reason, the tests' own folders).
#
#   tests/rueckweg_faelle.sh GUARD_SCRIPT
set -uo pipefail
waechter="$1"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

fehler=0
# fall EXPECTED FILE LINE: a tree with FILE holding LINE; EXPECTED is "fails" or "passes".
fall() {
  local erwartet="$1" datei="$2" zeile="$3" baum
  baum="$(mktemp -d "$ordner/baum.XXXXXX")"
  mkdir -p "$baum/$(dirname "$datei")"
  printf '#include "x.h"\nvoid f()\n{\n    %s\n}\n' "$zeile" >"$baum/$datei"
  local ausgabe status
  ausgabe="$(bash "$waechter" "$baum" 2>&1)"
  status=$?
  if { [ "$erwartet" = fails ] && [ "$status" = 0 ]; } || { [ "$erwartet" = passes ] && [ "$status" != 0 ]; } ||
     { [ "$erwartet" = fails ] && ! grep -q -F "$datei:4:" <<<"$ausgabe"; }; then
    echo "expected the guard to say $erwartet for $datei: $zeile"
    printf '%s\n' "$ausgabe" | sed 's/^/    /'
    fehler=1
  fi
}

# A worker that waits for the window's answer, in any form.
fall fails pages/Lauf.cpp 'QMetaObject::invokeMethod(ziel, [] {}, Qt::BlockingQueuedConnection);'
fall fails pages/Lauf.cpp 'std::promise<int> antwort;'
fall fails pages/Lauf.cpp 'std::future<int> antwort = gefragt.get_future();'
fall fails pages/Lauf.cpp 'std::shared_future<void> ende;'
fall fails pages/Lauf.cpp 'auto ergebnis = std::async(std::launch::async, rechne);'
fall fails pages/Lauf.cpp 'std::packaged_task<int()> aufgabe(rechne);'
fall fails pages/Lauf.cpp 'QFuture<void> ende = QtConcurrent::run(rechne);'
# A thread that blocks until another acts, or sleeps while it polls a flag.
fall fails pages/Lauf.cpp 'std::condition_variable geendet;'
fall fails pages/Lauf.cpp 'std::condition_variable_any geendet;'
fall fails pages/Lauf.cpp 'geendet.wait_for(sperre, std::chrono::milliseconds(20));'
fall fails pages/Lauf.cpp 'geendet.wait(sperre, [&] { return ende; });'
fall fails pages/Lauf.cpp 'mStand->leer.wait_until(sperre, frist);'
fall fails pages/Lauf.cpp 'ende.wait(false);'
fall fails pages/Lauf.cpp 'QWaitCondition geendet;'
fall fails pages/Lauf.cpp 'std::binary_semaphore frei{0};'
fall fails pages/Lauf.cpp 'QSemaphore frei;'
fall fails pages/Lauf.cpp 'std::latch alle{4};'
fall fails pages/Lauf.cpp 'std::barrier runde{4};'
fall fails pages/Lauf.cpp 'while (!ende) std::this_thread::sleep_for(std::chrono::milliseconds(20));'
fall fails pages/Lauf.cpp 'while (!ende) std::this_thread::sleep_until(naechste);'
fall fails pages/Lauf.cpp 'while (!ende) std::this_thread::yield();'
fall fails pages/Lauf.cpp 'while (!ende) ::usleep(2000);'
fall fails pages/Lauf.cpp 'while (!ende) sleep(1);'
fall fails pages/Lauf.cpp 'while (!ende) QThread::msleep(20);'
fall fails pages/Lauf.h 'nanosleep(&dauer, nullptr);'
# A call handed to the window's thread past the job's way back.
fall fails pages/Lauf.cpp 'QTimer::singleShot(0, ziel, [] {});'
# What the guard allows.
fall passes pages/Lauf.cpp '// std::condition_variable geendet; sleep_for in a comment'
fall passes platform/Arbeitspool.cpp 'std::condition_variable mArbeitDa;'
fall passes ui/Arbeitsfenster.cpp 'QTimer::singleShot(500, fenster, zeige);'
fall passes tests/LaufTest.cpp 'std::this_thread::sleep_for(std::chrono::milliseconds(1));'
fall passes pages/Lauf.cpp 'warteschlange.push_back(auftrag); Schlafmodus(); wartezeit = 3;'

[ "$fehler" = 0 ] || exit 1
echo "the guard sees every way back and every wait it was shown"
