#!/usr/bin/env bash
# Checks that work comes back to the window's thread one way: in its job's continuation, and while
# it runs through `platform::PosteAnFenster`, which makes a call from a job's work the job's own
# (counted with it, run before its continuation, dropped with its owner; platform/Arbeitsauftrag.h).
# Qt's own ways of handing a call to an object's thread (`QMetaObject::invokeMethod`,
# `QTimer::singleShot`) bypass that: a call posted so from a worker is counted nowhere, outlives
# its window unseen and may run after the test that left it. They stay in the files below alone,
# each of which hands its calls on the window's thread itself, to itself, with the reason it may.
# Nothing waits for the window on another thread either. A future or promise, a blocking queued
# call, waits for whoever answers: none is used at all. A thread that blocks until another one acts
# (a condition variable, a semaphore, latch or barrier, an atomic's wait) or sleeps (in a loop
# that polls a flag) does so only in the files below, each of which waits for workers, helpers,
# files or the window's own post, never for the window's thread, with the reason it may. A worker
# that must hear from the window ends its job and goes on in a new one; a run the window drives
# shows its progress and takes its stop itself (`ui::Laufanzeige`).
#
#   scripts/rueckweg.sh [SOURCE_FOLDER]   lists every use outside these files; fails if any.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Files that hand calls on the window's thread to its own event loop.
eigene_runde=(
  "platform/Fensterfaden.cpp"                 # the program's post into the window's event loop itself
  "ui/Arbeitsfenster.cpp"                     # a job's window shows after half a second
  "ui/Fortschrittsfenster.cpp"                # the main window closes from the event loop, not within a close
  "ui/Zahlfeld.cpp"                          # a refused number's message shows after the focus change
  "ui/Schliesswache.cpp"                      # a window closed or destroyed from outside closes from the event loop, past the X server's notice
  "app/fenster/Programmstart.cpp"             # the start-up window shows from the event loop
  "app/fenster/frmMDI.cpp"                    # a close comes again once the modal window over it went
  "app/fenster/PfadSuchen.cpp"                # a minimised chooser comes back from the event loop
  "ui/Modalanzeige.cpp"                       # a window closes once the questions over it went
  "options/Optionsfenster.cpp"                # the window's first timer tick
  "export/fenster/FrmHTMLGenerator.cpp"       # the export window closes from the event loop
  "tools/editor/fenster/frmBildbearbeitung.cpp"  # the designer's first timer tick
  "tools/print/fenster/frmAVImaker.cpp"       # the AVI maker's first timer tick
  "pages/Oeffnungslauf.cpp"                   # an album's opening goes on in the loop's next round
  "pages/Seitenflaeche.cpp"                   # a page built in parts goes on in the loop's next round
  "pages/Bildereinfuegen.cpp"                 # the next inserted picture in the loop's next round
  "pages/Bildlader.cpp"                       # what waits for a page's pictures goes on in the next round
)

# Files whose threads wait for another thread's act or sleep, and what they wait for.
wartende=(
  "platform/Arbeitspool.cpp"      # the pool's threads wait for work and bands; the window's thread runs its bands itself
  "platform/Fensterpost.cpp"      # the window's own post: a program without an event loop waits there for posted calls
  "platform/Lesespeicher.cpp"     # a read waits for the memory other reads give back; no read runs on the window's thread
  "platform/Begrenzterlauf.cpp"   # a killed helper process is reaped
  "platform/Dateisperre.cpp"      # another program that clears a left lock holds it for a moment
  "tools/explorer/Thumbwerkstatt.cpp"  # a benchmark waits for the thumbnail workers
  "ui/Arbeitsfenster.cpp"         # the program's end waits, bounded, for the works, once the window's loop is over
)

fehler=0
# The program's own sources: the files git knows in a checkout, else every source below the folder.
produkt() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort
  fi | grep -v -E '^(tests|bench|fuzz|scripts)/' |
    while read -r datei; do [ -f "$datei" ] && printf '%s\n' "$datei"; done
}
# The lines of the program's sources that match the extended pattern, comments left out.
treffer() {
  produkt | xargs -r grep -H -n -E "$1" | grep -v -E '^[^:]*:[0-9]+:[[:space:]]*//' || true
}

while IFS= read -r treffer; do
  datei="${treffer%%:*}"
  for erlaubt in "${eigene_runde[@]}"; do [ "$datei" = "$erlaubt" ] && continue 2; done
  echo "$treffer: a call handed to the window's thread past the job's way back (a job's continuation, platform::PosteAnFenster)"
  fehler=1
done < <(treffer 'QMetaObject::invokeMethod|QTimer::singleShot')

while IFS= read -r treffer; do
  echo "$treffer: a worker that waits for the window's answer (end the job, ask in its continuation, go on in a new one)"
  fehler=1
done < <(treffer 'BlockingQueuedConnection|std::promise|std::(shared_)?future|packaged_task|std::async|QFuture|QPromise|QtConcurrent')

while IFS= read -r treffer; do
  datei="${treffer%%:*}"
  for erlaubt in "${wartende[@]}"; do [ "$datei" = "$erlaubt" ] && continue 2; done
  echo "$treffer: a thread that waits for another's act (the window's?): hand the work out and go on in its continuation, or name the file and what it waits for"
  fehler=1
done < <(treffer 'condition_variable|QWaitCondition|semaphore|QSemaphore|std::latch|std::barrier|atomic_wait|\.(wait|wait_for|wait_until)\(|sleep_for|sleep_until|nanosleep|(^|[^[:alnum:]_])u?sleep\(|QThread::[mu]?sleep|this_thread::yield')

[ "$fehler" = 0 ] || { echo "calls to the window's thread outside the job's way back"; exit 1; }
echo "every call comes back through its job"
