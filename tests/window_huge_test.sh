#!/bin/bash
# A window made larger than the graphics driver can draw, with no window manager, under xvfb-run on a 1280x720 screen:
# the game goes on, and draws the picture as large as the driver can, between bars, so that the screen, which shows the
# window's top left, is all picture. Arguments: the program, and a Python that has Pillow.
set -u
game=$1 python=$2
source "$(dirname "$0")/window_common.sh"

# Past the 16384x16384 that the software rasteriser draws at most, at the canvas' shape.
huge='16385 9217'

# The screen shows a picture in the box (left, top, right, bottom): more colours than a bar or the root window has.
shows() {
    "$python" -c "
import os, sys
from PIL import ImageGrab
sys.exit(ImageGrab.grab(xdisplay=os.environ['DISPLAY']).crop(($1)).getcolors(100) is not None)"
}

# Fails at once where the game has ended.
draws() {
    kill -0 $pid 2>/dev/null || fail "the game ended in a window of ${huge/ /x}"
    shows "$@"
}

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" --size 640x360 --log-level info \
    2>"$folder/log" &
pid=$!
while_running $pid grep -q 'first frame' "$folder/log" || fail "there is no first frame"
# shellcheck disable=SC2086
xdotool search --name '^Baize$' windowmove 0 0 windowsize $huge || fail "there is no window"
eventually draws '700, 400, 1280, 720' || fail "the huge window shows no picture where the small one did not reach"
kill -TERM $pid
wait $pid || fail "it did not quit cleanly"
grep -q '^error' "$folder/log" && fail "it logged an error"
exit 0
