"""Finished files, kept by the digest of what they were made from."""
import hashlib
import json
import os
import threading
from pathlib import Path


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "baize-content"


def replace_file(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f"{file.name}.{os.getpid()}.{threading.get_ident()}.part")
    draft.write_bytes(content)
    draft.replace(file)


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def fetch(self, key, make):
        """The (bytes, record) stored for `key`; `make` gives them the first time."""
        entry = self.folder / hashlib.sha256(key.encode()).hexdigest()
        if entry.exists():
            record, _, content = entry.read_bytes().partition(b"\n")
            return content, json.loads(record)
        content, record = make()
        replace_file(entry, json.dumps(record).encode() + b"\n" + content)
        return content, record
