# Shared by the shell tests of the real window: a folder that goes with the test, and its log. Source it.
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    cat "$folder/log"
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
