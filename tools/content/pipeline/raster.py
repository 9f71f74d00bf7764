"""Turns pictures into textures and the records of the sprite index."""
import io
import math
import re
import subprocess
import xml.etree.ElementTree as ElementTree

import numpy
from PIL import Image

from pipeline import shapes
from pipeline.outputs import ContentError, Picture

HOUSE_STYLE = 'font-family="Noto Sans CJK SC" font-weight="700" stroke-linejoin="round" stroke-linecap="round"'
LOSSY_FROM_PIXELS = 500_000  # opaque pictures this large are stored as WebP
WEBP_QUALITY = 92
TRIM_MARGIN = 2  # empty pixels kept round a trimmed picture, so that filtering fades out


def read_picture(file, path):
    """A hand-drawn SVG file as a Picture."""
    root = ElementTree.parse(file).getroot()
    slices = [float(n) for n in root.get("data-slices", "0").split()]
    return Picture(path, float(root.get("width")), float(root.get("height")),
                   "".join(shapes.markup(child) for child in root), root.get("viewBox", ""),
                   tuple(slices * (4 // len(slices))), float(root.get("data-density", 1)),
                   root.get("data-trim") != "false")


def document(picture):
    """The self-contained SVG document of a picture."""
    if re.search(r"<feDropShadow|var\(--", picture.body):
        raise ContentError("the rasteriser cannot draw feDropShadow or var()")
    width, height = (math.ceil(side * picture.density) for side in (picture.width, picture.height))
    view = picture.view or f"0 0 {picture.width} {picture.height}"
    return (f'<svg xmlns="{shapes.SVG}" width="{width}" height="{height}" viewBox="{view}" {HOUSE_STYLE}>'
            f"<style>text{{paint-order:stroke}}</style><defs>{shapes.definitions_for(picture.body)}</defs>"
            f"{picture.body}</svg>")


def rasterise(svg):
    drawn = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=False)
    if drawn.returncode != 0:
        raise ContentError(drawn.stderr.decode().strip())
    return Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")


def covered_box(image):
    box = image.getchannel("A").getbbox()
    if box is None:
        raise ContentError("the picture is empty")
    return (max(box[0] - TRIM_MARGIN, 0), max(box[1] - TRIM_MARGIN, 0),
            min(box[2] + TRIM_MARGIN, image.width), min(box[3] + TRIM_MARGIN, image.height))


def corners(image):
    """How far the picture reaches along its diagonals, as the least and greatest of u + v and of u - v over the pixels
    that are not empty, each grown by the trimmed margin; u and v are fractions of the width and the height, v up."""
    rows, columns = numpy.nonzero(numpy.asarray(image.getchannel("A")) > 0)
    width, height = image.width, image.height
    left, right = (columns - TRIM_MARGIN) / width, (columns + 1 + TRIM_MARGIN) / width
    low, high = (height - 1 - rows - TRIM_MARGIN) / height, (height - rows + TRIM_MARGIN) / height
    return [float((left + low).min()), float((right + high).max()), float((left - high).min()),
            float((right - low).max())]


def texture(picture, svg):
    """The encoded texture of a picture, and its index record."""
    image = rasterise(svg)
    whole = (0, 0, image.width, image.height)
    trimmed = picture.trim and not any(picture.slices)
    box = covered_box(image) if trimmed else whole
    opaque = image.getchannel("A").getextrema()[0] == 255
    lossy = opaque and image.width * image.height >= LOSSY_FROM_PIXELS
    encoded = io.BytesIO()
    if lossy:
        image.convert("RGB").save(encoded, "WEBP", quality=WEBP_QUALITY, method=2)
    else:
        image.crop(box).save(encoded, "PNG", compress_level=3)
    record = {"format": "webp" if lossy else "png", "size": [picture.width, picture.height],
              "covered": [edge / whole[2 + i % 2] for i, edge in enumerate(box)],
              "slices": list(picture.slices), "opaque": opaque}
    if trimmed:
        record["corners"] = corners(image)
    return encoded.getvalue(), record
