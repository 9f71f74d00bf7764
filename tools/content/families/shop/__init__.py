"""The pictures of the shop and the bag."""
from families.shop import cells, fittings, packs


def outputs():
    for family in (cells, fittings, packs):
        yield from family.outputs()
