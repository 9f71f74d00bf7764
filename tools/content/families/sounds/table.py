"""What is heard on the table. `force` runs from 0 (a touch) to 1 (a break)."""
import numpy as np

from .dsp import TAU, band, burst, faded, glide, in_room, mix, noise, normalised, partials, times

# (pitch, level, time constant). Resin itself rings above hearing: a clack's colour is the air squeezed out between
# the balls and its echo off the slate, which is why these die within milliseconds.
CLACK = ((1480, 0.35, 0.0035), (2350, 0.8, 0.0042), (3050, 1, 0.0048), (4150, 0.6, 0.003), (5900, 0.3, 0.0018))
CUE_SHAFT = ((205, 0.18, 0.016), (470, 0.4, 0.01), (830, 0.85, 0.008), (1290, 1, 0.0065), (1950, 0.9, 0.0045),
             (2900, 0.6, 0.003))
RAIL = ((168, 0.8, 0.026), (262, 0.75, 0.018), (395, 0.5, 0.013), (610, 0.25, 0.009), (940, 0.1, 0.005))
POCKET_IRON = ((340, 0.7, 0.016), (590, 1, 0.012), (980, 0.6, 0.008), (1620, 0.35, 0.005))
LEATHER_CUP = ((142, 0.9, 0.04), (228, 1, 0.03), (365, 0.6, 0.02), (540, 0.3, 0.012))
SLATE_ECHO_DELAY = 0.00017
DROP_TIME = 0.11  # a ball's fall into the cup


def struck(rng, modes, contact):
    """An object's modes after a blow lasting `contact` seconds: the longer the blow, the less treble."""
    detune = rng.uniform(0.98, 1.02)
    softened = [(pitch * detune, level / (1 + (pitch * contact) ** 2), decay) for pitch, level, decay in modes]
    return normalised(partials(softened, attack=contact))


def in_club(rng, signal, seconds=0.22):
    return in_room(rng, signal, seconds, wet=0.35)


def clack(rng, force):
    """Two elastic spheres touch for a third of a millisecond, less when faster, and radiate the force's slope."""
    contact = 0.00042 - 0.00018 * force
    t = times(contact)
    pulse = normalised(np.diff(np.sin(np.pi * t / contact) ** 1.5, prepend=0, append=0))
    return mix((0, 0.8, pulse), (SLATE_ECHO_DELAY, 0.3, pulse), (0, 1, struck(rng, CLACK, contact)),
               (0, 0.25 * force, burst(rng, 0.0015, 2000, 9000)), (0, 0.1, partials([(420, 1, 0.008)])))


def ball_hit(rng, force):
    return in_club(rng, band(clack(rng, force), high=4000 + 7000 * force), seconds=0.18)


def cue_strike(rng, force):
    """A leather tip: the shaft's wooden knock, the ball's dull tick and a scuff of chalk."""
    return in_club(rng, mix((0, 1, struck(rng, CUE_SHAFT, 0.0012 - 0.0007 * force)),
                            (0, 0.45 * force, struck(rng, CLACK, 0.0008)),
                            (0, 0.25, burst(rng, 0.005, 1500, 6000)),
                            (0, 0.16 * force, glide(190, 120, 0.014))))


def cushion(rng):
    """Rubber under cloth gives for some milliseconds, so little but the rail's thud gets out."""
    return in_club(rng, mix((0, 1, struck(rng, RAIL, 0.0022)), (0, 0.5, glide(150, 98, 0.026)),
                            (0, 0.3, burst(rng, 0.009, 300, 1600, attack=0.002))))


def roll(rng, seconds):
    """A ball running down the wooden gully, bumping once a turn and slowing."""
    t = times(seconds)
    turns = 15 * t - 4 * t**2 / seconds
    return faded(noise(rng, seconds, 170, 620) * (1 + 0.55 * np.sin(TAU * turns)), 0.06, seconds * 0.7)


def pocket(rng, force):
    """The ball knocks the back of the pocket, falls into the leather, hops once and rolls away."""
    landing = DROP_TIME - 0.03 * force
    layers = [(0, 0.25 + 0.95 * force, struck(rng, POCKET_IRON, 0.0016 - 0.001 * force)),
              (0, 0.1 + 0.35 * force, burst(rng, 0.008, 600, 3200)),
              (landing, 0.9, struck(rng, LEATHER_CUP, 0.002)),
              (landing, 0.3, burst(rng, 0.014, 350, 2000, attack=0.001)),
              (landing + 0.095, 0.38, struck(rng, LEATHER_CUP, 0.0025)),
              (landing + 0.15, 0.16, struck(rng, POCKET_IRON, 0.002)),
              (landing + 0.11, 0.17, roll(rng, 0.5))]
    if force > 0.5:
        layers.append((0.04, 0.4 * force, struck(rng, POCKET_IRON, 0.001)))  # a rattle in the jaws
    return in_club(rng, mix(*layers))


def gear(rng):
    """One notch of the fine-aim wheel."""
    pawl = struck(rng, ((1250, 0.6, 0.003), (2150, 1, 0.0025), (3400, 0.5, 0.0015)), 0.0003)
    return mix((0, 1, pawl), (0.006, 0.35, pawl))
