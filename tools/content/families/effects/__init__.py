"""Shot, pocket and cue effects: their pictures, and the templates that put the parts of content/ItemFx in place."""
from families.effects import icons, sprites
from families.item_art.pen import INK, WHITE, box, put, use
from pipeline import Data, Picture

EFFECTS_OF_A_KIND = 14  # the first is the plain one, which the table never loads
WORLD_PER_UNIT = 1 / 128.571
CUE_SCALE_ON_TABLE = .76
CUE_OPACITY_ON_TABLE = .6
PREVIEW_POCKET = (350, 190)  # from the picture's top left; previews.xml plays the effect there
CUES_WITH_ONE_EFFECT = ("1-6", "2-3", "2-5", "3-1", "3-3", "3-5", "4-1")
CUES_WITH_TWO_EFFECTS = ("4-2", "4-3", "4-4", "4-5", "5-1", "5-2", "5-3", "5-4", "5-5")


def template(path, imports, body, attributes=""):
    sources = "".join(f'<import src="ItemFx/{name}"/>' for name in imports)
    return Data(f"{path}.xml", f'<object at="0 0" {attributes}>{sources}{body}</object>\n')


def ball_effects(stem, kind):
    imports = (f"{kind}s",)
    on_table = f'behaviour="DelayDeleteMyself" euler="90 0 0" scale="{WORLD_PER_UNIT:.5f}" order="-20"'
    for index in range(EFFECTS_OF_A_KIND):
        effect = f"<{kind}-{index}/>"
        yield template(f"GameAnimations/UseForGame/{stem}{index}", imports, effect, on_table)
        yield template(f"GameAnimations/UseForUI/{stem}{index}", (*imports, "previews"),
                       f"<{kind}-preview>{effect}</{kind}-preview>")


def cue_effects(cue, count):
    effects = [f"<cue-{cue}-{k}/>" for k in range(count)]
    for k, effect in enumerate(effects):
        yield template(f"animationCue/useForUI/{cue}/effect_{k}", ("cues",), effect)
    yield template(f"animationCue/daochu/{cue}/effect_0", ("cues",), "".join(effects),
                   f'scale="{CUE_SCALE_ON_TABLE * WORLD_PER_UNIT:.5f}" opacity="{CUE_OPACITY_ON_TABLE}"')


def preview_pictures():
    cloth = box(6, 6, 588, 408, "cloth", corner=24)
    rail = put(use("rail-wood"), -760, -96, (.5, 1.3)) + box(-760, -11, 730, 22, "cushion")
    # The second rail is the first, mirrored in the corner's diagonal.
    table = (box(-400, 0, 400, 300, "cloth") + rail + put(rail, scale=(-1, 1), turn=90)
             + put(use("corner-casting"), scale=(-1.3, 1.3)) + put(use("pocket"), scale=1.3))
    corner = box(0, 0, 600, 420, "velvet") + put(table, *PREVIEW_POCKET)
    frame = box(6, 6, 588, 408, "none", INK, 11, corner=24) + box(6, 6, 588, 408, "none", "brass", 6, corner=24)
    clip = f'<clipPath id="card">{box(6, 6, 588, 408, WHITE, corner=24)}</clipPath>'
    yield Picture("ItemFx/preview_cloth", 600, 420, cloth)
    yield Picture("ItemFx/preview_corner", 600, 420, f'{clip}<g clip-path="url(#card)">{corner}</g>', density=1.5)
    yield Picture("ItemFx/preview_frame", 600, 420, frame)


def outputs():
    yield from sprites.outputs()
    yield from icons.outputs()
    yield from preview_pictures()
    yield from ball_effects("ShootSpecial", "shot")
    yield from ball_effects("InHoleSpecial", "pocket")
    for count, cues in enumerate((CUES_WITH_ONE_EFFECT, CUES_WITH_TWO_EFFECTS), start=1):
        for cue in cues:
            yield from cue_effects(cue, count)
