"""The real window outlives rapid changes of its size, under xvfb-run with no window manager. The driver plays shot
after shot in its window while the window is made narrower and wider, hundreds of times, a step every few hundredths
of a second; each xdotool carries a whole round of steps, so that they follow each other as fast as asked. Then the
driver must still run, and its window must show what its own shot draws.

Arguments: the driver. The display must be at least 1280x720.
"""
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab

WIDEST, NARROWEST, HEIGHT, STEP = 1280, 800, 720, 40  # pixels
PAUSE = 0.02  # seconds between two sizes
ROUNDS = 8
SETTLED = 0.5  # seconds for the X server to take in the last present
TOLERANCE = 4  # of 255: the window's picture is built up from the parts that changed, which may round otherwise


def sizes():
    """From the widest to the narrowest and back, at one height, so that the table keeps its height between bars."""
    down = [(width, HEIGHT) for width in range(WIDEST, NARROWEST - 1, -STEP)]
    return down + down[-2::-1]


def ok(answer):
    return '"ok":true' in answer.replace(' ', '')


class Driver:
    def __init__(self, driver):
        self.game = subprocess.Popen([driver, '--size', f'{WIDEST}x{HEIGHT}', '--window'], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, env=dict(os.environ, LANG='en_US'))

    def run(self, command):
        """The answer, or nothing once the driver has ended."""
        if self.game.poll() is not None:
            return None
        try:
            self.game.stdin.write(command + '\n')
            self.game.stdin.flush()
        except BrokenPipeError:
            return None
        return self.game.stdout.readline() or None

    def order(self, command):
        answer = self.run(command)
        if answer is None:
            sys.exit(f'{command}: the driver has ended')
        if not ok(answer):
            sys.exit(f'{command}: {answer}')


def resize(window, rounds_done):
    for _ in range(ROUNDS):
        words = []
        for width, height in sizes():
            words += ['windowsize', window, width, height, 'sleep', PAUSE]
        if subprocess.run(['xdotool', *map(str, words)], stderr=subprocess.DEVNULL).returncode != 0:
            return
        rounds_done.append(1)


def main(driver):
    game = Driver(driver)
    game.order('enter 3')
    game.order('wait 4')
    window = subprocess.run(['xdotool', 'search', '--name', '^Baize$'], stdout=subprocess.PIPE, text=True,
                            check=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowmove', window, '0', '0'], check=True)
    rounds_done = []
    resizing = threading.Thread(target=resize, args=(window, rounds_done))
    resizing.start()
    direction = 0
    while resizing.is_alive():
        direction = (direction + 77) % 360
        answer = game.run(f'shoot {direction} 1')
        if answer is not None:  # a shot and the balls rolling, or a new rack once the frame is over
            answer = game.run('settle' if ok(answer) else 'enter 3')
        if answer is None:
            break
    resizing.join()
    if len(rounds_done) < ROUNDS:
        sys.exit(f'the driver ended in round {len(rounds_done) + 1} of {ROUNDS} of the resizes')
    game.order(f'wait {SETTLED}')
    with tempfile.TemporaryDirectory() as folder:
        shot = Path(folder) / 'shot.png'
        game.order(f'shot {shot}')
        time.sleep(SETTLED)
        seen = ImageGrab.grab(xdisplay=os.environ['DISPLAY']).convert('RGB').crop((0, 0, WIDEST, HEIGHT))
        difference = ImageChops.difference(seen, Image.open(shot).convert('RGB'))
        if out := os.environ.get('BAIZE_SHOTS'):
            seen.save(Path(out) / 'resized-window.png')
            Image.open(shot).save(Path(out) / 'resized-unseen.png')
    game.game.communicate()
    greatest = max(high for _, high in difference.getextrema())
    if greatest > TOLERANCE:
        sys.exit(f'after the resizes the window differs from the shot by {greatest} in {difference.getbbox()}')


if __name__ == '__main__':
    main(sys.argv[1])
