"""Generators of pictures, templates, sounds and tables: see docs/content.md."""
