"""Buttons and tabs. Each face is centred in its sprite, so that labels and icons need no offset."""
from families.kit.drawing import INK, WELL_EDGE, box, centred, inset, shape, sprite

FACES_AND_LIPS = {"primary": ("gold", "#B35A0E"), "buy": ("green", "#15702F"), "secondary": ("blue", "#1A48A8"),
                  "video": ("violet", "#4E1F9E"), "danger": ("red", "#7A1030"), "disabled": ("grey", "#57506E")}
CHEVRON = "M8-22L-15 0 8 22"


def button(name, face, lip):
    return sprite(f"button_{name}", (280, 112),
                  box(1, 12, 278, 100, 32, INK, opacity=.35),
                  box(4, 10, 272, 95, 29, lip, INK, 4),
                  box(6, 12, 268, 84, 27, face),
                  box(9, 15, 262, 78, 24, "none", "gloss", 3),
                  box(13, 18, 254, 35, 19, "gloss", opacity=.6),
                  '<ellipse cx="28" cy="26" rx="9" ry="4" fill="#FFF" opacity=".9" transform="rotate(-25 28 26)"/>',
                  slices=(42, 44, 42, 42))


def round_buttons():
    yield centred("Kit/button_round", 104, 114, shape("round-button"))
    yield centred("Kit/button_back", 104, 114, shape("round-button"),
                  f'<path d="{CHEVRON}" fill="none" stroke="{INK}" stroke-width="19"/>',
                  f'<path d="{CHEVRON}" fill="none" stroke="#FFE08A" stroke-width="11"/>')
    yield centred("Kit/button_close", 88, 90, shape("close"))
    yield centred("Kit/button_plus", 56, 56, shape("plus"))


def tab(name, face, rim, lip, gloss):
    return sprite(name, (200, 88),
                  box(2, 11, 196, 75, 20, lip, INK, 3),
                  box(2, 5, 196, 75, 20, face, rim, 2.5),
                  box(10, 11, 180, 27, 13, "gloss", opacity=gloss), slices=(26, 26, 26, 30))


def sub_tabs():
    yield sprite("subtab_bar", (240, 76), inset((240, 76), 2, 26, "well", WELL_EDGE, 2.5), slices=(30,))
    yield sprite("subtab_on", (160, 64), box(0, 6, 160, 58, 21, "#C8804A"), box(0, 1, 160, 58, 21, "subtab-on"),
                 slices=(24, 26))
    yield sprite("subtab_off", (160, 64), box(2, 3, 156, 58, 21, WELL_EDGE, opacity=.14), slices=(24, 26))


def help_tabs():
    """The chosen tab has the colour of the page below it; the others are raised keys."""
    yield sprite("helptab_on", (200, 76), box(2, 2, 196, 72, 18, "#EAEFFC", "#68769A", 3),
                 box(7, 6, 186, 26, 13, "#FFF", opacity=.7), slices=(24,))
    yield sprite("helptab_off", (200, 76), box(2, 4, 196, 70, 18, "#B35A0E", INK, 3),
                 box(3.5, 5.5, 193, 61, 16.5, "tab-on"), box(10, 9, 180, 22, 11, "gloss"), slices=(24, 24, 24, 28))


def outputs():
    for name, (face, lip) in FACES_AND_LIPS.items():
        yield button(name, face, lip)
    yield from round_buttons()
    yield tab("tab_on", "tab-on", "#FFF6D0", "#B35A0E", gloss=.8)
    yield tab("tab_off", "tab-off", "#9A5E34", "#24100A", gloss=.13)
    yield from sub_tabs()
    yield from help_tabs()
