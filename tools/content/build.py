#!/usr/bin/python3
"""Builds the game's resources and the files of its content package: see docs/content.md."""
import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import cache, raster, sources  # noqa: E402
from pipeline.outputs import ContentError, Data, Picture  # noqa: E402

RESOURCES = "resources"
PACKAGE = "package/DefaultPackage"
PACKAGED_PREFIX = "Assets/"
SPRITE_INDEX = "sprites.json"
LEDGER = "content-files.txt"  # what the last build wrote, so that leftovers can be removed
RECIPE = Path(raster.__file__).read_text()


def make(output, store):
    """The file name, bytes and sprite record (or None) of one output."""
    if isinstance(output, Data):
        return output.path, output.content.encode() if isinstance(output.content, str) else output.content, None
    if isinstance(output, Picture):
        svg = raster.document(output)
        key = f"{RECIPE}{output.width, output.height, output.slices, output.trim}{svg}"
        content, record = store.fetch(key, lambda: raster.texture(output, svg))
        return f"{output.path}.{record['format']}", content, record
    return output.path, *store.fetch(output.path + output.key, lambda: (output.produce(), None))


def write_if_changed(file, content):
    if not file.exists() or file.read_bytes() != content:
        cache.replace_file(file, content)


def build_one(output, folder, store):
    try:
        name, content, record = make(output, store)
    except ContentError as fault:
        raise ContentError(f"{output.path}: {fault}") from fault
    place = f"{PACKAGE if name.startswith(PACKAGED_PREFIX) else RESOURCES}/{name}"
    write_if_changed(folder / place, content)
    return place, record


def remove_leftovers(folder, places):
    ledger = folder / LEDGER
    for place in set(ledger.read_text().splitlines() if ledger.exists() else ()) - set(places):
        (folder / place).unlink(missing_ok=True)
    ledger.write_text("\n".join(places))


def build(folder, store):
    outputs = sources.everything()
    with ThreadPoolExecutor(os.cpu_count()) as workers:
        built = list(workers.map(lambda output: build_one(output, folder, store), outputs))
    index = {output.path: record for output, (_, record) in zip(outputs, built) if record}
    write_if_changed(folder / RESOURCES / SPRITE_INDEX, json.dumps(index, sort_keys=True).encode())
    remove_leftovers(folder, [place for place, _ in built])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, nargs="?", default=Path("build"), help="the build folder")
    parser.add_argument("--cache", type=Path, default=cache.default_folder())
    options = parser.parse_args()
    try:
        build(options.folder, cache.Cache(options.cache))
    except ContentError as fault:
        sys.exit(f"content: {fault}")


if __name__ == "__main__":
    main()
