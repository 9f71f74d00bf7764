"""What the kit's sprites are drawn with."""
from families.pen import INK, paint
from pipeline import Picture

NIGHT = "#0B0418"
WELL_EDGE = "#6A4FA8"
SHARP = 2  # pixels to a unit, for anything with an outline
SOFT = 0.5  # and for glows and shadows


def box(x, y, width, height, radius, fill, edge="none", edge_width=0, opacity=1):
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{paint(fill)}" '
            f'stroke="{paint(edge)}" stroke-width="{edge_width}" opacity="{opacity}"/>')


def inset(size, by, radius, *look, **options):
    """A box that lies `by` inside a sprite of `size`."""
    return box(by, by, size[0] - 2 * by, size[1] - 2 * by, radius, *look, **options)


def shape(name, transform=""):
    return f'<use href="#{name}" transform="{transform}"/>' if transform else f'<use href="#{name}"/>'


def sprite(name, size, *layers, slices=(0,), density=SHARP):
    """A kit sprite drawn from its top left corner. One or two `slices` repeat."""
    return Picture(f"Kit/{name}", *size, "".join(layers), slices=slices * (4 // len(slices)), density=density)


def centred(path, side, span, *layers, density=SHARP):
    """A square sprite `side` units wide that shows `span` units of a drawing round its origin."""
    return Picture(path, side, side, "".join(layers), f"{-span / 2} {-span / 2} {span} {span}", density=density)
