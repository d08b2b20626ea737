#!/usr/bin/env bash
# Compiles source files and headers each on its own, syntax only, with the flags of the build
# folder's compile_commands.json. The build compiles its sources in batches (CMakeLists.txt), where
# a file that does not include what it uses still builds when an earlier file of its batch did;
# alone, in a build without batches or in a batch a new file reshuffled, it fails.
#
#   scripts/einzeln.sh BUILD_DIR              the files the commits on top of main change (see below)
#   scripts/einzeln.sh BUILD_DIR seit COMMIT  the files changed since COMMIT, in the working tree too
#   scripts/einzeln.sh BUILD_DIR alle         every file (about half an hour of processor time)
#
# The changed files are those the diff names, and every file that includes (also through other
# headers) a header from which an include was taken out. Without COMMIT: since the fork from main
# (origin/main, else main); on main itself, since its first parent, which takes in a merged branch
# whole. A header is compiled with the flags of a source that includes it; one that the source of
# its own name includes first is compiled with that source. Sources the build folder does not
# compile (the fuzz targets, built with clang alone) are left out. BRISORA_JOBS compiles so many at
# once (default: the processors). The build folder must be built: sources include what its code
# generator made. Exit status 0 when every file compiled alone without a warning,
# 1 when one did not, 2 on wrong use, 77 when there is no history to find the changes in.
set -uo pipefail

bau=${1:?usage: scripts/einzeln.sh BUILD_DIR [seit COMMIT | alle]}
bau=$(cd "$bau" && pwd) || exit 2
quellen=$(cd "$(dirname "$0")/.." && pwd)
modus=${2:-}
jobs=${BRISORA_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ -f "$bau/compile_commands.json" ] || { echo "no compile_commands.json in $bau: configure it with CMake first" >&2; exit 2; }
cd "$quellen" || exit 2
if ! git rev-parse -q --verify HEAD >/dev/null; then
  [ "$modus" = alle ] || { echo "$quellen is no git checkout: no changes to check"; exit 77; }
  echo "$quellen is no git checkout" >&2
  exit 2
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/brisora-einzeln.XXXXXX") || exit 2
trap 'rm -rf "$arbeit"' EXIT

# The sources the build compiles: file (below the sources), build folder and compile command, by
# tabs. A batch's command serves each file of the batch. The command ends in "-o OBJECT -c FILE",
# which becomes "-fsyntax-only"; the dependency file options go.
awk -v quellen="$quellen/" '
  function wert(zeile) {
    sub(/^[^:]*: *"/, "", zeile); sub(/",?[ \t\r]*$/, "", zeile)
    gsub(/\\\\/, "\001", zeile); gsub(/\\"/, "\"", zeile); gsub(/\001/, "\\", zeile)
    return zeile
  }
  function quelle(datei) { if (index(datei, quellen) == 1) print substr(datei, length(quellen) + 1) "\t" ordner "\t" befehl }
  /^ *"directory":/ { ordner = wert($0) }
  /^ *"command":/ {
    befehl = wert($0)
    gsub(/ -MD| -MT [^ ]+| -MF [^ ]+/, "", befehl)
    sub(/ -o [^ ]+ -c [^ ]+$/, " -fsyntax-only", befehl)
  }
  /^ *"file":/ {
    datei = wert($0)
    if (datei ~ /\/Unity\/unity_[0-9]+_cxx\.cxx$/) {
      while ((getline zeile < datei) > 0)
        if (zeile ~ /^#include "/) { sub(/^#include "/, "", zeile); sub(/"$/, "", zeile); quelle(zeile) }
      close(datei)
    } else {
      quelle(datei)
    }
  }
' "$bau/compile_commands.json" | awk -F'\t' '!gesehen[$1]++' >"$arbeit/quellen"
if [ ! -s "$arbeit/quellen" ]; then
  echo "compile_commands.json in $bau names no source of $quellen" >&2
  exit 2
fi

# Who includes what: the including file and what it includes, "NAME for a file of the program by
# its name without its folder (it is included by a path from the source folder, its own folder or
# a target's), <NAME for a system or library header.
git grep --untracked -E '^[ \t]*#[ \t]*include[ \t]*["<]' -- '*.cpp' '*.h' |
  sed -E -e 's|^([^:]*):[ \t]*#[ \t]*include[ \t]*"([^"]*/)?([^"/]*)".*|\1\t"\3|' \
    -e 's|^([^:]*):[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*|\1\t<\2|' >"$arbeit/einbindungen"

# The files to check.
if [ "$modus" = alle ]; then
  git ls-files '*.cpp' '*.h' >"$arbeit/auswahl"
else
  case "$modus" in
    seit) basis=${3:?usage: scripts/einzeln.sh BUILD_DIR seit COMMIT} ;;
    "")
      basis=
      for hauptlinie in origin/main main; do
        if git rev-parse -q --verify "$hauptlinie^{commit}" >/dev/null; then
          basis=$(git merge-base HEAD "$hauptlinie")
          break
        fi
      done
      if [ -z "$basis" ] || [ "$basis" = "$(git rev-parse HEAD)" ]; then
        basis=$(git rev-parse -q --verify 'HEAD^1^{commit}') || { echo "no history to compare with (a shallow clone?)"; exit 77; }
      fi
      ;;
    *) echo "usage: scripts/einzeln.sh BUILD_DIR [seit COMMIT | alle]" >&2; exit 2 ;;
  esac
  git rev-parse -q --verify "$basis^{commit}" >/dev/null || { echo "no commit $basis" >&2; exit 2; }
  echo "files changed since $(git log -1 --format='%h %s' "$basis" | cut -c1-100)"
  { git diff --name-only "$basis" -- '*.cpp' '*.h'; git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } >"$arbeit/auswahl"
  # A header from which an include was taken out, and each file that includes it (through other
  # headers too) and no longer reaches what was taken out by any other way.
  git diff "$basis" -- '*.h' |
    sed -n -E -e 's|^\+\+\+ (b/)?(.*)|+\2|p' \
      -e 's|^-[ \t]*#[ \t]*include[ \t]*"([^"]*/)?([^"/]*)".*|-"\2|p' -e 's|^-[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*|-<\1|p' |
    awk -F'\t' '
      function name(pfad) { sub(/.*\//, "", pfad); return pfad }
      # Everything FILE reaches through the includes of the program files it includes.
      function erreicht(datei,    offen, n, i, k, j, e, teil, t, gesehen) {
        delete reich; delete gesehen
        n = 1; offen[1] = datei; gesehen[datei] = 1
        for (i = 1; i <= n; i++) {
          k = split(eingebunden[offen[i]], e, "\t")
          for (j = 2; j <= k; j++) {
            reich[e[j]] = 1
            if (substr(e[j], 1, 1) != "\"") continue
            split(dateien[substr(e[j], 2)], teil, "\t")
            for (t in teil) if (teil[t] != "" && !(teil[t] in gesehen)) { gesehen[teil[t]] = 1; offen[++n] = teil[t] }
          }
        }
      }
      FILENAME == ARGV[1] {
        eingebunden[$1] = eingebunden[$1] "\t" $2
        if (substr($2, 1, 1) == "\"") einbinder[substr($2, 2)] = einbinder[substr($2, 2)] "\t" $1
        if (!($1 in bekannt)) { bekannt[$1] = 1; dateien[name($1)] = dateien[name($1)] "\t" $1 }
        next
      }
      /^\+/ { kopf = substr($0, 2); next }
      /^-/ { weg[kopf] = weg[kopf] "\t" substr($0, 2) }
      END {
        for (kopf in weg) {
          delete gesehen; n = 1; offen[1] = kopf; gesehen[kopf] = 1
          for (i = 1; i <= n; i++) {
            k = split(einbinder[name(offen[i])], e, "\t")
            for (j = 2; j <= k; j++) if (!(e[j] in gesehen)) { gesehen[e[j]] = 1; offen[++n] = e[j] }
          }
          m = split(weg[kopf], w, "\t")
          for (i = 2; i <= n; i++) {
            erreicht(offen[i])
            for (j = 2; j <= m; j++) if (!(w[j] in reich)) { print offen[i]; break }
          }
        }
      }' "$arbeit/einbindungen" - >>"$arbeit/auswahl"
fi
sort -u -o "$arbeit/auswahl" "$arbeit/auswahl"

# One job a file: build folder, command, file. A header is compiled as what a source that includes
# it (through other headers too; one in its own folder first) includes first; one that the source
# of its own name includes first is compiled with that source.
awk -F'\t' -v quellen="$quellen/" '
  FILENAME == ARGV[1] { ordner[$1] = $2; befehl[$1] = $3; next }
  FILENAME == ARGV[2] { if (substr($2, 1, 1) == "\"") einbinder[substr($2, 2)] = einbinder[substr($2, 2)] " " $1; next }
  function ordnerteil(pfad) { return pfad ~ /\// ? substr(pfad, 1, match(pfad, /\/[^\/]*$/)) : "" }
  function auftrag(quelle, zusatz, datei) {
    if (!(datei in erledigt)) print ordner[quelle] "\t" befehl[quelle] " " zusatz "\t" datei
    erledigt[datei] = 1
  }
  # A source of the build that includes the header, or "".
  function quelle_fuer(kopf,    stufe, n, i, name, k, j, e, naechste, m, gefunden, gesehen) {
    delete stufe; delete gesehen
    n = 1; stufe[1] = kopf; gesehen[kopf] = 1
    while (n > 0) {
      gefunden = ""; m = 0; delete naechste
      for (i = 1; i <= n; i++) {
        name = stufe[i]; sub(/.*\//, "", name)
        k = split(einbinder[name], e, " ")
        for (j = 1; j <= k; j++) {
          if (e[j] in gesehen) continue
          gesehen[e[j]] = 1
          if (e[j] in befehl) {
            if (ordnerteil(e[j]) == ordnerteil(kopf)) return e[j]
            if (gefunden == "") gefunden = e[j]
          } else if (e[j] ~ /\.h$/) {
            naechste[++m] = e[j]
          }
        }
      }
      if (gefunden != "") return gefunden
      delete stufe
      for (i = 1; i <= m; i++) stufe[i] = naechste[i]
      n = m
    }
    return ""
  }
  {
    datei = $0
    if (datei ~ /\.cpp$/) {
      if (datei in befehl) auftrag(datei, quellen datei, datei)
      next
    }
    eigene = datei; sub(/\.h$/, ".cpp", eigene)
    if (eigene in befehl) {
      erste = ""
      while ((getline zeile < (quellen eigene)) > 0) if (zeile ~ /^#include/) { erste = zeile; break }
      close(quellen eigene)
      if (erste == "#include \"" datei "\"") { auftrag(eigene, quellen eigene, eigene); next }
    }
    quelle = quelle_fuer(datei)
    if (quelle == "") { print "-- " datei ": no source of the build includes it; left out" > "/dev/stderr"; next }
    auftrag(quelle, "-x c++ -include " quellen datei " /dev/null", datei)
  }
' "$arbeit/quellen" "$arbeit/einbindungen" <(while IFS= read -r d; do [ -f "$d" ] && echo "$d"; done <"$arbeit/auswahl") \
  >"$arbeit/auftraege"

anzahl=$(wc -l <"$arbeit/auftraege")
if [ "$anzahl" -eq 0 ]; then
  echo "no source or header to compile on its own"
  exit 0
fi
echo "compiling $anzahl files on their own, $jobs at once"
mkdir -p "$arbeit/aus"
awk '{ printf "%d\t%s%c", NR, $0, 0 }' "$arbeit/auftraege" |
  xargs -0 -P "$jobs" -n 1 bash -c '
    IFS=$'"'"'\t'"'"' read -r nummer ordner befehl datei <<<"$1"
    if ! (cd "$ordner" && eval "$befehl") >"$0/$nummer" 2>&1 || grep -q "warning:" "$0/$nummer"; then
      { echo "== $datei does not compile on its own:"; cat "$0/$nummer"; } >"$0/$nummer.fehler"
    fi' "$arbeit/aus"

fehler=$(find "$arbeit/aus" -name '*.fehler' | sort -V)
if [ -n "$fehler" ]; then
  cat $fehler | head -n 400
  echo "-- $(wc -l <<<"$fehler") of $anzahl files do not compile on their own: each includes what it uses"
  exit 1
fi
echo "all $anzahl files compile on their own"
