#!/bin/bash
# Starts the game in a real window, under xvfb-run. Arguments: the program, and a Python that has Pillow.
set -u
game=$1 python=$2
source "$(dirname "$0")/window_common.sh"

# The screen has a picture in the first box (left, top, right, bottom), and black in the second.
shows() {
    "$python" -c "
import os, sys
from PIL import ImageGrab
screen = ImageGrab.grab(xdisplay=os.environ['DISPLAY'])
sys.exit(screen.crop(($1)).getcolors(100) is not None or screen.crop(($2)).getbbox() is not None)"
}

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$game" --data-dir "$folder/data" \
    2>"$folder/log" && fail "it started without a display"
grep -q '^baize: .*display' "$folder/log" || fail "it does not say that there is no display"

# A display where no server runs is named in what it says, whether SDL is left to choose its driver or not.
unused=1000
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
for driver in '' x11; do
    env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=":$unused" \
        ${driver:+"SDL_VIDEODRIVER=$driver"} "$game" --data-dir "$folder/data" 2>"$folder/log" && fail "it started on a display with no server"
    grep -q "^baize: .*DISPLAY=:$unused" "$folder/log" || fail "it does not name the display :$unused that it tried"
done

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" --size 640x360 --log-level info \
    2>"$folder/log" &
pid=$!
while_running $pid grep -q 'first frame' "$folder/log" || fail "there is no first frame"
xdotool search --name '^Baize$' windowmove 0 0 windowsize 800 600 || fail "there is no window"
eventually shows '700, 76, 800, 170' '0, 0, 800, 74' || fail "the resized window shows no picture between black bars"

kill -TERM $pid
wait $pid || fail "it did not quit cleanly"
grep -q '^error' "$folder/log" && fail "it logged an error"
exit 0
