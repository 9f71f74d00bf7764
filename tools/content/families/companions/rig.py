"""Turns a figure into a template of jointed images with its idle clip, and into the sprites that they show."""
from families.pen import element
from pipeline import Picture

DENSITY = 1.5
IDLE = {
    ("torso", "scale-y"): "0:1 1.2:1.02 2.4:1",
    ("tail", "turn"): "0:-3 0.9:3 1.8:-3",
    ("head", "turn"): "0:-1.5 1.6:1.5 3.2:-1.5",
    ("free_arm", "turn"): "0:-8 1:-8 1.3:5 1.6:-14 1.9:5 2.2:-14 2.5:5 3:-8 5:-16 7.2:-8",
    ("eyelids", "active"): "0:0 2.6:1:step 2.72:0:step 3.6:0:step",
}


class Wardrobe:
    """The sprites of one animal. A part that looks the same at several levels is drawn once."""

    def __init__(self, folder):
        self.folder = folder
        self.pictures = {}

    def sprite(self, part, level):
        view = " ".join(map(str, part.frame))
        picture = Picture(f"{self.folder}/{part.name}_{level}", *part.frame[2:], part.art, view, density=DENSITY)
        return self.pictures.setdefault(part.art, picture).path


def joint(part, level, wardrobe, *more):
    children = (*(joint(child, level, wardrobe) for child in part.children), *more)
    common = {"name": part.name, "at": f"{part.at[0]} {-part.at[1]}", "active": "" if part.shown else "false"}
    if not part.art:
        return element("object", *children, **common) + "\n"
    left, top, width, height = part.frame
    pivot = f"{-left / width:.5f} {1 + top / height:.5f}"
    return element("image", *children, **common, sprite=wardrobe.sprite(part, level), pivot=pivot) + "\n"


def template(figure, habits, level, wardrobe):
    tracks = (element("track", target=target, property=moved, keys=keys, ease="sine-in-out", loop="true") + "\n"
              for (target, moved), keys in (IDLE | habits).items())
    return joint(figure, level, wardrobe, element("clip", *tracks, name="animation", loop="true"))
