"""The real window stays whole on a screen that shrinks under it through RandR, under xvfb-run on a 1920x1080 screen:
one that no longer lies whole on the screen is fitted to it again, one that still does is left where it is.

Arguments: the program, and a window manager to run first (none by default).
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from randr_screen import Screen

# Each smaller than the one before; the window opens at 1280x720 in the middle of 1920x1080, so that it still lies
# whole on the first where it has no frame.
SCREENS = [(1600, 900), (1024, 768), (800, 600), (640, 480)]
SETTLED = 1.0  # seconds for the game and a window manager to take in a change
PATIENCE = 10  # seconds for the window to come whole


def xwininfo(*arguments):
    return subprocess.run(['xwininfo', *arguments], stdout=subprocess.PIPE, text=True, check=True).stdout


def field(info, name):
    return int(next(line for line in info.splitlines() if line.strip().startswith(name)).split(':')[1])


def outline(window):
    """The absolute left, top, right and bottom of a window, its border included."""
    info = xwininfo('-id', window)
    x, y, border = field(info, 'Absolute upper-left X'), field(info, 'Absolute upper-left Y'), field(info, 'Border')
    return x, y, x + field(info, 'Width') + 2 * border, y + field(info, 'Height') + 2 * border


def top_level(window):
    """The window just below the root window that holds this one: the frame that a window manager made, or it."""
    root = xwininfo('-root').split('Window id: ')[1].split()[0]
    while True:
        parent = xwininfo('-children', '-id', window).split('Parent window id: ')[1].split()[0]
        if parent == root:
            return window
        window = parent


def lies_whole(box, screen):
    left, top, right, bottom = box
    return left >= 0 and top >= 0 and right <= screen[0] and bottom <= screen[1]


def eventually(check):
    deadline = time.monotonic() + PATIENCE
    while not check():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True


def main(game, window_manager=None):
    folder = Path(tempfile.mkdtemp())
    log = folder / 'log'
    environment = dict(os.environ, SDL_VIDEODRIVER='x11', SDL_AUDIODRIVER='dummy')
    started = []
    if window_manager:
        # twm starts only in the C locale where it finds no font for another.
        started.append(subprocess.Popen([window_manager], env=dict(environment, LC_ALL='C'),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    with open(log, 'w') as errors:
        started.append(subprocess.Popen([game, '--data-dir', str(folder / 'data'), '--size', '1280x720',
                                         '--log-level', 'info'], env=environment, stderr=errors))
    try:
        if not eventually(lambda: 'first frame' in log.read_text()):
            sys.exit(f'there is no first frame: {log.read_text()}')
        window = subprocess.run(['xdotool', 'search', '--name', '^Baize$'], stdout=subprocess.PIPE, text=True,
                                check=True).stdout.split()[0]
        time.sleep(SETTLED)
        screen = Screen()
        for size in SCREENS:
            before = outline(top_level(window))
            screen.set_size(*size)
            time.sleep(SETTLED)
            if lies_whole(before, size):
                if (after := outline(top_level(window))) != before:
                    sys.exit(f'the window that lies whole on a {size} screen moved from {before} to {after}')
            elif not eventually(lambda: lies_whole(outline(top_level(window)), size)):
                sys.exit(f'the window at {outline(top_level(window))} does not lie whole on a {size} screen')
        if started[-1].poll() is not None:
            sys.exit(f'the game ended: {log.read_text()}')
    finally:
        for process in reversed(started):
            process.terminate()
            process.wait()


if __name__ == '__main__':
    main(*sys.argv[1:])
