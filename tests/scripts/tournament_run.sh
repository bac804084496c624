#!/usr/bin/env bash
# tournament_run.sh KELDRIN TIMESERVER SAVETOOL SAVE_JSON WORK
# The tournament's button and windows in whole runs from planted tournament files: one that ended
# an hour ago with the player ahead opens the win window (a shot) and its claim pays the gems and
# marks the results viewed; one halfway through shows the rating with the rivals and the player's
# row (a shot), and without a server the offline cover (a shot).
set -euo pipefail
keldrin=$1 server=$2 savetool=$3 save=$4 work=$5

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1

T=$(python3 -c "import datetime as d; print((d.datetime(2026,12,29,10)-d.datetime(1,1,1))//d.timedelta(microseconds=1)*10)")
HOUR=36000000000
plant() {  # plant DIR START_TICKS PLAYER_FLOORS
    mkdir -p "$1"
    printf '{"cons": 1, "constpver": "1.0"}' >"$1/settings"
    "$savetool" pack "$save" "$1/saving"
    python3 - "$2" "$3" "$1/tournament.json" <<'PY'
import json, sys
names = ["Mira", "Tobin", "Ilse", "Corwin", "Anouk", "Rafe", "Sela", "Dario", "Pim", "Yara", "Lenz", "Odile", "Kai",
         "Brisa", "Vesna", "Hollis", "Noor", "Ezra", "Talia"]
players = [{"Number": i, "Floors": 0, "Name": n, "IsPlayer": False} for i, n in enumerate(names)]
players.append({"Number": 19, "Floors": int(sys.argv[2]), "Name": "You", "IsPlayer": True})
json.dump({"StartTimestamp": int(sys.argv[1]), "Duration": 172800.0, "ResultScale": 300.0, "Seed": 77.0,
           "Players": players, "ViewedResults": False}, open(sys.argv[3], "w"))
PY
    "$savetool" pack --tournament "$1/tournament.json" "$1/tsaving"
}
# Windowed runs are left out where no GL ES context can be made.
shot() {  # shot DIR SERVICES FRAMES FILE [args]
    local dir=$1 services=$2 frames=$3 file=$4
    shift 4
    if ! "$keldrin" --data-dir "$dir" --services "$services" --fixed-dt 0.05 --frames "$frames" --screenshot "$file" "$@" \
            >"$dir/shot.log" 2>&1; then
        grep -qE "GL ES 3.0 context|SDL video|SDL window" "$dir/shot.log" && return 1
        fail "the windowed run failed: $(tail -5 "$dir/shot.log")"
    fi
}
pixel() {  # pixel FILE X Y_FROM_TOP: "r g b"
    /usr/bin/python3 -c "from PIL import Image; import sys; print(*Image.open(sys.argv[1]).convert('RGB').getpixel((int(sys.argv[2]), int(sys.argv[3]))))" "$@"
}

source "$(dirname "$0")/loopback.sh"
start_loopback "$work" "time server" "$server" --time 2026-12-29-10-00-00
echo "{\"serverTime\": {\"host\": \"$host\"}, \"ads\": {\"interstitial\": \"nofill\"}}" >"$work/services.json"
echo '{"ads": {"interstitial": "nofill"}}' >"$work/offline.json"

# The tournament button: below the settings and shop buttons of the right column, 686 pixels above
# the bottom at 540 x 1170.
# The win window's claim button: 326 pixels above the bottom.
echo "tap 100 0 480 686" >"$work/open.txt"
cp "$work/open.txt" "$work/claim.txt"
for f in 150 160 170; do echo "tap $f 0 270 326" >>"$work/claim.txt"; done

# Ended an hour ago, the player far ahead: first place.
D=$work/won
plant "$D" $((T - 49 * HOUR)) 900
if shot "$D" "$work/services.json" 130 "$work/win.png" --script "$work/open.txt"; then
    read -r r g b <<<"$(pixel "$work/win.png" 270 300)"
    [ "$r" -gt 150 ] && [ "$g" -gt 110 ] || fail "no gold medal at the win window's top: $r $g $b"
fi
plant "$D" $((T - 49 * HOUR)) 900
hard=$("$savetool" dump "$D/saving" | python3 -c "import json,sys; print(json.load(sys.stdin)['Hard'])")
"$keldrin" --headless --data-dir "$D" --services "$work/services.json" --fixed-dt 0.05 --frames 500 --script "$work/claim.txt" \
    >"$D/run.log" 2>&1 || fail "the claim run failed: $(tail -5 "$D/run.log")"
after=$("$savetool" dump "$D/saving" | python3 -c "import json,sys; print(json.load(sys.stdin)['Hard'])")
[ "$after" = $((hard + 200)) ] || fail "gems after the claim: $hard -> $after"
viewed=$("$savetool" dump --tournament "$D/tsaving" | python3 -c "import json,sys; print(json.load(sys.stdin)['ViewedResults'])")
[ "$viewed" = True ] || fail "the results are not marked viewed: $viewed"

# Halfway through: the rating with the rivals, and offline its cover.
D=$work/running
plant "$D" $((T - 24 * HOUR)) 40
if shot "$D" "$work/services.json" 130 "$work/rating.png" --script "$work/open.txt"; then
    read -r r g b <<<"$(pixel "$work/rating.png" 270 585)"
    [ "$b" -gt 150 ] || fail "the rating shows no rows: $r $g $b"
fi
plant "$D" $((T - 24 * HOUR)) 40
if shot "$D" "$work/offline.json" 130 "$work/offline.png" --script "$work/open.txt"; then
    read -r r g b <<<"$(pixel "$work/offline.png" 270 585)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "no offline cover: $r $g $b"
fi
echo "tournament run passed"
