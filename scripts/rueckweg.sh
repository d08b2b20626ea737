#!/usr/bin/env bash
# Checks that work comes back to the window's thread one way: in its job's continuation, and while
# it runs through `platform::PosteAnFenster`, which makes a call from a job's work the job's own
# (counted with it, run before its continuation, dropped with its owner; platform/Arbeitsauftrag.h).
# Qt's own ways of handing a call to an object's thread (`QMetaObject::invokeMethod`,
# `QTimer::singleShot`) bypass that: a call posted so from a worker is counted nowhere, outlives
# its window unseen and may run after the test that left it. They stay in the files below alone,
# each of which hands its calls on the window's thread itself, to itself, with the reason it may.
# Nothing waits for the window's answer on another thread either: no blocking queued call, no
# promise that a worker would wait on.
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
  "ui/Zerstoerwache.cpp"                      # a window destroyed from outside closes from the event loop, past the X server's notice
  "app/fenster/Signalende.cpp"                # the same, at a signal's end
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

fehler=0
produkt() {
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    grep -v -E '^(tests|bench|fuzz|scripts)/' |
    while read -r datei; do [ -f "$datei" ] && printf '%s\n' "$datei"; done
}

while IFS= read -r treffer; do
  datei="${treffer%%:*}"
  for erlaubt in "${eigene_runde[@]}"; do [ "$datei" = "$erlaubt" ] && continue 2; done
  echo "$treffer: a call handed to the window's thread past the job's way back (a job's continuation, platform::PosteAnFenster)"
  fehler=1
done < <(produkt | xargs grep -n -E 'QMetaObject::invokeMethod|QTimer::singleShot' |
           grep -v -E '^[^:]*:[0-9]+:[[:space:]]*//' || true)

while IFS= read -r treffer; do
  echo "$treffer: a worker that waits for the window's answer (end the job, ask in its continuation, go on in a new one)"
  fehler=1
done < <(produkt | xargs grep -n -E 'BlockingQueuedConnection|std::promise' |
           grep -v -E '^[^:]*:[0-9]+:[[:space:]]*//' || true)

[ "$fehler" = 0 ] || { echo "calls to the window's thread outside the job's way back"; exit 1; }
echo "every call comes back through its job"
