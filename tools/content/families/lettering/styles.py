"""The looks of lettering. Lengths are in ems."""
from dataclasses import dataclass, replace

from families.pen import INK
from pipeline.outputs import ContentError


@dataclass(frozen=True)
class Layer:
    """A stroked copy of the words, behind their fill."""

    colour: str
    width: float
    drop: float = 0


@dataclass(frozen=True)
class Style:
    size: float  # in canvas units
    fill: tuple  # (offset, colour) from the top of the glyphs to their foot
    layers: tuple = ()
    slant: float = 0  # degrees
    spacing: float = 0
    plate: str = ""  # the markup of what lies behind, with {x}, {y}, {width} and {height} in hundredths of an em
    padding: tuple = (0, 0)  # between the words and the edge of the plate


def banner(light, bright, deep, extrusion, keyline):
    return Style(120, ((.1, "#FFFFFF"), (.46, light), (.56, bright), (1, deep)),
                 (Layer(INK, .29, .11), Layer(INK, .29), Layer(extrusion, .16, .095), Layer(keyline, .145)),
                 slant=7, spacing=.03)


def outlined(size, top, foot, outline):
    return Style(size, ((0, top), (1, foot)), (Layer(outline, .2, .07), Layer(outline, .2)))


def tag(ramp, outline):
    plate = ('<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="42" '
             f'fill="url(#{ramp})" stroke="{INK}" stroke-width="11"/>'
             '<rect x="{x}" y="{y}" width="{width}" height="70" rx="36" fill="url(#gloss)" opacity=".55"/>')
    return replace(outlined(28, "#FFFFFF", "#FFFFFF", outline), plate=plate, padding=(.42, .24))


def stamp(colour):
    plate = ('<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="24" fill="#FFFDF5" fill-opacity=".9" '
             f'stroke="{colour}" stroke-width="11"/>')
    return Style(36, ((0, colour), (1, colour)), slant=7, spacing=.04, plate=plate, padding=(.4, .24))


BANNERS = {"gold": banner("#FFF4B0", "#FFD02A", "#FFA81A", "#C85A10", "#6B2008"),
           "cool": banner("#E6ECFA", "#B4BFDF", "#8E9AC4", "#58628E", "#262A52"),
           "red": banner("#FFD6C4", "#FF7A62", "#F03E48", "#A81838", "#560A22"),
           "green": banner("#E8FFC0", "#9BEA52", "#45C23F", "#1B8438", "#0C4420"),
           "blue": banner("#D8F6FF", "#6AD2FF", "#2F9BF5", "#1F58C4", "#102A6E"),
           "purple": banner("#F4DEFF", "#D096FF", "#A860F8", "#6A2CC4", "#351270")}
BANNER_SIZES = {"large": 120, "medium": 72}

STYLES = {**{f"{colour}-{name}": replace(style, size=size)
             for colour, style in BANNERS.items() for name, size in BANNER_SIZES.items()},
          "title": outlined(54, "#FFFDF5", "#FFE08A", INK),
          "hint": outlined(34, "#FFFFFF", "#FFF6E3", INK),
          "tag": tag("red", "#7A1024"), "tag-green": tag("green", "#125A28"), "tag-gold": tag("gold", "#7E3A0A"),
          "stamp": stamp("#D42A3C"), "stamp-green": stamp("#1B8438")}


def style_named(text):
    """The style written NAME, or NAME:SIZE for another size."""
    name, _, size = text.partition(":")
    if name not in STYLES:
        raise ContentError(f"no lettering style '{name}'; there are {', '.join(STYLES)}")
    return replace(STYLES[name], size=float(size)) if size else STYLES[name]
