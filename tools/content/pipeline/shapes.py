"""The shape library: any picture may refer by id to what content/_shapes defines."""
import functools
import re
import xml.etree.ElementTree as ElementTree

from pipeline.outputs import CONTENT, ContentError

SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'href="#([^"]+)"|url\(#([^)]+)\)')
DEFINITION = re.compile(r'\sid="([^"]+)"')

ElementTree.register_namespace("", SVG)


def markup(element):
    return ElementTree.tostring(element, encoding="unicode").replace(f' xmlns="{SVG}"', "").strip()


@functools.cache
def library():
    """Maps each id to the markup of the top-level definition that holds it."""
    shapes = {}
    for file in sorted((CONTENT / "_shapes").rglob("*.svg")):
        for definition in ElementTree.parse(file).getroot().findall("{*}defs/*"):
            text = markup(definition)
            for name in DEFINITION.findall(text):
                if shapes.setdefault(name, text) != text:
                    raise ContentError(f"{file.name}: the shape id '{name}' is already taken")
    return shapes


def definitions_for(body):
    """The library shapes that `body` needs and does not define itself."""
    known = set(DEFINITION.findall(body))
    needed, unread = [], [body]
    while unread:
        for link, paint in REFERENCE.findall(unread.pop()):
            name = link or paint
            if name in known:
                continue
            if name not in library():
                raise ContentError(f"nothing defines #{name}")
            shape = library()[name]
            known.update(DEFINITION.findall(shape))
            needed.append(shape)
            unread.append(shape)
    return "".join(needed)
