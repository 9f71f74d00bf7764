#!/bin/bash
# A window larger than the screen opens whole on it, at its shape, under xvfb-run on a 1366x768 screen with no window
# manager. Arguments: the program.
set -u
game=$1
source "$(dirname "$0")/window_common.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" --size 1920x1080 --log-level info \
    2>"$folder/log" &
eventually grep -q 'first frame' "$folder/log" || fail "there is no first frame"
eval "$(xdotool search --name '^Baize$' getwindowgeometry --shell)" || fail "there is no window"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ $((Y + HEIGHT)) -le "$screen_height" ] ||
    fail "the window at $X,$Y, ${WIDTH}x$HEIGHT, is not whole on the ${screen_width}x$screen_height screen"
# Its shape is 16:9 to the pixel.
[ $((WIDTH * 9 / 16 - HEIGHT)) -ge -1 ] && [ $((WIDTH * 9 / 16 - HEIGHT)) -le 1 ] && [ "$HEIGHT" -ge 760 ] ||
    fail "the window of ${WIDTH}x$HEIGHT is not the largest of its shape"
grep -q '^info: a window of 1920x1080 does not fit' "$folder/log" || fail "it does not say that the window is scaled down"
exit 0
