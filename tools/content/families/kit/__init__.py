"""The sprites of the interface kit, which docs/kit.md lists."""
from families.kit import badges, buttons, controls, icons, lights, surfaces


def outputs():
    for subject in (badges, buttons, controls, icons, lights, surfaces):
        yield from subject.outputs()
