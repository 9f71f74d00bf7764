"""The ten animals, in the order of the venue's rooms. Their shapes are in content/_shapes/animal*.svg."""
from dataclasses import dataclass, field

from families.pen import INK

UMBER = "#4A1A14"


@dataclass(frozen=True)
class Costume:
    tie: str  # a paint of the library
    waistcoat: tuple  # its colours at the top and at the hem
    trim: str
    hat: str
    cue: str


@dataclass(frozen=True)
class Animal:
    head: str
    eyes: tuple  # x and y of the right eye, its radius, and the colour round it
    fur: str  # paints of the library
    limbs: str
    paws: str
    tail: str
    costume: Costume
    ground: str  # behind the portrait
    girth: float = 1
    outline: str = UMBER
    belly: str = "ivory"
    markings: tuple = ()  # a path over the left half of the body, and its colour
    lid: str = ""  # the path that covers a right eye which is not round
    pads: str = "#F2A08E"
    tail_colour: str = ""
    wing: str = ""  # a bird's, in place of arms
    back_wing: str = ""
    habits: dict = field(default_factory=dict)  # keys of its own, by joint and property


CAST = (
    Animal("head-panda", (41, 0, 21, "#F0782C"), "fur", "fur", "fur-dark", "tail-ringed",
           Costume("red", ("#3E62D8", "#1E2A78"), "trim-velvet", "hat-topper", "cue-b"), "teal"),
    Animal("head-giant-panda", (42, 2, 21, "#5E5678"), "fur-snow", "fur-soot", "fur-soot", "tail-stub",
           Costume("gold", ("#2EB07A", "#12603F"), "trim-frogs", "hat-straw", "cue-c"), "red", girth=1.2,
           outline=INK, belly="fur-snow", tail_colour="#F4EEEA",
           markings=("M1-170H-90V-84Q-40-110 1-96Z", "#3A3250"),
           habits={("figure", "turn"): "0:-1.5 2.4:1.5 4.8:-1.5"}),
    Animal("head-cat", (43, 7, 25, "#7C8AB7"), "fur-cat", "fur-cat", "fur-snow", "tail-cat",
           Costume("red", ("#2E4A9E", "#1A2660"), "trim-stripes", "hat-captain", "cue-b"), "rose", girth=.88,
           outline=INK, belly="fur-snow", lid="M13-4L75-15Q76 24 42 24Q18 24 13-4Z",
           markings=("M-90-100l36 12-36 6ZM-96-68l40 10-40 8ZM-96-36l38 6-36 12Z", "#454C7C"),
           habits={("free_arm", "turn"): "0:0 2.4:0 2.9:-24 3.4:0 3.9:-24 4.4:0 7.2:0",
                   ("tail", "turn"): "0:-7 1.2:7 1.4:1 1.6:7 3.6:-7"}),
    Animal("head-brown-bear", (43, 2, 19, "#DCA465"), "fur-bear", "fur-bear", "fur-bear", "tail-stub",
           Costume("blue", ("#B82E4C", "#64142F"), "trim-braid", "hat-conductor", "cue-a"), "violet", girth=1.16,
           pads="#7A4020", tail_colour="#B87840",
           habits={("head", "y"): "0:0 4:0 4.3:-8 4.6:0 4.9:-8 5.2:0 7.2:0"}),
    Animal("head-rabbit", (38, 10, 20, "#FBEFD6"), "ivory", "ivory", "ivory", "tail-puff",
           Costume("green", ("#F0484C", "#A81A34"), "trim-knit", "hat-alpine", "cue-c"), "blue", girth=.86,
           belly="fur-snow",
           habits={("figure", "y"): "0:0 4.4:0 4.6:24:quad-out 4.8:0:quad-in 4.97:14:quad-out 5.14:0:quad-in 7.2:0"}),
    Animal("head-tiger", (41, 0, 20, "#FFF6E3"), "fur-tiger", "fur-tiger", "ivory", "tail-tiger",
           Costume("teal", ("#94A850", "#526628"), "trim-pockets", "hat-pith", "cue-c"), "green", girth=1.05,
           markings=("M-90-112l42 16-42 2ZM-96-78l46 14-46 6ZM-96-44l44 10-42 10Z", UMBER),
           habits={("torso", "turn"): "0:0 4:0 4.7:-4 5.6:-4 6.3:0 7.2:0"}),
    Animal("head-fennec", (40, 8, 21, "#FFF8E8"), "fur-fennec", "fur-fennec", "ivory", "tail-brush",
           Costume("teal", ("#9A52F0", "#4E1F9E"), "trim-scrolls", "hat-turban", "cue-a"), "waistcoat", girth=.82,
           habits={("head", "x"): "0:0 4:0 4.3:-9 4.7:9 5.1:-9 5.5:9 5.8:0 7.2:0"}),
    Animal("head-penguin", (39, 4, 20, "#FDFBFA"), "fur-penguin", "fur-penguin", "orange", "tail-pointed",
           Costume("teal", ("#FF8A80", "#D8406A"), "trim-waves", "hat-coral", "cue-b"), "gold", girth=1.12,
           outline=INK, belly="fur-snow", wing="wing-penguin",
           habits={("figure", "turn"): "0:0 3.6:0 3.85:3 4.2:-3 4.55:3 4.9:-3 5.15:0 7.2:0"}),
    Animal("head-owl", (40, 4, 28, "#C8905A"), "walnut", "walnut", "gold", "tail-fan",
           Costume("gold", ("#38409A", "#16164E"), "trim-stars", "hat-stargazer", "cue-a"), "night", girth=1.08,
           markings=("M-34-72l10 14 10-14-10 5ZM-44-44l10 14 10-14-10 5ZM-11-44l11 14 11-14-11 5Z"
                     "M-28-16l10 14 10-14-10 5Z", "#B87840"), wing="wing-owl",
           habits={("head", "turn"): "0:0 1.6:2 3.4:0 3.7:-20:back-out 4.8:-20 5.2:6 6:6 7.2:0"}),
    Animal("head-dragon", (44, -5, 22, "#52D4B0"), "fur-dragon", "fur-dragon", "fur-dragon", "tail-dragon",
           Costume("gold", ("#E8404A", "#8E1434"), "trim-clouds", "hat-crown", "cue-s"), "orange", outline="#12384A",
           pads="#FFF0C8",
           markings=("M1-84H-38v3H1ZM1-60H-48v3H1ZM1-36H-52v3H1ZM1-12H-46v3H1Z", "#E0B070"), back_wing="wing-dragon",
           habits={("figure", "y"): "0:4 1.2:16 2.4:4", ("back_wings", "scale-x"): "0:1 0.3:0.84 0.6:1"}),
)
