"""The real window shows what the unseen one draws, under xvfb-run: the driver plays to each screen twice, once
taking a shot and once showing every frame in a window, and the two pictures must be the same. The window's picture
is built up from the parts that changed, which may differ by one step of a channel from one drawn afresh, and where what
stands still over a moving picture is kept in a picture of its own, layers that were blended together there before they
are laid over the rest round once more: letters with their outlines may then differ by two. The run in the window takes
shots too, one on the way and one at the end: the window must go on after the first, and the last must be the same as
the other run's.

Arguments: the driver. The display must be 1280x720, the size of the window.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab

SIZE = (1280, 720)
SETTLED = 0.5  # seconds for the X server to take in the last present
TOLERANCE = 4  # of 255: a part redrawn may round otherwise than the same part drawn afresh
GREETED = ['set HasCueIndex0 2', 'set qv_dorvu_last_sign_date "2025-06-10 00:00:00"']
SCREENS = {
    'lobby_under_dialog': ['until HallUIManager', 'wait 3'],
    'table': ['enter 3', 'wait 4', 'shoot 0 1', 'wait 0.5'],
    'shop': GREETED + ['until HallUIManager', 'wait 2', 'tap HallUIManager.btnShop', 'wait 1.5'],
    # Turning and pulsing pictures over and under ones that stand still, some kept in pictures of their own
    'shop_gold': GREETED + ['until HallUIManager', 'wait 2', 'tap HallUIManager.btnShop', 'wait 1', 'tap btn_useGold',
                            'wait 1.5'],
    'venue': GREETED + ['until HallUIManager', 'wait 2', 'tap HallUIManager.btnBilliardRoom', 'wait 2'],
}


def drive(driver, commands, windowed):
    """Runs the commands, and gives the driver waiting for more, so that its window stays as the last frame left it."""
    game = subprocess.Popen([driver, '--size', 'x'.join(map(str, SIZE)), '--now', '2025-06-10 12:00:00',
                             *(['--window'] if windowed else [])],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=dict(os.environ, LANG='en_US'))
    for command in commands:
        game.stdin.write(command + '\n')
        game.stdin.flush()
        answer = game.stdout.readline()
        if '"ok":true' not in answer.replace(' ', ''):
            sys.exit(f'{command}: {answer}')
    return game


def alike(what, picture, drawn):
    difference = ImageChops.difference(picture, drawn)
    greatest = max(high for _, high in difference.getextrema())
    unlike = sum(1 for pixel in difference.getdata() if any(pixel))
    print(f'{what}: {unlike} pixels differ, by at most {greatest}')
    if greatest > TOLERANCE:
        sys.exit(f'{what} differs from the unseen picture in {difference.getbbox()}')


def main(driver):
    with tempfile.TemporaryDirectory() as folder:
        for name, commands in SCREENS.items():
            shot = Path(folder) / f'{name}.png'
            windowed_shot = Path(folder) / f'{name}-windowed.png'
            drive(driver, commands + [f'shot {shot}'], windowed=False).communicate()
            game = drive(driver, commands[:1] + [f'shot {windowed_shot}'] + commands[1:] + [f'shot {windowed_shot}'],
                         windowed=True)
            time.sleep(SETTLED)
            seen = ImageGrab.grab(xdisplay=os.environ['DISPLAY']).convert('RGB')
            game.communicate()
            drawn = Image.open(shot).convert('RGB')
            if seen.size != SIZE:
                sys.exit(f'the display is {seen.size}, not {SIZE}')
            if out := os.environ.get('BAIZE_SHOTS'):
                seen.save(Path(out) / f'{name}-window.png')
                drawn.save(Path(out) / f'{name}-unseen.png')
            alike(f'{name}: the window', seen, drawn)
            alike(f'{name}: the shot beside the window', Image.open(windowed_shot).convert('RGB'), drawn)


if __name__ == '__main__':
    main(sys.argv[1])
