"""Sets words in a style. They are laid out at EM units to the em and then scaled to the style's size."""
import functools
import math
import subprocess
import zlib
from dataclasses import dataclass
from xml.sax.saxutils import escape

from PIL import ImageFont

from families.lettering.styles import style_named
from pipeline import Picture

FACES = {"zh-CN": "Noto Sans CJK SC", "zh-TW": "Noto Sans CJK TC", "en-US": "Noto Sans CJK SC"}
LANGUAGES = tuple(FACES)
EM = 100
LINE_PITCH = 118
BASELINE = 37  # below the middle of a line
GLYPH_TOP, GLYPH_FOOT = -84, 8  # from the baseline: the range of the fill's gradient
DESCENT = 22  # twice the depth by which Latin descenders leave the em box
CLEARANCE = 7  # round everything, for the plate's edge and for overhanging glyphs
DENSE_BELOW_SIZE = 90  # smaller lettering is drawn at two pixels to a unit


@dataclass
class Lettering:
    """SVG elements centred on the origin, and the box in canvas units that holds them."""

    width: int
    height: int
    body: str
    size: float


@functools.cache
def font(face):
    found = subprocess.run(["fc-match", "--format=%{file}\n%{index}", f"{face}:bold"],
                           capture_output=True, text=True, check=True)
    file, index = found.stdout.split("\n")
    return ImageFont.truetype(file, EM, index=int(index))


def fill_gradient(style):
    """The id and the definition of a style's fill."""
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in style.fill)
    name = f"lettering-{zlib.crc32(stops.encode()):x}"
    return name, (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{GLYPH_TOP}" '
                  f'y2="{GLYPH_FOOT}">{stops}</linearGradient>')


def copy_of(lines, style, drop, paint):
    """All lines once. Each is slanted about its own middle, so that they stay above each other."""
    first_middle = drop - (len(lines) - 1) * LINE_PITCH / 2
    return "".join(f'<text transform="translate(0 {first_middle + i * LINE_PITCH:g})skewX({-style.slant})'
                   f'translate(0 {BASELINE})" {paint}>{escape(line)}</text>' for i, line in enumerate(lines))


def drawing(lines, style, face):
    fill, gradient = fill_gradient(style)
    copies = [copy_of(lines, style, layer.drop * EM,
                      f'fill="{layer.colour}" stroke="{layer.colour}" stroke-width="{layer.width * EM:g}"')
              for layer in style.layers]
    copies.append(copy_of(lines, style, 0, f'fill="url(#{fill})"'))
    return (f'{gradient}<g font-family="{face}" font-size="{EM}" text-anchor="middle" '
            f'letter-spacing="{style.spacing * EM:g}">{"".join(copies)}</g>')


def letter(words, style, language="en-US", max_width=None):
    """`words` in the style of that name, made smaller if need be to fit `max_width`."""
    style, face, lines = style_named(style), FACES[language], words.split("\n")
    width = max(font(face).getlength(line) + style.spacing * EM * len(line) for line in lines)
    width += (math.tan(math.radians(style.slant)) + 2 * style.padding[0]) * EM
    height = EM + (len(lines) - 1) * LINE_PITCH + 2 * style.padding[1] * EM
    body = style.plate.format(x=-width / 2, y=-height / 2, width=width, height=height) + drawing(lines, style, face)

    width += 2 * CLEARANCE
    height += 2 * CLEARANCE
    if not style.plate:
        width += EM * max(layer.width for layer in style.layers)
        height += EM * max(layer.width + 2 * layer.drop for layer in style.layers) + DESCENT
    scale = min(style.size / EM, (max_width or math.inf) / width)
    return Lettering(round(width * scale), round(height * scale), f'<g transform="scale({scale:.4f})">{body}</g>',
                     scale * EM)


def lettered(path, words, style, language="en-US", max_width=None):
    """A picture of `words` alone, as large as they are."""
    art = letter(words, style, language, max_width)
    view = f"{-art.width / 2} {-art.height / 2} {art.width} {art.height}"
    return Picture(path, art.width, art.height, art.body, view, density=2 if art.size < DENSE_BELOW_SIZE else 1)
