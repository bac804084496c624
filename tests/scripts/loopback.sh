# Sourced by the run scripts (which define fail). start_loopback WORK LABEL COMMAND...: runs a loopback
# server until the script ends (its stdin closes then) and sets host to its "http://127.0.0.1:PORT".
start_loopback() {
    local work=$1 label=$2
    shift 2
    mkfifo "$work/server-in"
    "$@" <"$work/server-in" >"$work/server.txt" 2>&1 &
    exec 3>"$work/server-in"
    for _ in $(seq 100); do
        grep -q 'listening on' "$work/server.txt" && break
        sleep 0.05
    done
    host=$(sed -n 's/^listening on \(.*\)$/http:\/\/\1/p' "$work/server.txt")
    [ -n "$host" ] || fail "$label did not start: $(cat "$work/server.txt")"
}
