"""Worded pictures in the three languages, made from what content/_lettering holds: see docs/kit.md."""
import dataclasses

from families.lettering.setting import LANGUAGES, letter, lettered
from pipeline import CONTENT, raster
from pipeline.outputs import ContentError

__all__ = ["LANGUAGES", "in_every_language", "language_path", "letter", "lettered", "outputs"]

SOURCES = CONTENT / "_lettering"


def language_path(language, name):
    return f"AllCountryImage/to/{language}/{name}"


def in_every_language(picture):
    """A picture without words, whose path is a bare name, as the language image of that name."""
    return [dataclasses.replace(picture, path=language_path(language, picture.path)) for language in LANGUAGES]


def row_pictures(row):
    name, style, simplified, traditional, english, *rest = row.split("\t")
    max_width = float(rest[0]) if rest and rest[0] else None
    return [lettered(language_path(language, name), words.replace("\\n", "\n"), style, language, max_width)
            for language, words in zip(LANGUAGES, (simplified, traditional, english))]


def table_pictures(table):
    for number, row in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if not row.strip() or row.startswith("#"):
            continue
        try:
            yield from row_pictures(row)
        except (ValueError, ContentError) as fault:
            raise ContentError(f"content/_lettering/{table.name}:{number}: {fault}") from fault


def outputs():
    for table in sorted(SOURCES.glob("*.tsv")):
        yield from table_pictures(table)
    for file in sorted(SOURCES.glob("*.svg")):
        yield from in_every_language(raster.read_picture(file, file.stem))
