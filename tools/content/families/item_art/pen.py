"""Short ways to write SVG elements. Each function returns markup, so drawings add up with +."""
import math

from families.pen import INK, paint

WHITE = "#FFFFFF"


def _style(fill, edge, width, opacity):
    stroke = f' stroke="{paint(edge)}" stroke-width="{width}"' if edge else ""
    return f'fill="{paint(fill)}"{stroke} opacity="{opacity}"'


def shape(path, fill, edge=None, width=2.5, opacity=1):
    return f'<path d="{path}" {_style(fill, edge, width, opacity)}/>'


def line(path, colour, width=2.5, opacity=1):
    return shape(path, "none", colour, width, opacity)


def cord(path, colour, width, edge=INK):
    """A line with an outline."""
    return line(path, edge, width + 4) + line(path, colour, width)


def oval(x, y, rx, ry, fill, edge=None, width=2.5, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {_style(fill, edge, width, opacity)}/>'


def disc(x, y, radius, fill, edge=None, width=2.5, opacity=1):
    return oval(x, y, radius, radius, fill, edge, width, opacity)


def box(x, y, across, down, fill, edge=None, width=2.5, opacity=1, corner=0):
    return (f'<rect x="{x}" y="{y}" width="{across}" height="{down}" rx="{corner}" '
            f'{_style(fill, edge, width, opacity)}/>')


def use(name):
    return f'<use href="#{name}"/>'


def put(drawing, x=0, y=0, scale=1, turn=0, opacity=1):
    """The drawing moved, turned clockwise and scaled by a factor or an (x, y) pair."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return (f'<g transform="translate({x:g} {y:g})rotate({turn:g})scale({across:g} {down:g})" opacity="{opacity}">'
            f"{drawing}</g>")


def scatter(drawing, *places):
    """A copy for each place, which holds the arguments of `put`."""
    return "".join(put(drawing, *place) for place in places)


def row(drawing, start, end, step):
    return "".join(put(drawing, x) for x in range(start, end, step))


def around(count, drawing, offset=0):
    return "".join(put(drawing, turn=offset + 360 * i / count) for i in range(count))


def above_and_below(drawing):
    return drawing + put(drawing, scale=(1, -1))


def left_and_right(drawing):
    return drawing + put(drawing, scale=(-1, 1))


def polar(radius, degrees):
    return round(radius * math.cos(math.radians(degrees)), 1), round(radius * math.sin(math.radians(degrees)), 1)


def spikes(count, *radii):
    """The path of a star with `count` repeats of the radii, starting at the top."""
    corners = count * len(radii)
    points = (polar(radii[i % len(radii)], 360 * i / corners - 90) for i in range(corners))
    return "M" + "L".join(f"{x} {y}" for x, y in points) + "Z"
