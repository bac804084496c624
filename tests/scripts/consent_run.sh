#!/usr/bin/env bash
# consent_run.sh KELDRIN REGIONSERVER WORK CASE
# Runs the game headless on a fresh data folder with the consent lookups served on loopback and a
# touch script that accepts the terms popup, then checks what the consent flow did.
#   us       no consent form; every signal granted
#   de       the form answered "1110000000"; a second launch asks nothing
#   offline  the lookups fail, the form is skipped; every signal denied
set -euo pipefail
keldrin=$1 server=$2 work=$3 case=$4

rm -rf "$work"
mkdir -p "$work/data"
fail() { echo "FAIL ($case): $*" >&2; exit 1; }

country='{"country_code":"us"}'
sdk='{}'
network='{"reachable": true}'
case "$case" in
us) ;;
de) country='{"country_code":" DE "}'; sdk='{"form": {"purposeConsents": "1110000000"}}' ;;
offline) network='{"reachable": false}' ;;
*) fail "unknown case" ;;
esac

source "$(dirname "$0")/loopback.sh"
start_loopback "$work" "region server" "$server" --regions "at,de,fr," --country "$country"

cat >"$work/services.json" <<JSON
{"consent": {"regionsHost": "$host", "geoIpHost": "$host", "sdk": $sdk}, "network": $network}
JSON
# The accept button sits at the foot of the card, in the middle of the default 540x1170 window (touches
# count from the bottom). Frames run faster than real time while the lookups answer in real time, so
# the popup may come late on a busy machine: the tap is repeated, and once accepted the later taps land
# on the game.
printf 'tap 40 0 270 250\ntap 120 0 270 250\ntap 200 0 270 250\n' >"$work/accept.txt"

run() {   # LOG [more options]
    local out=$1
    shift
    "$keldrin" --headless --frames 480 --fixed-dt 0.05 --data-dir "$work/data" --services "$work/services.json" "$@" \
        >"$work/$out" 2>&1 || fail "keldrin exited with $? ($out)"
}
expect() {   # LOG TEXT
    grep -qF -- "$2" "$work/$1" || fail "$1 lacks: $2"
}
expect_not() {
    ! grep -qF -- "$2" "$work/$1" || fail "$1 has: $2"
}
denied='Consent signals applied: analytics=False adStorage=False adUserData=False adPersonalization=False'
granted='Consent signals applied: analytics=True adStorage=True adUserData=True adPersonalization=True'

run first.txt --script "$work/accept.txt"
expect first.txt "GDPR consent received!"
expect first.txt "Vantor flow finished!"
expect first.txt "Scene loaded: Game (1)"
grep -q '"cons": 1' "$work/data/settings" || fail "terms answer not stored"
grep -q '"constpver": "1.0"' "$work/data/settings" || fail "terms version not stored"

case "$case" in
us)
    expect first.txt "Module decided, that CMP not required! Region is: us"
    expect first.txt "$granted"
    expect_not first.txt "Try load and show consent form."
    ;;
de)
    expect first.txt "Region is: de"
    expect first.txt "Consent form loaded and shown. Consent status: is Obtained"
    expect first.txt "Consent signals applied: analytics=True adStorage=True adUserData=True adPersonalization=False"
    grep -q '"conscmp": "' "$work/data/settings" || fail "consent form answer date not stored"
    run second.txt
    expect second.txt "Found GDPR consent, skip the step."
    expect second.txt "CMP was shown once, so we'll skip showing cmp!"
    expect second.txt "Consent signals applied: analytics=True adStorage=True adUserData=True adPersonalization=False"
    expect second.txt "Scene loaded: Game (1)"
    expect_not second.txt "GDPR window is shown!"
    ;;
offline)
    expect first.txt "GeoIP failure. reason=request_failed"
    expect first.txt "CMP step skipped"
    expect_not first.txt "Try load and show consent form."
    expect first.txt "$denied"
    ;;
esac

# Nothing reaches the analytics before the consent signals do.
firebase="$work/data/analytics-firebase.jsonl"
consent_line=$(grep -n '"type":"consent"' "$firebase" | head -1 | cut -d: -f1)
event_line=$(grep -n '"type":"event"' "$firebase" | head -1 | cut -d: -f1)
[ -n "$consent_line" ] || fail "no consent signals reached the analytics"
[ -n "$event_line" ] || fail "no analytics event was sent"
[ "$consent_line" -lt "$event_line" ] || fail "an event went out before the consent signals"
echo "consent run $case passed"
