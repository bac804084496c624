#!/usr/bin/env bash
# notifications_run.sh KELDRIN TIMESERVER SAVETOOL SAVE_JSON WORK
# A run with server time that ends in the background leaves the queue-end notification and three
# reminders in notifications.json; the next start empties it, and a return from the background with
# --opened-from-notification reports that id to analytics.
set -euo pipefail
keldrin=$1 server=$2 savetool=$3 save=$4 work=$5

rm -rf "$work"
mkdir -p "$work/data"
fail() { echo "FAIL: $*" >&2; exit 1; }
printf '{"cons": 1, "constpver": "1.0"}' >"$work/data/settings"
"$savetool" pack "$save" "$work/data/saving"

source "$(dirname "$0")/loopback.sh"
start_loopback "$work" "time server" "$server" --time 2026-12-29-10-00-00 --step 3600
echo "{\"serverTime\": {\"host\": \"$host\"}}" >"$work/services.json"

run() {
    "$keldrin" --headless --fixed-dt 0.05 --data-dir "$work/data" --services "$work/services.json" "$@" \
        >>"$work/run.log" 2>&1 || fail "the run failed: $(tail -5 "$work/run.log")"
}

# Frames 0 to 200, away after the last one.
echo "background 200" >"$work/leave.txt"
run --frames 201 --script "$work/leave.txt"
ids=$(python3 -c "import json,sys; print(' '.join(n['id'] for n in json.load(open(sys.argv[1]))['scheduled']))" "$work/data/notifications.json")
[ "$ids" = "reminder_1 reminder_2 reminder_3 end_of_the_queue" ] || fail "scheduled: $ids"

# Away after frame 100 and back before 101, brought back by the second reminder.
echo "background 100" >"$work/return.txt"
run --frames 160 --script "$work/return.txt" --opened-from-notification reminder_2
left=$(python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(len(d['scheduled']), len(d['displayed']))" "$work/data/notifications.json")
[ "$left" = "0 0" ] || fail "left after the return: $left"
grep -q '"event":"opened_from_notification","parameters":\[{"name":"notification_id","string":"reminder_2"}\]' "$work/data/analytics-firebase.jsonl" \
    || fail "no opened_from_notification with reminder_2"
echo "notifications run passed"
