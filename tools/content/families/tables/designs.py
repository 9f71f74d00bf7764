"""The ten tables, in the order of the catalog. Their motifs are in content/_shapes/table-*.svg."""
from dataclasses import dataclass
from typing import Callable

from families.tables import finishes

# Shine, light, body, shade and outline.
BRASS = ("#FFF0B8", "#F7C456", "#C98A30", "#A8601A", "#4A2208")
STEEL = ("#F0F4FF", "#B4BFD8", "#7F8BAE", "#586288", "#1E2440")
BRONZE = ("#C8B890", "#8E8058", "#625836", "#443C24", "#1C180C")
COPPER = ("#FFE0C4", "#F0A070", "#C8683C", "#8A3C20", "#3A140A")
TURQUOISE = ("#C8FFF0", "#52D8C8", "#1FA0A0", "#14707E", "#0A3440")
GOLD = ("#FFFBD8", "#FFD84A", "#F0A41E", "#C06E10", "#5A2608")
CORAL = ("#FFE8E0", "#FFA8A0", "#F0707E", "#C84868", "#6A1C3C")
FROST = ("#FFFFFF", "#DCF0FF", "#9CC4F0", "#6490D8", "#1C3A7A")
MOON_SILVER = ("#FFFFFF", "#D8D0F8", "#A094D8", "#6E60B0", "#201650")

# Half of a corner's outline, from the diagonal to the outer edge; the origin is the middle of the corner square.
ROUND = "L-20-19Q-3-36.5 22-36.5"
TIGHT = "L-30-29Q-23-36.5-12-36.5"
CUT = "L-17-16L4-36.5"
STEPPED = "L-22-21V-22H-8V-29H8V-36.5"
POINTED = "L-38-37Q-20-30-8-33T22-36.5"
LOBED = "L-24-23Q-20-36-4-32Q8-40 22-36.5"


@dataclass(frozen=True)
class Design:
    name: str
    cloth: tuple  # from under the lamp to the corners
    emblem: str
    rail: tuple  # across the rail, from outside
    finish: Callable
    sight: str
    metal: tuple
    corner: str
    plate_end: str  # a relative path across the rail, 73 down, where a casting ends
    ornament: str
    floor: tuple  # near the table and far from it
    flooring: str
    thread: str = ""  # the emblem's colour, unless it is the cloth's darkest


DESIGNS = (
    Design("Club Classic", cloth=("#4AD6A2", "#1BA87E", "#0B7860", "#054238"), emblem="club",
           rail=("#3E170C", "#8E4422", "#C0703A", "#9A4A24", "#7A341A", "#4A1C0E"), finish=finishes.walnut,
           sight="sight", metal=BRASS, corner=ROUND, plate_end="q14 18 3 36.5q11 18.5 0 36.5", ornament="screws",
           floor=("#42277A", "#24154A"), flooring="scallops"),
    Design("Harbour Oak", cloth=("#4CC0E4", "#2496C4", "#146A98", "#0A3A60"), emblem="anchor",
           rail=("#5A3412", "#C08E50", "#EBC488", "#D4A462", "#B07C40", "#6B4018"), finish=finishes.roped_oak,
           sight="sight-lifebuoy", metal=STEEL, corner=TIGHT, plate_end="l10 10v53l-10 10", ornament="rivets",
           floor=("#3A3450", "#1E1A32"), flooring="planks"),
    Design("Bamboo Grove", cloth=("#92C462", "#66A048", "#427636", "#214422"), emblem="bamboo",
           rail=("#6E5A16", "#C8B048", "#DCC65C", "#D0B84E", "#BCA040", "#5A4612"), finish=finishes.bamboo,
           sight="sight-leaf", metal=BRONZE, corner=TIGHT, plate_end="h14v73", ornament="lashing",
           floor=("#34402C", "#1A2220"), flooring="mats"),
    Design("Midnight Express", cloth=("#BC5C84", "#963C68", "#6A2650", "#3A1232"), emblem="wheel",
           rail=("#0E0810", "#34222A", "#5A4048", "#36242C", "#261820", "#100810"), finish=finishes.ebony,
           sight="sight-chevrons", metal=COPPER, corner=STEPPED, plate_end="v12h10v12h12v25h-12v12h-10v12",
           ornament="fan", floor=("#1E4650", "#12222F"), flooring="fans", thread="#FFD0B0"),
    Design("Desert Mirage", cloth=("#CCA070", "#AC7E52", "#82563A", "#4C2E26"), emblem="sun",
           rail=("#7A4620", "#DCAC6C", "#FBDCA4", "#ECC284", "#D09C5C", "#8A5228"), finish=finishes.mosaic,
           sight="sight-star", metal=TURQUOISE, corner=POINTED,
           plate_end="h-6v8c22 0 14 20 36 28.5c-22 8.5-14 28.5-36 28.5v8", ornament="arch",
           floor=("#26346E", "#161A3E"), flooring="stars"),
    Design("Crimson Lotus", cloth=("#8A9CB0", "#66788F", "#46546C", "#252C44"), emblem="lotus",
           rail=("#4A0610", "#B81A28", "#F04A40", "#CC2028", "#A01220", "#520812"), finish=finishes.lacquer,
           sight="sight-coin", metal=GOLD, corner=LOBED,
           plate_end="c16 0 18 14 10 20c14-2 16 10 26 16.5c-10 6.5-12 18.5-26 16.5c8 6 6 20-10 20", ornament="cloud",
           floor=("#4A1C30", "#240E20"), flooring="lattice", thread="#FFE0A0"),
    Design("Coral Lagoon", cloth=("#44D0D0", "#1CA6B4", "#0E7890", "#08445E"), emblem="shell",
           rail=("#7A7CA8", "#E0DCF0", "#FFFFFF", "#F0ECF8", "#D0CCE8", "#8484B0"), finish=finishes.nacre,
           sight="sight-pearl", metal=CORAL, corner=LOBED,
           plate_end="q16 0 13 14q14 2 8 14q16 8.5 0 17q6 12-8 14q3 14-13 14", ornament="scallop",
           floor=("#14407A", "#0C1E48"), flooring="ripples"),
    Design("Glacier Crown", cloth=("#78A8D8", "#5282BC", "#365C96", "#1C3062"), emblem="snowflake",
           rail=("#3A78C0", "#A8E0FF", "#E4F8FF", "#A0DCF8", "#6CB8EC", "#2E68B0"), finish=finishes.ice,
           sight="sight-crystal", metal=FROST, corner=CUT, plate_end="l22 10l-14 13l32 13.5l-32 13.5l14 13l-22 10",
           ornament="shards", floor=("#1C3C5E", "#0E1C38"), flooring="floes", thread="#F0FAFF"),
    Design("Starry Orbit", cloth=("#8478C8", "#6054A4", "#42387E", "#221A4E"), emblem="orrery",
           rail=("#08061E", "#1C1C5E", "#38409A", "#20226E", "#16164E", "#08061E"), finish=finishes.constellations,
           sight="sight-planet", metal=MOON_SILVER, corner=ROUND,
           plate_end="q26 2 38 20q-26-10-28 16.5q2 26.5 28 16.5q-12 18-38 20", ornament="moon",
           floor=("#241C56", "#100C2C"), flooring="sky", thread="#FFE8B0"),
    Design("Dragon Throne", cloth=("#38B098", "#168674", "#0A5E58", "#043236"), emblem="dragon",
           rail=("#8A7E90", "#E8E2E4", "#FFFFFF", "#F4EEEA", "#DCD2D4", "#8E8296"), finish=finishes.gilded_marble,
           sight="sight-ruby", metal=GOLD, corner=POINTED,
           plate_end="q30 8 56 0q-4 16-22 20q8 3 14 2q-4 13-22 17q6 3 11 3q-6 12-22 14q4 3 7 3q-6 12-22 14",
           ornament="wing", floor=("#5A1630", "#280A20"), flooring="clouds", thread="#FFE070"),
)
