#!/bin/bash
# A window larger than the screen opens whole on it, its frame too, at its shape, under xvfb-run on a 1366x768 screen;
# one that fits opens whole as it was asked.
# Arguments: the program, a window manager to run first (none by default), and the size asked (1920x1080).
set -u
game=$1
window_manager=${2:-}
size=${3:-1920x1080}
read -r asked_width asked_height < <(echo "${size/x/ }")
source "$(dirname "$0")/window_common.sh"

# The window just below the root window that holds this one: the frame that a window manager made, or the window.
top_level() {
    local window=$1 parent
    while parent=$(xwininfo -children -id "$window" | awk '/Parent window id/ { print $4 }') &&
        [ "$parent" != "$(xwininfo -root | awk '/Window id/ { print $4 }')" ]; do
        window=$parent
    done
    echo "$window"
}

# The absolute left, top, width and height of a window, its border included.
outline() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width/ { w = $2 } /Height/ { h = $2 } /Border width/ { b = $3 } END { print x, y, w + 2 * b, h + 2 * b }'
}

# Whether the window and whatever frames it lie whole on the screen, the window as large as its shape lets it be or as
# it was asked.
whole() {
    read -r X Y framed_width framed_height < <(outline "$(top_level "$window")")
    read -r _ _ WIDTH HEIGHT < <(outline "$window")
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + framed_width)) -le "$screen_width" ] &&
        [ $((Y + framed_height)) -le "$screen_height" ] &&
        { [ "$framed_width" -ge $((screen_width - 1)) ] || [ "$framed_height" -ge $((screen_height - 1)) ] ||
            { [ "$WIDTH" = "$asked_width" ] && [ "$HEIGHT" = "$asked_height" ]; }; }
}

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
X='' Y='' WIDTH='' HEIGHT='' framed_width='' framed_height=''
[ -z "$window_manager" ] || start_window_manager "$window_manager"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" --size "$size" --log-level info \
    2>"$folder/log" &
while_running $! grep -q 'first frame' "$folder/log" || fail "there is no first frame"
window=$(xdotool search --name '^Baize$') || fail "there is no window"
# A window manager may take a moment to move its frame.
eventually whole ||
    fail "the window of ${WIDTH}x$HEIGHT in ${framed_width}x$framed_height at $X,$Y is not whole on the \
${screen_width}x$screen_height screen, or not as large as it may be"
# Its shape is 16:9 to the pixel.
[ $((WIDTH * 9 / 16 - HEIGHT)) -ge -1 ] && [ $((WIDTH * 9 / 16 - HEIGHT)) -le 1 ] ||
    fail "the window of ${WIDTH}x$HEIGHT is not of its shape"
[ "$WIDTH" = "$asked_width" ] || grep -q "^info: a window of $size does not fit" "$folder/log" ||
    fail "it does not say that the window is scaled down"
exit 0
