"""Finds everything that the content build has to make."""
import importlib
import pkgutil

import families
from pipeline import raster
from pipeline.outputs import CONTENT, ContentError, Data


def authored():
    """The files under content/, but for the folders whose name starts with an underscore."""
    for file in sorted(CONTENT.rglob("*")):
        relative = file.relative_to(CONTENT)
        if not file.is_file() or any(part.startswith(("_", ".")) for part in relative.parts):
            continue
        if file.suffix != ".svg":
            yield Data(str(relative), file.read_bytes())
            continue
        try:
            yield raster.read_picture(file, str(relative.with_suffix("")))
        except (SyntaxError, TypeError, ValueError) as fault:
            raise ContentError(f"content/{relative}: {fault}") from fault


def family_names():
    return [module.name for module in pkgutil.iter_modules(families.__path__)]


def generated(name):
    """What one family yields. A module without `outputs` only serves the others."""
    family = importlib.import_module(f"families.{name}")
    return family.outputs() if hasattr(family, "outputs") else ()


def everything():
    outputs = [*authored(), *(output for name in family_names() for output in generated(name))]
    seen = set()
    for output in outputs:
        if output.path.lower() in seen:
            raise ContentError(f"{output.path} is made twice")
        seen.add(output.path.lower())
    return outputs
