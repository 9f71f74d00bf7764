#!/bin/bash
# A window test whose window manager or game stops before it starts fails at once, with what that one said and nothing
# about files that were never made. Run it under xvfb-run. Argument: the shell test of the window to try.
set -u
window_test=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

# stand_in NAME WORDS: a program that says its words on standard error and stops.
stand_in() {
    echo "$2" >"$folder/$1.words"
    printf '#!/bin/bash\ncat "%s" >&2\nexit 1\n' "$folder/$1.words" >"$folder/$1"
    chmod +x "$folder/$1"
}
stand_in window_manager 'unable to open fontset "-adobe-helvetica-bold-r-normal--*-120-*-*-*-*-*-*"'
stand_in game 'baize: there is no OpenGL ES 3'

# case_of NAME EXPECTED_OUTPUT ARGUMENTS...
case_of() {
    local name=$1 expected=$2 output status
    shift 2
    # In the C locale, where the X tools say nothing of a locale that this machine lacks.
    output=$(LC_ALL=C "$window_test" "$@" 2>&1)
    status=$?
    if [ "$status" != 1 ] || [ "$output" != "$expected" ]; then
        echo "$name: status $status, said: $output"
        failed=1
    fi
}

case_of window_manager_stops "$folder/window_manager does not start: unable to open fontset \
\"-adobe-helvetica-bold-r-normal--*-120-*-*-*-*-*-*\"" "$folder/game" "$folder/window_manager"
case_of game_stops "there is no first frame
baize: there is no OpenGL ES 3" "$folder/game"
exit $failed
