"""The badges of item grades and of the rank ladder's tiers."""
from families.kit.drawing import centred, shape

GRADES = "dcbas"
TIER_PATHS = ("Game/RankLevelAbout/spr_rankLevel", "GameAnimations/RankLevelAbout/spr_rankLevel",
              "Hall/RankInfo/spr_rank")
# The span shown and the upward shift: the plainer badges are enlarged, yet each tier is grander than the last.
TIER_FRAMING = ((178, 8), (178, 8), (178, 2), (186, 0), (198, 3), (206, -4), (216, -7))
TIER_SIDE = 210


def outputs():
    for grade in GRADES:
        yield centred(f"Shop/Rank/spr_rank{grade}", 100, 130 if grade == "s" else 118, shape(f"grade-{grade}"))
    for tier, (span, shift) in enumerate(TIER_FRAMING):
        for path in TIER_PATHS:
            yield centred(f"{path}{tier}", TIER_SIDE, span, shape(f"rank-{tier + 1}", f"translate(0 {-shift})"))
