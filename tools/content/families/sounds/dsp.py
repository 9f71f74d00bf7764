"""The raw material of every sound. Signals are arrays of samples from -1 to 1; times are seconds, pitches hertz."""
import io
import wave

import numpy as np

RATE = 44_100
TAU = 2 * np.pi
BUTTERWORTH_Q = 0.707
FILTER_TAIL = 0.05  # room for a filter to ring out
INAUDIBLE = 10 ** (-58 / 20)  # against a sound's peak
RING_OUT = 7  # time constants until a decay is inaudible


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def normalised(signal):
    return signal / np.abs(signal).max()


def ramp(count):
    return np.sin(np.linspace(0, np.pi / 2, count)) ** 2


def faded(signal, attack, release):
    """The signal, starting and ending at exactly zero."""
    result = signal.copy()
    head, tail = min(samples(attack), len(signal)), min(samples(release), len(signal))
    result[:head] *= ramp(head)
    result[len(result) - tail:] *= ramp(tail)[::-1]
    return result


def mix(*layers):
    """The sum of (start, level, signal) layers."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        result[samples(start):samples(start) + len(signal)] += level * signal
    return result


def partials(modes, attack=0.0003):
    """A struck object: the sum of dying sines, each given as (pitch, level, time constant)."""
    def ring(pitch, decay):
        t = times(decay * RING_OUT)
        return faded(np.sin(TAU * pitch * t) * np.exp(-t / decay), attack, decay)
    return mix(*((0, level, ring(pitch, decay)) for pitch, level, decay in modes if pitch < RATE / 2))


def glide(first, last, decay):
    """A dying sine whose pitch slides from `first` towards `last`."""
    t = times(decay * RING_OUT)
    pitch = last + (first - last) * np.exp(-t / decay)
    return faded(np.sin(TAU * np.cumsum(pitch) / RATE) * np.exp(-t / decay), 0.001, decay)


def transform_size(count):
    return 1 << (count - 1).bit_length()


def band(signal, low=None, high=None):
    """Keeps what lies between two pitches, with causal second-order slopes so that attacks stay sharp."""
    count = len(signal) + samples(FILTER_TAIL)
    size = transform_size(count)
    response = band_response(np.fft.rfftfreq(size, 1 / RATE), low, high)
    return np.fft.irfft(np.fft.rfft(signal, size) * response, size)[:count]


def band_response(pitches, low=None, high=None):
    response = np.ones(len(pitches), complex)
    if low:
        s = 1j * pitches / low
        response *= s * s / (1 + s / BUTTERWORTH_Q + s * s)
    if high:
        s = 1j * pitches / high
        response /= 1 + s / BUTTERWORTH_Q + s * s
    return response


def noise(rng, seconds, low, high):
    return normalised(band(band(rng.standard_normal(samples(seconds)), low, high), high=high)[:samples(seconds)])


def burst(rng, decay, low, high, attack=0.0003):
    """Noise that dies away."""
    length = decay * RING_OUT
    return normalised(faded(noise(rng, length, low, high) * np.exp(-times(length) / decay), attack, decay))


def swell(rng, seconds, low, high):
    """Noise that rises and falls."""
    return faded(noise(rng, seconds, low, high), seconds * 0.6, seconds * 0.4)


def room_echoes(rng, seconds):
    """The impulse response of a soft-furnished room, whose treble dies first. Its midrange gain is about 1."""
    t = times(seconds)
    body = noise(rng, seconds, 150, 2200) * np.exp(-RING_OUT * t / seconds)
    treble = noise(rng, seconds, 2200, 7000) * np.exp(-2 * RING_OUT * t / seconds)
    echoes = faded(body + 0.6 * treble, 0.012, seconds / 10)
    pitches = np.fft.rfftfreq(len(echoes), 1 / RATE)
    midrange = np.abs(np.fft.rfft(echoes))[(pitches > 300) & (pitches < 1500)]
    return echoes / np.sqrt(np.mean(midrange**2))


def in_room(rng, signal, seconds, wet):
    echoes = room_echoes(rng, seconds)
    count = len(signal) + len(echoes)
    size = transform_size(count)
    return mix((0, 1, signal), (0, wet, np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size))[:count]))


def mastered(signal, peak_decibels):
    """An effect ready to play: no rumble or offset, no idle tail, silent at both ends."""
    signal = normalised(band(mix((0.001, 1, signal)), low=45, high=14_000))
    signal = signal[:np.flatnonzero(np.abs(signal) > INAUDIBLE)[-1]]
    return faded(signal, 0.0008, len(signal) / RATE / 5) * gain(peak_decibels)


def wav(signal):
    """The bytes of a 16-bit file, from a mono signal or an array of stereo frames."""
    if np.abs(signal).max() >= 1:
        raise ValueError("the sound clips")
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(1 if signal.ndim == 1 else signal.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
    return buffer.getvalue()
