"""Plays the game in a real window with the mouse, under xvfb-run: the lobby, practice, a break, and quitting.

Arguments: the game and the driver. The driver rehearses the run, to learn where each control is and how it looks.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

WIDTH, HEIGHT = 960, 540
PIXELS_PER_UNIT = HEIGHT / 1080
RACK = (680, 280, 735, 325)  # left, top, right, bottom: the middle of the racked balls
ALIKE, UNLIKE = 8, 25  # mean difference of a colour channel, of 255
PATIENCE = 60  # seconds
UNGREETED = ['set HasCueIndex0 2', 'set qv_dorvu_last_sign_date "2100-01-01 00:00:00"']


def xdotool(*words):
    subprocess.run(['xdotool', *map(str, words)], check=True)


def eventually(condition, complaint):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(complaint)
        time.sleep(0.1)


def on_screen(box):
    return ImageGrab.grab(xdisplay=os.environ['DISPLAY']).crop(box)


def difference(picture, other):
    return sum(ImageStat.Stat(ImageChops.difference(picture, other)).mean) / 3


class Control:
    """Something to press, as the rehearsal saw it."""

    def __init__(self, name, rect, screenshot):
        x, y, width, height = (round(units * PIXELS_PER_UNIT) for units in rect)
        self.name = name
        self.box = (x, HEIGHT - y - height, x + width, HEIGHT - y)
        self.picture = Image.open(screenshot).convert('RGB').crop(self.box)

    def wait(self):
        eventually(lambda: difference(on_screen(self.box), self.picture) < ALIKE, f'{self.name} did not appear')

    def point(self, share_down):
        left, top, right, bottom = self.box
        return (left + right) // 2, round(top + share_down * (bottom - top))

    def click(self):
        self.wait()
        xdotool('mousemove', *self.point(0.5), 'click', 1)

    def pull(self):
        xdotool('mousemove', *self.point(0.05), 'mousedown', 1)
        for share in (0.3, 0.6, 0.95):
            xdotool('sleep', 0.2, 'mousemove', *self.point(share))
        xdotool('sleep', 0.2, 'mouseup', 1)


def rehearse(command, folder):
    """Leaves a profile that the lobby greets with no pop-up, and gives the controls in the order of their use."""
    steps = {'HallUIManager.btnFreePractice': 'until HallUIManager',
             'myNewSlider': 'tap HallUIManager.btnFreePractice',
             'host_confirm': 'key escape'}
    lines = list(UNGREETED)
    for name, opener in steps.items():
        lines += [opener, 'wait 3', f'tree {name}', f'shot {folder / name}.png']
    output = subprocess.run(command, input='\n'.join(lines) + '\n', stdout=subprocess.PIPE, text=True, check=True)
    trees = [answer['objects'] for answer in map(json.loads, output.stdout.splitlines()) if 'objects' in answer]
    return [Control(name, tree[0]['rect'], f'{folder / name}.png') for name, tree in zip(steps, trees)]


def play(game, practice, slider, quit_button):
    xdotool('search', '--sync', '--onlyvisible', '--name', '^Baize$', 'windowmove', 0, 0, 'windowfocus')
    practice.click()
    slider.wait()
    racked = on_screen(RACK)
    slider.pull()
    eventually(lambda: difference(on_screen(RACK), racked) > UNLIKE, 'the rack was not broken')
    xdotool('key', 'Escape')
    quit_button.click()
    if game.wait(PATIENCE) != 0:
        sys.exit('it did not quit cleanly')


def main(game_program, driver_program):
    os.environ.update(SDL_VIDEODRIVER='x11', SDL_AUDIODRIVER='dummy')
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        options = ['--data-dir', folder / 'data', '--size', f'{WIDTH}x{HEIGHT}']
        controls = rehearse([driver_program, *options], folder)
        with open(folder / 'log', 'w') as log, subprocess.Popen([game_program, *options], stderr=log) as game:
            try:
                play(game, *controls)
            finally:
                game.kill()
                logged = (folder / 'log').read_text()
                print(logged)
        if any(line.startswith('error') for line in logged.splitlines()):
            sys.exit('it logged an error')


if __name__ == '__main__':
    main(*sys.argv[1:])
