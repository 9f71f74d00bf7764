"""Buttons, coins and fanfares. Most keep to B flat's pentatonic scale, which suits both pieces of music."""
from .dsp import burst, glide, in_room, mix, normalised, partials, swell
from .instruments import bass, celesta, cymbal, electric_piano, horn, marimba, note_number, vibes


def run(instrument, names, spacing, seconds):
    """The named notes, one every `spacing` seconds."""
    return mix(*((index * spacing, 1, instrument(note_number(name), seconds))
                 for index, name in enumerate(names.split())))


def chord(instrument, names, seconds):
    return normalised(run(instrument, names, 0.008, seconds))


def in_hall(rng, *layers):
    return in_room(rng, mix(*layers), 0.8, wet=0.35)


def woodblock(pitch):
    return normalised(partials([(pitch, 1, 0.014), (pitch * 1.6, 0.35, 0.008), (pitch * 2.7, 0.2, 0.004)], 0.0006))


def coin(rng):
    pitch = rng.uniform(2100, 3000)
    return normalised(partials([(pitch, 1, 0.045), (pitch * 1.73, 0.55, 0.03), (pitch * 2.33, 0.3, 0.018)]))


def coins(rng, count, seconds):
    """A handful that lands thick at first, then thins out."""
    shares = [index / count for index in range(count)]
    return normalised(mix(*((seconds * share**1.4 + rng.uniform(0, 0.015), 1 - 0.6 * share, coin(rng))
                            for share in shares)))


def hammer(rng, pitch):
    return mix((0, 1, woodblock(pitch)), (0, 0.6, glide(210, 130, 0.02)), (0, 0.4, burst(rng, 0.005, 900, 4500)))


def sparkle():
    return normalised(run(celesta, "F5 Bb5 D6 F6 G6 Bb6", 0.05, 0.25))


def button(rng):
    return mix((0, 1, glide(480, 760, 0.014)), (0, 0.3, woodblock(1400)), (0, 0.1, burst(rng, 0.002, 1500, 5000)))


def refusal(rng):
    return in_room(rng, run(marimba, "D4 Bb3", 0.11, 0.14), 0.3, wet=0.15)


def clock_tick(rng):
    return in_room(rng, mix((0, 1, woodblock(932)), (0, 0.4, marimba(note_number("Bb5"), 0.08))), 0.25, wet=0.15)


def wheel_tick(rng):
    return mix((0, 1, woodblock(rng.uniform(1080, 1160))), (0, 0.5, burst(rng, 0.002, 1200, 5000)))


def search_tick(_rng):
    """Short enough to end before it is played again, 0.15 s later."""
    return marimba(note_number("F5"), 0.02)


def match_found(rng):
    return in_hall(rng, (0, 0.7, run(marimba, "F4 Bb4 D5", 0.07, 0.15)), (0.21, 1, chord(vibes, "Bb4 F5 Bb5", 0.5)),
                   (0.21, 0.6, glide(130, 70, 0.07)), (0.21, 0.12, cymbal(rng, 0.2)))


def turn_change(rng):
    return in_hall(rng, (0, 1, run(vibes, "F4 C5", 0.11, 0.12)), (0, 0.1, swell(rng, 0.2, 700, 3000)))


def game_start(rng):
    return in_hall(rng, (0, 0.25, swell(rng, 0.3, 600, 4000)), (0.1, 0.6, run(vibes, "F4 G4", 0.1, 0.05)),
                   (0.3, 1, chord(vibes, "Bb4 D5 G5 C6", 0.7)), (0.3, 0.5, bass(note_number("Bb2"), 0.6)),
                   (0.3, 0.12, cymbal(rng, 0.25)))


def run_of_pots(rng, names):
    return in_hall(rng, (0, 1, run(celesta, names, 0.075, 0.25)), (0, 0.6, run(marimba, names, 0.075, 0.12)))


def praise(rng):
    return in_hall(rng, (0, 0.7, chord(horn, "C4 F4 A4", 0.07)), (0.15, 0.9, chord(horn, "D4 G4 Bb4", 0.35)),
                   (0.15, 0.55, sparkle()))


def victory(rng):
    return in_hall(rng, (0, 0.55, run(horn, "F4 Bb4 D5", 0.13, 0.08)),
                   (0.39, 0.9, chord(horn, "Bb4 D5 F5", 0.22)), (0.39, 0.45, bass(note_number("Bb2"), 0.3)),
                   (0.78, 0.8, chord(horn, "A4 C5 Eb5", 0.08)), (0.78, 0.45, bass(note_number("F2"), 0.15)),
                   (0.98, 1, chord(horn, "F4 Bb4 D5 G5", 1.0)), (0.98, 0.5, bass(note_number("Bb1"), 1.0)),
                   (0.98, 0.15, cymbal(rng, 0.3)), (1.1, 0.4, sparkle()))


def defeat(rng):
    """A shrug, not a dirge."""
    return in_hall(rng, (0, 0.55, run(vibes, "D5 C5 Bb4", 0.26, 0.12)),
                   (0, 0.5, chord(electric_piano, "Eb3 Gb3 C4", 0.7)), (0.8, 0.6, vibes(note_number("G4"), 0.9)),
                   (0.8, 0.6, chord(electric_piano, "F3 Bb3 D4", 1.0)), (0.8, 0.4, bass(note_number("G2"), 1.0)))


def star_gained(rng):
    return in_hall(rng, (0, 0.5, glide(170, 90, 0.04)), (0, 1, run(celesta, "Bb5 F6 Bb6", 0.06, 0.4)),
                   (0, 0.12, cymbal(rng, 0.12)))


def star_lost(rng):
    return in_hall(rng, (0, 0.35, burst(rng, 0.012, 1500, 6000)), (0, 0.7, run(celesta, "F5 D5 G4", 0.09, 0.15)),
                   (0.2, 0.6, glide(300, 120, 0.08)))


def level_up(rng):
    return in_hall(rng, (0, 0.5, run(vibes, "Bb3 D4 F4 Bb4 D5 F5", 0.065, 0.12)),
                   (0.42, 1, chord(horn, "F4 Bb4 D5 F5", 0.7)), (0.42, 0.5, bass(note_number("Bb2"), 0.7)),
                   (0, 0.12, swell(rng, 0.5, 2000, 8000)), (0.5, 0.5, sparkle()))


def reward(rng):
    return in_hall(rng, (0, 0.7, run(celesta, "Bb4 D5 F5 G5", 0.07, 0.15)), (0.28, 1, chord(celesta, "D5 F5 Bb5", 0.6)),
                   (0.28, 0.5, chord(electric_piano, "Bb3 F4", 0.6)), (0.28, 0.08, cymbal(rng, 0.2)))


def gold(rng):
    return in_room(rng, mix((0, 1, coins(rng, 11, 0.5)), (0, 0.3, run(celesta, "F5 Bb5", 0.07, 0.2))), 0.4, wet=0.2)


def till(rng):
    """A cash register: the drawer, the change and the bell."""
    return in_hall(rng, (0, 0.6, hammer(rng, 520)), (0.04, 0.4, coins(rng, 4, 0.12)),
                   (0.1, 1, chord(celesta, "F6 Bb6", 0.45)))


def riffle(rng, notes):
    return mix(*((0.042 * index, 1 - 0.05 * index, burst(rng, 0.011, 1100, 5000, attack=0.003))
                 for index in range(notes)))


def bills_collected(rng):
    return in_hall(rng, (0, 0.7, riffle(rng, 9)), (0.15, 0.6, run(celesta, "D5 F5 Bb5 D6", 0.08, 0.25)))


def bills_spent(rng):
    return in_room(rng, mix((0, 0.45, riffle(rng, 2)), (0.02, 1, run(marimba, "F5 Bb5", 0.06, 0.1))), 0.3, wet=0.15)


def hammering(rng, blows):
    return in_room(rng, mix(*((0.19 * blow, 1, hammer(rng, rng.uniform(560, 720))) for blow in range(blows))),
                   0.4, wet=0.25)


def renovation(rng):
    """Carpenters at work, then the unveiling."""
    return in_hall(rng, (0, 0.7, hammering(rng, 5)), (0.8, 0.2, swell(rng, 0.45, 900, 5000)), (1.1, 0.6, sparkle()),
                   (1.1, 0.7, chord(vibes, "Bb3 F4 D5", 0.6)))
