#!/usr/bin/env bash
# offline_run.sh KELDRIN TIMESERVER SAVETOOL SAVE_JSON WORK
# Time away turned into floors: a save stamped an hour before the server's time shows the offline
# popup at start (a shot of it) and a tap on its plain button collects three built floors' coins; a
# save stamped at the server's time, left in the background for an hour of server time, shows it on
# the return.
set -euo pipefail
keldrin=$1 server=$2 savetool=$3 save=$4 work=$5

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1

# 2026-12-29 10:00:00 in ticks of 100 ns since 0001-01-01.
T=$(python3 -c "import datetime as d; print((d.datetime(2026,12,29,10)-d.datetime(1,1,1))//d.timedelta(microseconds=1)*10)")
plant() {  # plant DIR LAST_TIMESTAMP
    mkdir -p "$1"
    printf '{"cons": 1, "constpver": "1.0"}' >"$1/settings"
    python3 - "$save" "$2" "$1/save.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
location = save["Locations"][0]
location["LastTimestamp"] = int(sys.argv[2])
location["NextFloors"] = [0, 0, 0]
json.dump(save, open(sys.argv[3], "w"))
PY
    "$savetool" pack "$1/save.json" "$1/saving"
}
field() {  # field DIR EXPRESSION over the dumped save d and its first location l
    "$savetool" dump "$1/saving" >"$1/dump.json"
    python3 -c "import json,sys; d=json.load(open(sys.argv[1])); l=d['Locations'][0]; print($2)" "$1/dump.json"
}

source "$(dirname "$0")/loopback.sh"
start_loopback "$work" "time server" "$server" --time 2026-12-29-10-00-00
echo "{\"serverTime\": {\"host\": \"$host\"}, \"ads\": {\"interstitial\": \"nofill\"}}" >"$work/services.json"

# The plain button sits 120 units above the bottom of the popup (1360 high, 20 above the middle):
# at 540 x 1170 pixels, 0.48 pixels a unit, it is 326 pixels above the screen's bottom.
taps="$work/collect.txt"
: >"$taps"
for f in 80 120 160 200; do echo "tap $f 0 270 326" >>"$taps"; done

# An hour away with three floors queued: the popup at start.
D=$work/away
plant "$D" $((T - 36000000000))
before=$(field "$D" "(l['Points'], len(l['FloorsHistory']))")
if "$keldrin" --data-dir "$D" --services "$work/services.json" --fixed-dt 0.05 --frames 60 \
        --screenshot "$work/offline.png" >"$work/shot.log" 2>&1; then
    # Pillow comes with the system Python.
    /usr/bin/python3 - "$work/offline.png" <<'PY' || fail "the shot shows no offline popup"
import sys
from PIL import Image
img = Image.open(sys.argv[1]).convert("RGB")
w, h = img.size
# The gems button (right, purple) and the video button (left, green) sit 300 units above the popup's bottom.
y = h - int((2437.5 / 2 + 20 - 680 + 300) * 0.48)
r, g, b = img.getpixel((270 + int(205 * 0.48), y))
assert b > g + 60 and r > g, ("gems button", r, g, b)
r, g, b = img.getpixel((270 - int(205 * 0.48), y))
assert g > r and g > b, ("video button", r, g, b)
PY
elif grep -qE "GL ES 3.0 context|SDL video|SDL window" "$work/shot.log"; then
    echo "no GL ES context: the shot is left out"
else
    fail "the windowed run failed: $(tail -5 "$work/shot.log")"
fi
plant "$D" $((T - 36000000000))
"$keldrin" --headless --data-dir "$D" --services "$work/services.json" --fixed-dt 0.05 --frames 400 \
    --script "$taps" >"$work/away.log" 2>&1 || fail "the run failed: $(tail -5 "$work/away.log")"
grep -q '"event":"offline_ad_watch","parameters":\[{"name":"action","string":"NOTHING"}\]' "$D/analytics-firebase.jsonl" \
    || fail "no plain collect reported"
after=$(field "$D" "(l['Points'], len(l['FloorsHistory']))")
python3 - "$before" "$after" "$(field "$D" "len(l['NextFloors'])")" <<'PY' || fail "after the collect: $before -> $after"
import sys
p0, f0 = eval(sys.argv[1]); p1, f1 = eval(sys.argv[2])
assert p1 > p0, ("coins", p0, p1)
assert f1 == f0 + 3, ("floors", f0, f1)
assert sys.argv[3] == "0", ("queue", sys.argv[3])
PY

# Stamped at the server's time: nothing at start; away for an hour after frame 200 (each answer an
# hour after the one before), the popup on the return.
exec 3>&-
wait
rm -f "$work/server-in"
start_loopback "$work" "time server" "$server" --time 2026-12-29-10-00-00 --step 3600
echo "{\"serverTime\": {\"host\": \"$host\"}, \"ads\": {\"interstitial\": \"nofill\"}}" >"$work/services.json"
D=$work/return
plant "$D" "$T"
before=$(field "$D" "(l['Points'], len(l['FloorsHistory']))")
: >"$work/return.txt"
echo "background 200" >>"$work/return.txt"
for f in 280 320 360 400; do echo "tap $f 0 270 326" >>"$work/return.txt"; done
"$keldrin" --headless --data-dir "$D" --services "$work/services.json" --fixed-dt 0.05 --frames 560 \
    --script "$work/return.txt" >"$work/return.log" 2>&1 || fail "the return run failed: $(tail -5 "$work/return.log")"
[ "$(grep -c '"event":"offline_ad_watch"' "$D/analytics-firebase.jsonl")" = 1 ] || fail "no single collect on the return"
after=$(field "$D" "(l['Points'], len(l['FloorsHistory']))")
python3 - "$before" "$after" "$(field "$D" "len(l['NextFloors'])")" <<'PY' || fail "after the return: $before -> $after"
import sys
p0, f0 = eval(sys.argv[1]); p1, f1 = eval(sys.argv[2])
assert p1 > p0 and f1 == f0 + 3 and sys.argv[3] == "0", (p0, p1, f0, f1, sys.argv[3])
PY
echo "offline run passed"
