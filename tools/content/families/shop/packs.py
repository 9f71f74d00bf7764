"""The gold and diamond packs, from a few pieces to a chest that runs over. The floor is at y = 0."""
import random

from families.item_art.pen import INK, WHITE, box, cord, disc, left_and_right, line, oval, put, scatter, shape, use
from pipeline import Picture

SIZE, VIEW = (320, 256), "-160 -222 320 256"
COIN, GEM = use("ic-gold"), use("ic-diamond")
COIN_THICKNESS = 14


def stack(x, y, count):
    """Coins lying on one another, a little out of true."""
    milling = line("M-28 9v8M-14 12v9M0 13v9M14 12v9M28 9v8", "#A85C16", 2.5)
    coin = (shape("M-38 0v11a38 14 0 0 0 76 0v-11a38 14 0 0 0-76 0Z", "#E8961E", INK, 4) + milling
            + oval(0, 0, 36, 12.5, "gold") + oval(0, 0, 25, 7.5, "#FFE98A", "#D98A22", 2))
    return scatter(coin, *((x + (level * 5 % 3 - 1) * 2.5, y - 20 - level * COIN_THICKNESS) for level in range(count)))


def heap(piece, y, bottom_row, rows, size):
    """Each row has one piece fewer than the one below, and lies behind it."""
    dice = random.Random(bottom_row)
    return scatter(piece, *(((place - (bottom_row - row - 1) / 2) * size * 68, y - row * size * 42 + dice.uniform(-4, 4),
                             size, dice.uniform(-28, 28))
                            for row in reversed(range(rows)) for place in range(bottom_row - row)))


def pouch(piece, cloth, shade):
    belly = "M-36-104C-84-76-98-30-78-10Q-60 6 0 6T78-10C98-30 84-76 36-104Z"
    frill = "M-36-102L-60-134Q-40-124-26-130Q-12-120 0-128Q12-120 26-130Q40-124 60-134L36-102Z"
    return (oval(0, -134, 56, 14, shade, INK, 4) + heap(piece, -142, 3, 2, .46) + shape(belly, cloth, INK, 4.5)
            + shape("M36-102C82-74 94-30 76-12Q60 3 10 4C70-12 70-60 36-102Z", shade, opacity=.55)
            + line("M-48-78Q-70-54-70-32", WHITE, 7, .4) + shape(frill, cloth, INK, 4)
            + cord("M-38-102Q0-92 38-102M24-98Q48-92 50-72", "#FFD15C", 7) + disc(50, -68, 7, "gold", INK, 3)
            + put(piece, 0, -44, .58))


def goblet(piece):
    foot = shape("M-12-50V-24Q-14-12-48-6V4H48V-6Q14-12 12-24V-50Z", "brass", INK, 4)
    bowl = shape("M-92-108Q-84-44 0-42Q84-44 92-108Z", "gold", INK, 4.5) + line("M-72-92Q-62-66-38-58", WHITE, 6, .6)
    jewels = scatter(disc(0, 0, 8, "red", INK, 2.5), (0, -72, 1.4), (-40, -80), (40, -80))
    return heap(piece, -120, 4, 3, .58) + foot + bowl + box(-98, -114, 196, 14, "brass", INK, 4, corner=7) + jewels


def chest(piece, wood, lining, rows):
    lid = (shape("M-88-84L-100-158Q-100-184-70-184H70Q100-184 100-158L88-84Z", "brass", INK, 4.5)
           + shape("M-76-84L-86-156Q-86-171-68-171H68Q86-171 86-156L76-84Z", lining, INK, 3)
           + oval(0, -112, 96, 72, "glow"))
    band = box(-92, -80, 22, 84, "brass", INK, 3.5, corner=4) + scatter(disc(0, 0, 3, "#8A4A12"), (-81, -48), (-81, -14))
    front = (box(-90, -80, 180, 84, wood, INK, 4.5, corner=6) + line("M-88-46H88M-88-20H88", INK, 2.5, .35)
             + left_and_right(band) + box(-98, -88, 196, 18, "brass", INK, 4, corner=6)
             + shape("M-20-80H20V-48Q20-32 0-26Q-20-32-20-48Z", "gold", INK, 3.5) + disc(0, -60, 6, INK)
             + line("M0-58V-44", INK, 5))
    return lid + heap(piece, -96, 5, rows, .52) + front


def loose(piece, *places):
    """Pieces standing on the floor, each given by its x and its size."""
    return scatter(piece, *((x, 12 - size * 46, size, x / 6) for x, size in places))


def with_video(drawing):
    return drawing + put(use("ic-video"), 78, -30, .86, 8)


def gold_packs():
    return (
        loose(COIN, (-38, .8), (28, 1)),
        stack(-40, -6, 5) + stack(38, -8, 3) + loose(COIN, (14, .78)),
        stack(0, -18, 9) + stack(-70, -6, 6) + stack(70, -6, 5) + stack(-28, 10, 2) + loose(COIN, (42, .72)),
        pouch(COIN, "green", "#15702F") + loose(COIN, (-84, .5)),
        stack(-104, -4, 6) + stack(106, -4, 4) + put(pouch(COIN, "red", "#7A1024"), scale=1.1)
        + loose(COIN, (-66, .5), (76, .56)),
        chest(COIN, "walnut", "#5A2414", 2) + stack(-108, 12, 3) + loose(COIN, (104, .56)),
        stack(-116, -10, 9) + stack(116, -10, 7) + put(chest(COIN, "red", "#7A1024", 4), scale=1.14)
        + stack(-100, 18, 2) + loose(COIN, (-48, .44), (66, .46), (116, .6)))


def diamond_packs():
    return (
        loose(GEM, (-48, .66), (22, 1.1)),
        put(GEM, 0, -84, 1.15) + loose(GEM, (-66, .78), (68, .74), (0, .66)),
        pouch(GEM, "rose", "#7A1024") + loose(GEM, (-88, .52), (86, .44)),
        goblet(GEM) + loose(GEM, (-92, .56), (90, .6)),
        chest(GEM, "walnut", "#5A2414", 2) + loose(GEM, (-108, .6), (106, .54)),
        put(heap(GEM, -22, 7, 3, .58), 0, -6) + put(chest(GEM, "blue", "#1A3C9A", 3), scale=1.14)
        + put(GEM, 0, -156, 1) + loose(GEM, (-116, .66), (-56, .46), (60, .44), (116, .7)))


def pack(name, drawing, wealth):
    shadow = oval(0, 6, 84 + wealth * 10, 18, INK, opacity=.3)
    glints = ((-84, -128, .9), (92, -150, 1.2), (-122, -176, 1.1), (128, -104, .8), (40, -200, .9), (-136, -92, .7))
    return Picture(f"Shop/Packs/{name}", *SIZE, shadow + drawing + scatter(use("sparkle"), *glints[:wealth + 1]), VIEW,
                   density=1.5)


def outputs():
    for currency, packs in (("gold", gold_packs()), ("diamond", diamond_packs())):
        for wealth, drawing in enumerate(packs):
            yield pack(f"{currency}_{wealth}", drawing, wealth)
        yield pack(f"{currency}_video", with_video(put(packs[1], -18, 0, 1.1)), 2)
