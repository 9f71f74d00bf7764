# Shared by the shell tests of the real window: a folder that goes with the test, and its log. Source it.
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT

# Says why the test failed, with the game's log when the game was started, and ends it.
fail() {
    echo "$1"
    [ ! -e "$folder/log" ] || cat "$folder/log"
    exit 1
}

# Repeats a command until it succeeds, for up to a minute.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.2
    done
    return 1
}

# Repeats a command until it succeeds, for up to a minute, or until the process of the given id has ended: then it
# looks once more, so that what the process did before it ended still counts.
while_running() {
    local pid=$1
    shift
    for _ in {1..300}; do
        "$@" && return
        kill -0 "$pid" 2>/dev/null || {
            "$@"
            return
        }
        sleep 0.2
    done
    return 1
}

# start_window_manager NAME: starts a window manager and waits until it has taken the screen. It runs in the C locale,
# where it needs no font beyond the X server's own (twm asks for a fontset that nothing provides in a UTF-8 one). One
# that stops first fails the test at once with what it said.
start_window_manager() {
    LC_ALL=C "$1" >"$folder/window_manager" 2>&1 &
    # It makes its own windows once it has taken the screen.
    while_running $! bash -c '! xwininfo -root -children | grep -q " 0 children"' ||
        fail "$1 does not start: $(cat "$folder/window_manager")"
}
