#!/usr/bin/python3
"""Writes a content package's version and its manifest of sizes and digests. Usage: manifest.py FOLDER VERSION"""
import hashlib
import json
import sys
from pathlib import Path


def entry(file):
    content = file.read_bytes()
    return {"size": len(content), "sha256": hashlib.sha256(content).hexdigest()}


def main(folder, version):
    assets = sorted(file for file in (folder / "Assets").rglob("*") if file.is_file())
    files = {str(file.relative_to(folder)): entry(file) for file in assets}
    (folder / "version.txt").write_text(version + "\n")
    (folder / "manifest.json").write_text(json.dumps({"version": version, "files": files}, indent=1))


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2])
