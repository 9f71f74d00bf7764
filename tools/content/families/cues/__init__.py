"""The 26 cues: each as a whole picture and as the icon of a shop cell."""
from families.cues import body, guarded, jewelled, painted, winged, wooden
from families.item_art.pen import INK, put, shape
from pipeline import Picture

DENSITY = 1.5
ICON_SIZE = 220
ICON_SCALE = (.55, .64)  # a little stouter than life, to read in a cell
ICON_FADE = (-140, -104)  # along the icon's diagonal, from its centre


def icon(cue):
    middle = 775 if cue.has_pommel else 722  # the place on the cue that lies at the icon's centre
    shadow = put(shape(body.OUTLINE, INK, opacity=.25), -6, 14)
    butt = put(put(shadow + body.draw(cue), -middle), scale=ICON_SCALE)
    return (f'<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="{ICON_FADE[0]}" x2="{ICON_FADE[1]}">'
            '<stop stop-color="#000"/><stop offset="1" stop-color="#FFF"/></linearGradient>'
            '<mask id="shaft"><rect x="-160" y="-110" width="320" height="220" fill="url(#fade)"/></mask>'
            + put(f'<g mask="url(#shaft)">{butt}</g>', ICON_SIZE / 2, ICON_SIZE / 2, turn=-45))


def outputs():
    for cue in (design() for grade in (wooden, painted, jewelled, guarded, winged) for design in grade.CUES):
        yield Picture(f"animationCue/SameSizeCue/{cue.index}", 1000, 200, body.draw(cue), "0 -100 1000 200",
                      density=DENSITY)
        yield Picture(f"Hall/CueIcon/{cue.index}", ICON_SIZE, ICON_SIZE, icon(cue), density=DENSITY)
