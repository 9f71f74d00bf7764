#!/bin/bash
# The window destroyed by another program ends the game as a close does, under xvfb-run: it is gone within two seconds,
# cleanly, with one line that says why, and a new start on the same data folder works.
# Arguments: the program, and a window manager to run first (none by default).
set -u
game=$1
window_manager=${2:-}
source "$(dirname "$0")/window_common.sh"

start() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" --log-level info 2>"$folder/log" &
    pid=$!
    while_running $pid grep -q 'first frame' "$folder/log" || fail "there is no first frame"
}

[ -z "$window_manager" ] || start_window_manager "$window_manager"
start
window=$(xdotool search --name '^Baize$') || fail "there is no window"
xdotool windowclose "$window" || fail "the window cannot be destroyed"
for _ in {1..20}; do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the game runs on two seconds after its window was destroyed"
wait $pid || fail "it did not end cleanly"
grep -q '^warning: the window has gone, as another program destroyed it' "$folder/log" ||
    fail "it does not say that the window has gone"
grep -q -e 'refused a request' -e 'X Error' "$folder/log" && fail "it logs the errors of a window that has gone"

start
kill -TERM $pid
wait $pid || fail "a new start on the same folder did not quit cleanly"
exit 0
