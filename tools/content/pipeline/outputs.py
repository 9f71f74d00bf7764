"""The kinds of thing that the content build makes."""
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

CONTENT = Path(__file__).resolve().parents[3] / "content"


@dataclass
class Picture:
    """A sprite drawn from SVG elements, in a box of `width` by `height` canvas units."""

    path: str
    width: float
    height: float
    body: str
    view: str = ""  # the viewBox; by default "0 0 width height"
    slices: tuple = (0, 0, 0, 0)  # nine-slice borders: left, top, right, bottom
    density: float = 1  # pixels to a canvas unit
    trim: bool = True  # False for a tile or a texture, whose empty margins count


@dataclass
class Data:
    """A file whose text or bytes are known at once. The path has its extension."""

    path: str
    content: str | bytes


@dataclass
class Rendered:
    """A file that is slow to make: `produce` runs only when `key` is not in the cache."""

    path: str
    key: str
    produce: Callable[[], bytes]


class ContentError(Exception):
    """A fault in the sources, worded for whoever has to mend it."""
