#!/usr/bin/env bash
# Writes resources/.frueher-ausgeliefert: for every file shipped in resources/, the SHA-256 of each
# content it had in the history up to REV (default HEAD), one line "<SHA-256> <path>" each.
# Versions before the record "ausgeliefert" copied their resources into the program folder
# without noting what they copied; a file there that holds one of these contents is one the user
# never changed, and the start replaces it with what is shipped now (platform/Programmordner.cpp).
# Every version since records what it copies in, so the list needs no new lines.
#
#   scripts/fruehere-ressourcen.sh [REV]
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-HEAD}
ziel=resources/.frueher-ausgeliefert
{
  git -c core.quotepath=false ls-files -z resources | while IFS= read -r -d '' datei; do
    name=${datei#resources/}
    [ "$name" = .frueher-ausgeliefert ] && continue
    git -c core.quotepath=false log --format= --raw --no-abbrev "$rev" -- "$datei" | awk '{print $4}' |
      grep -v '^0*$' | sort -u | while read -r blob; do
        printf '%s %s\n' "$(git cat-file blob "$blob" | sha256sum | cut -d' ' -f1)" "$name"
      done
  done
} | LC_ALL=C sort -u > "$ziel.neu"
mv "$ziel.neu" "$ziel"
wc -l < "$ziel"
