#!/usr/bin/env bash
# Checks that the source folders stand on each other in floors: a file may include files of its
# own folder and of the floors below it, never of its own floor's other folders or of a floor
# above. So no two folders can need each other, and a folder builds on what lies under it.
#
# The engines show no message box either: they hand their messages back for the window or command
# that called them to show, so no file of an engine folder includes the message box's header.
#
# Two more rules keep one way for one idea: no two product files share a base name (the control
# libraries' `Bibliothek` and `Plugin`, one pair per library, excepted), and no code compares a
# literal element-kind word: the kinds are `album::Elementart`, their words stand once in
# album/Elementart.h and are reached by name (`album::ArtAusOrdnung`, `album::Artname`, the insert
# tools' `seitenfenster::kBild` …).
#
#   scripts/ebenen.sh [SOURCE_FOLDER]   lists every include that breaks the floors and every file
#                                       against the two rules; fails if any.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The floors, lowest first; a line's folders stand side by side. A folder below another one listed
# (pages/geometrie below pages) is a folder of its own; every other subfolder belongs to its parent.
ebenen=(
  "platform"
  "album imaging"
  "archiv ui"
  "controls pages/geometrie export options"
  "pages/seitenfenster tools/explorer tools/editor"
  "pages/bearbeiten"
  "pages"
  "dialogs pages/werkzeuge tools/panorama tools/print"
  "app"
  "scripts"
  "tests"
  "bench fuzz"
)

# The widget-free engine folders (their fenster/ subfolders and the options window excepted).
engines=(album imaging archiv export options tools/explorer tools/editor tools/print tools/panorama
         pages/geometrie pages/bearbeiten)
# Files of those folders that still show their own messages, each with the reason it may.
zeigen_selbst=(
  "album/Meldung.cpp"                      # the message box itself
  "album/Haken.cpp"                        # the hooks' defaults when no window is wired
  "album/KopflosesSeitenFenster.cpp"       # the page window without widgets stands in for a window
)
meldungsfehler=0

# The product's files: everything but the tests, benchmarks, fuzz targets and scripts.
produkt() {
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    grep -v -E '^(tests|bench|fuzz|scripts)/' |
    while read -r datei; do [ -f "$datei" ] && printf '%s\n' "$datei"; done
}

namensfehler=0
while read -r anzahl name; do
  case "$name" in Bibliothek|Plugin) continue ;; esac
  echo "$anzahl product files are named $name: $(produkt | grep -E "(^|/)$name\.(cpp|h)\$" | tr '\n' ' ')(give each its own name)"
  namensfehler=1
done < <(produkt | sed -E 's/\.(cpp|h)$//' | sort -u | awk -F/ '{ print $NF }' | sort | uniq -c | awk '$1 > 1')

# Element-kind words compared as literals; a file may only where the word means something else.
artwortfehler=0
kein_artwort=(
  "app/fenster/Bilder.cpp"                 # "Bild" is the album tree's picture key
)
artwort='"(Text|Bild|Panorama|Suchmaschine|text|bild|panorama|spherama|suchmaschine)"'
while IFS= read -r treffer; do
  datei="${treffer%%:*}"
  for erlaubt in "${kein_artwort[@]}"; do [ "$datei" = "$erlaubt" ] && continue 2; done
  echo "$treffer: an element-kind word compared as a literal (use album::Elementart and its words)"
  artwortfehler=1
done < <(produkt | xargs grep -n -E "([!=]=[[:space:]]*(QStringLiteral\(|QLatin1String\()?$artwort|$artwort\)?[[:space:]]*[!=]=)" |
           grep -v -E '^[^:]*:[0-9]+:[[:space:]]*//' || true)

# One grep over all engine files: a grep per file cost seconds of process starts.
engine_muster=()
for ordner in "${engines[@]}"; do engine_muster+=("$ordner/*.cpp" "$ordner/*.h"); done
while read -r datei; do
  case "$datei" in */fenster/*|options/Optionsfenster*) continue ;; esac
  for erlaubt in "${zeigen_selbst[@]}"; do [ "$datei" = "$erlaubt" ] && continue 2; done
  echo "$datei shows messages itself (includes album/Meldung.h): return them instead (album/Ergebnis.h)"
  meldungsfehler=1
done < <(git ls-files --cached --others --exclude-standard -z -- "${engine_muster[@]}" |
           xargs -0 grep -l -s '^[[:space:]]*#[[:space:]]*include[[:space:]]*"album/Meldung\.h"' || true)

tabelle=""
for i in "${!ebenen[@]}"; do
  for ordner in ${ebenen[$i]}; do tabelle+="$ordner $i"$'\n'; done
done

git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
  while read -r datei; do [ -f "$datei" ] && printf '%s\n' "$datei"; done |
  xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1 \2/' |
  while read -r datei ziel; do
    # Only includes named from the source folder count; the others are a folder's own.
    [ -f "$ziel" ] && printf '%s %s\n' "$datei" "$ziel"
  done |
  awk -v tabelle="$tabelle" '
    BEGIN {
      n = split(tabelle, zeilen, "\n")
      for (i = 1; i <= n; i++) if (zeilen[i] != "") { split(zeilen[i], f, " "); ebene[f[1]] = f[2] }
    }
    # The folder of the table a path belongs to: the longest one that begins it.
    function ordner(pfad,    teile, k, m, kandidat, best) {
      m = split(pfad, teile, "/"); best = ""; kandidat = ""
      for (k = 1; k < m; k++) {
        kandidat = (k == 1) ? teile[1] : kandidat "/" teile[k]
        if (kandidat in ebene) best = kandidat
      }
      return best
    }
    {
      von = ordner($1); nach = ordner($2)
      if (von == "" || nach == "") {
        if (!((von == "" ? $1 : $2) in gemeldet)) {
          print "no floor for the folder of " (von == "" ? $1 : $2) " (scripts/ebenen.sh)"
          gemeldet[von == "" ? $1 : $2] = 1; fehler++
        }
        next
      }
      if (von != nach && ebene[nach] >= ebene[von]) {
        print $1 " (" von ", floor " ebene[von] ") includes " $2 " (" nach ", floor " ebene[nach] ")"
        fehler++
      }
    }
    END {
      if (fehler) { print fehler " include(s) against the floors"; exit 1 }
      print "includes point down only"
    }'
[ "$meldungsfehler" = 0 ] || { echo "engines that show messages themselves"; exit 1; }
[ "$namensfehler" = 0 ] || { echo "product files that share a base name"; exit 1; }
[ "$artwortfehler" = 0 ] || { echo "element-kind words compared as literals"; exit 1; }
