"""The machinery of the content build. Families import what they yield from here."""
from pipeline.outputs import CONTENT, Data, Picture, Rendered

__all__ = ["CONTENT", "Data", "Picture", "Rendered"]
