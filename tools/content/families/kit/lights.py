"""Glows, shadows and particles. The white ones take their colour from the template."""
from families.kit.drawing import NIGHT, SOFT, box, centred, inset, shape, sprite

STREAK = ('<linearGradient id="tail"><stop stop-color="#FFF" stop-opacity="0"/><stop offset=".85" stop-color="#FFF"/>'
          '</linearGradient><path d="M0 8L88 2A6 6 0 0 1 88 14Z" fill="url(#tail)"/>')
DOT = ('<radialGradient id="dot"><stop offset=".35" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" '
       'stop-opacity="0"/></radialGradient><circle r="16" fill="url(#dot)"/>')
BAND = (f'<linearGradient id="band"><stop stop-color="{NIGHT}" stop-opacity="0"/>'
        f'<stop offset=".25" stop-color="{NIGHT}" stop-opacity=".8"/>'
        f'<stop offset=".75" stop-color="{NIGHT}" stop-opacity=".8"/>'
        f'<stop offset="1" stop-color="{NIGHT}" stop-opacity="0"/></linearGradient>'
        '<linearGradient id="thread"><stop stop-color="#FFD15C" stop-opacity="0"/>'
        '<stop offset=".5" stop-color="#FFD15C"/><stop offset="1" stop-color="#FFD15C" stop-opacity="0"/>'
        "</linearGradient>")


def disc(radius, gradient):
    return f'<circle r="{radius}" fill="url(#{gradient})"/>'


def lights():
    yield centred("Kit/rays", 800, 200, shape("rays"), density=1)
    for name, gradient in (("glow", "halo"), ("glow_warm", "glow"), ("glow_ember", "ember-glow")):
        yield centred(f"Kit/{name}", 400, 100, disc(50, gradient), density=SOFT)
    yield centred("Kit/sparkle", 64, 42, disc(13, "halo"), shape("sparkle"))


def shadows():
    yield sprite("shadow", (240, 60), '<ellipse cx="120" cy="30" rx="120" ry="30" fill="url(#soft-shadow)"/>',
                 density=1)
    size = (200, 200)
    yield sprite("shadow_box", size, '<g filter="url(#blur10)">', inset(size, 28, 38, NIGHT, opacity=.6), "</g>",
                 slices=(84,), density=SOFT)
    yield sprite("band", (800, 120), BAND, box(0, 0, 800, 120, 0, "band"), box(0, 0, 800, 3, 0, "thread"),
                 box(0, 117, 800, 3, 0, "thread"), slices=(0, 6), density=1)


def particles():
    yield centred("Kit/particle_dot", 32, 32, DOT)
    yield centred("Kit/particle_spark", 48, 42, disc(18, "halo"), shape("sparkle"),
                  shape("sparkle", "rotate(45)scale(.5)"))
    yield sprite("particle_streak", (96, 16), STREAK)
    yield centred("Kit/particle_ring", 128, 128, '<g fill="none" stroke="#FFF">',
                  '<circle r="54" stroke-width="16" opacity=".15"/><circle r="56" stroke-width="5"/></g>')
    yield centred("Kit/particle_confetti", 32, 32, '<path d="M-14-4Q-4-12 12-10L14 3Q0 1-10 10Z" fill="#FFF"/>',
                  '<path d="M1-10L12-10 14 3 3 3Z" fill="#D8D8E4"/>')
    yield centred("Kit/particle_coin", 56, 108, shape("ic-gold"))


def outputs():
    yield from lights()
    yield from shadows()
    yield from particles()
