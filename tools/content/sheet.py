#!/usr/bin/python3
"""Puts pictures side by side on one contact sheet, to judge a family or a set of screens."""
import argparse
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageOps

CAPTION_HEIGHT = 16
GAP = 6


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("pictures", type=Path, nargs="+")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--width", type=int, default=1920)
    parser.add_argument("--ground", default="#2B1A55")
    options = parser.parse_args()

    pictures = [Image.open(file).convert("RGBA") for file in options.pictures]
    cell_width = options.width // options.columns
    box = (cell_width - GAP, min(cell_width, max(cell_width * p.height // p.width for p in pictures)))
    cell_height = box[1] + CAPTION_HEIGHT + GAP
    sheet = Image.new("RGBA", (options.width, cell_height * math.ceil(len(pictures) / options.columns)), options.ground)
    for i, (file, picture) in enumerate(zip(options.pictures, pictures)):
        x, y = i % options.columns * cell_width, i // options.columns * cell_height
        sheet.alpha_composite(ImageOps.contain(picture, box, Image.LANCZOS), (x, y + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((x + 2, y + 2), "/".join(file.with_suffix("").parts[-3:]))
    sheet.convert("RGB").save(options.sheet)


if __name__ == "__main__":
    main()
