"""Short ways to write SVG elements. Keyword arguments become attributes: `stroke_width` is `stroke-width`."""

INK = "#1E1033"  # the outline of every drawing


def paint(name):
    """A colour as it stands, or the shape library's gradient of that name."""
    return name if name.startswith("#") or name == "none" else f"url(#{name})"


def element(tag, *children, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value != "")
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def placed(transform, *children):
    return group(*children, transform=transform)


def paired(*children):
    """The children and their mirror image across x = 0."""
    return "".join(children) + placed("scale(-1 1)", *children)


def use(shape, transform="", **attributes):
    return element("use", href=f"#{shape}", transform=transform, **attributes)


def shape(path, fill, **attributes):
    return element("path", d=path, fill=fill, **attributes)


def line(path, colour, width, **attributes):
    return shape(path, "none", stroke=colour, stroke_width=width, **attributes)


def disc(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def oval(x, y, half_width, half_height, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=half_width, ry=half_height, fill=fill, **attributes)


def box(x, y, width, height, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def polygon(points):
    """The closed path through `points`."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def clipped(name, path, *children):
    return element("clipPath", shape(path, "#000"), id=name) + group(*children, clip_path=f"url(#{name})")


def gradient(kind, name, colours, offsets=None, **attributes):
    """A "linear" or "radial" gradient; the colours are spread evenly unless `offsets` places them."""
    offsets = offsets or [i / (len(colours) - 1) for i in range(len(colours))]
    stops = (element("stop", offset=at, stop_color=colour) for at, colour in zip(offsets, colours))
    return element(f"{kind}Gradient", *stops, id=name, **attributes)


def blend(colour, other, share):
    """`colour` moved towards `other` by `share`, from 0 to 1."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()
