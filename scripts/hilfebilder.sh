#!/usr/bin/env bash
# Makes the pictures of the help books (resources/Hilfe/de/bilder, resources/Hilfe/en/bilder) anew
# with the program's own look programs, each window shown on a virtual X display in German and in
# English and cut to its size. Run after a window shown in the books has changed, then look at the
# pictures and commit them. Names given (scripts/hilfebilder.sh text bild) make only those pictures.
# Needs the Debian packages xvfb, xauth, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
fehlt=()
command -v xvfb-run >/dev/null || fehlt+=(xvfb)
command -v xauth >/dev/null || fehlt+=(xauth)
command -v xwininfo >/dev/null || fehlt+=(x11-utils)
command -v import >/dev/null || fehlt+=(imagemagick)
if ((${#fehlt[@]})); then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlt[@]}" >/dev/null; fi
ninja -C "$build" options_ansicht pages_notepadansicht print_blattansicht editor_testseite dialog_text_ansicht \
    dialog_bild_ansicht assistent_ansicht explorer_ansicht print_aviansicht panorama_ansicht dialog_navigationansicht \
    panorama_dialogansicht dialog_hintergrundansicht
nur=("$@")
# The photos' folder shows in some windows: a name a user might give it.
arbeit=$(mktemp -d --tmpdir Fotos-XXXXXX)
trap 'rm -rf "$arbeit"' EXIT

# Two photos the windows show: a sky over hills and a beach, drawn here so nothing is fetched.
convert -size 640x420 gradient:'#3070c8-#9ad0f0' \( -size 640x160 gradient:'#4a9a40-#2a6020' \) -gravity south \
    -composite -fill '#f8e070' -draw 'circle 480,100 480,140' "$arbeit/berge.jpg"
convert -size 640x420 gradient:'#f0a050-#fce0a0' \( -size 640x140 gradient:'#e8d098-#c8a868' \) -gravity south \
    -composite "$arbeit/strand.jpg"

# bild NAME SPRACHE WARTEN PROGRAMM ARG...: shows the program, waits, keeps its largest window, or
# with TITEL=... before it the window of that title (a dialog over a larger window).
bild() {
    local name=$1 sprache=$2 warten=$3
    shift 3
    if ((${#nur[@]})) && [[ " ${nur[*]} " != *" $name "* ]]; then return; fi
    local ziel="resources/Hilfe/$sprache/bilder/$name.png"
    mkdir -p "$(dirname "$ziel")"
    HILFEBILD_ZIEL=$arbeit/roh.png HILFEBILD_WARTEN=$warten HILFEBILD_TITEL=${TITEL:-} xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
        unset QT_QPA_PLATFORM
        "$@" & pid=$!
        sleep "$HILFEBILD_WARTEN"
        if [ -n "$HILFEBILD_TITEL" ]; then
            fenster=$(xwininfo -name "$HILFEBILD_TITEL" | awk "/Window id:/ {print \$4}")
        else fenster=$(xwininfo -root -children | awk "/^ +0x/ && /[0-9]+x[0-9]+\+/ {print \$1}" | while read -r id; do
            g=$(xwininfo -id "$id" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} /Map State: IsViewable/ {v=1} END {if (v) print w*h}")
            [ -n "$g" ] && echo "$g $id"
        done | sort -n | tail -1 | cut -d" " -f2); fi
        import -window "$fenster" "$HILFEBILD_ZIEL"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    ' hilfebild "$@"
    # Small enough to ship: at most 720 pixels wide, a palette of 128 colours.
    convert "$arbeit/roh.png" -resize '720x720>' -colors 128 -strip "PNG8:$ziel"
    echo "$ziel"
}

for sprache in de en; do
    lang=$([ "$sprache" = de ] && echo deutsch || echo englisch)
    # The print sheet, the photo designer and the panorama dialog take "englisch" first or no language word at all.
    nurEn=(); [ "$sprache" = en ] && nurEn=(englisch)
    bild seite "$sprache" 6 "$build/tests/pages/pages_notepadansicht" "$lang"
    bild optionen "$sprache" 4 "$build/tests/options/options_ansicht" "$lang"
    bild optionen-web "$sprache" 4 "$build/tests/options/options_ansicht" "$lang" Bilder
    bild drucken "$sprache" 5 "$build/tests/print/print_blattansicht" "${nurEn[@]}" "$arbeit/berge.jpg;strand.jpg"
    bild fotodesign "$sprache" 6 "$build/tests/editor/editor_testseite" "${nurEn[@]}" Gold "$arbeit/berge.jpg" "$arbeit/strand.jpg"
    textTitel=$([ "$sprache" = de ] && echo "Eigenschaften zum Text" || echo "Properties of text")
    TITEL=$textTitel bild text "$sprache" 4 "$build/tests/dialogs/text/dialog_text_ansicht" "$lang" 0
    bild hintergrund "$sprache" 4 "$build/tests/dialogs/hintergrund/dialog_hintergrundansicht" "$lang" 0
    bild bild "$sprache" 4 "$build/tests/dialogs/bild/dialog_bild_ansicht" "$lang" 2
    bild assistent "$sprache" 4 "$build/tests/app/wizard/assistent_ansicht" "$lang" 0
    bild assistent-rahmen "$sprache" 4 "$build/tests/app/wizard/assistent_ansicht" "$lang" 4
    bild explorer "$sprache" 6 "$build/tests/explorer/explorer_ansicht" "$lang"
    bild avi "$sprache" 5 "$build/tests/print/print_aviansicht" "$lang"
    bild panorama "$sprache" 6 "$build/tests/panorama/panorama_ansicht" "$lang"
    bild navigation "$sprache" 4 "$build/tests/dialogs/navigation/dialog_navigationansicht" "$lang"
    bild panorama-dialog "$sprache" 4 "$build/tests/dialogs/panorama/panorama_dialogansicht" "${nurEn[@]}" \
        "$arbeit/berge.jpg" "$arbeit/strand.jpg"
done
