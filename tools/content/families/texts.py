"""The language table, merged from content/_texts/*.tsv: see docs/content.md."""
import json
import re

from pipeline import CONTENT, Data
from pipeline.outputs import ContentError

TABLE = "Assets/DataTable/Language/Language.json"
LANGUAGES = ("english", "chinese", "traditional_chinese")  # the columns after the key
FORMAT_ARGUMENT = re.compile(r"\{\d+[^}]*\}")


def unescaped(cell):
    return cell.replace("\\n", "\n").replace("\\s", " ")


def parse_row(line):
    key, *texts = cells = line.split("\t")
    if len(texts) != len(LANGUAGES):
        raise ValueError(f"a row has a key and {len(LANGUAGES)} texts, separated by tabs")
    if not all(cell.strip() for cell in cells):
        raise ValueError("a cell is empty")
    if len({frozenset(FORMAT_ARGUMENT.findall(text)) for text in texts}) > 1:
        raise ValueError("the languages differ in their format arguments")
    return {"key": key.strip(), **dict(zip(LANGUAGES, map(unescaped, texts)))}


def source_lines(folder):
    """Every line that holds a row, with its place for error messages."""
    for file in sorted(folder.glob("*.tsv")):
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
            if line.strip() and not line.startswith("#"):
                yield f"{folder.name}/{file.name}:{number}", line


def merged_rows(folder):
    rows, places = {}, {}
    for place, line in source_lines(folder):
        try:
            row = parse_row(line)
        except ValueError as fault:
            raise ContentError(f"{place}: {fault}") from fault
        key = row["key"]
        if key in rows:
            raise ContentError(f"{place}: {key} is already at {places[key]}")
        rows[key], places[key] = row, place
    return [rows[key] for key in sorted(rows)]


def outputs():
    yield Data(TABLE, json.dumps(merged_rows(CONTENT / "_texts"), ensure_ascii=False, indent=1))
