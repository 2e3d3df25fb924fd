"""The instruments that the effects are built from.

Signals are mono arrays at RATE, and every instrument returns one that peaks at 1, so the gains in a
recipe compare directly. Times are seconds and frequencies hertz. Wherever a `shape` is taken, a
number holds still and a list of numbers glides through its values, evenly spaced over the sound.
"""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

# Partials of struck bodies, as (frequency ratio, gain, share of the ring time).
WOOD = [(1, 1, 1), (2.57, 0.6, 0.6), (4.2, 0.35, 0.4), (6.9, 0.2, 0.25)]
BELL = [(1, 1, 1), (1.004, 0.4, 0.9), (2.76, 0.4, 0.5), (5.4, 0.18, 0.25), (8.93, 0.07, 0.12)]
COIN = [(1, 1, 1), (1.007, 0.5, 0.8), (1.73, 0.6, 0.7), (2.33, 0.45, 0.5), (3.91, 0.25, 0.3)]
GLASS = [(1, 1, 1), (2.32, 0.55, 0.7), (4.25, 0.3, 0.4), (6.63, 0.12, 0.25)]
PAN = [(1, 1, 1), (1.02, 0.5, 0.9), (1.59, 0.8, 0.8), (2.14, 0.9, 0.7), (2.65, 0.6, 0.6), (3.5, 0.6, 0.5),
       (4.83, 0.45, 0.4), (6.4, 0.3, 0.3), (8.7, 0.2, 0.2), (11.3, 0.12, 0.15)]

# The first three formants of a small creature's vowels.
VOWELS = {"a": (900, 1450, 2900), "e": (620, 2100, 2950), "i": (340, 2650, 3400), "o": (560, 980, 2800),
          "u": (380, 820, 2600)}

_random = np.random.default_rng(0)


def reseed(name):
    """Gives a recipe its own random sequence, so that editing one leaves the others as they were."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def clock(length):
    return np.arange(round(length * RATE)) / RATE


def note(semitones_from_c5):
    return 523.25 * 2 ** (semitones_from_c5 / 12)


def glide(length, shape):
    count = round(length * RATE)
    points = np.atleast_1d(shape)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def full(sound):
    return sound / np.abs(sound).max()


def decay(length, attack=0.002):
    """An envelope that rises in `attack` and has died away at `length`."""
    t = clock(length)
    return np.minimum(t / attack, 1) * np.exp(-4 * t / length) * (1 - (t / length) ** 4)


def wobble(length, rate):
    return np.sin(2 * np.pi * np.cumsum(glide(length, rate)) / RATE)


def mix(*layers):
    """Adds up layers, each a signal or a (start time, signal) pair."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    placed = [(round(start * RATE), sound) for start, sound in placed]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def cut(sound, kind, frequency):
    """A fixed "lowpass", "highpass" or "bandpass" filter."""
    return signal.sosfilt(signal.butter(2, frequency, kind, fs=RATE, output="sos"), sound, axis=0)


def resonate(sound, shape, q):
    """A band-pass filter whose centre moves (a state-variable filter, which stays stable as it does)."""
    slopes = np.tan(np.pi * glide(len(sound) / RATE, shape) / RATE)
    result, band_state, low_state = [], 0.0, 0.0
    for sample, g in zip(sound.tolist(), slopes.tolist()):
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        result.append(band / q)
    return np.array(result)


def drive(sound, amount):
    return full(np.tanh(amount * full(sound)))


def room(sound, length, wet):
    tail = cut(noise(length), "bandpass", (250, 5000)) * decay(length, 0.015)
    return mix(full(sound), wet * full(signal.fftconvolve(sound, tail)))


def noise(length):
    return full(_random.standard_normal(round(length * RATE)))


def tone(length, pitch, harmonics=1, rolloff=1.0):
    phase = 2 * np.pi * np.cumsum(glide(length, pitch)) / RATE
    return full(sum(np.sin(k * phase) / k ** rolloff for k in range(1, harmonics + 1)))


def air(length, centre, q, level):
    """Wind: a moving band of noise."""
    return full(cut(resonate(noise(length), centre, q), "lowpass", 2.5 * max(np.atleast_1d(centre)))
                * glide(length, level) ** 2)


def burst(length, low, high):
    return full(cut(noise(length), "bandpass", (low, high)) * decay(length, 0.0007))


def thump(length, start, end):
    """A drum whose pitch drops, driven hard enough to be heard on a small speaker."""
    pitch = end + (start - end) * np.exp(-7 * clock(length) / length)
    return drive(tone(length, pitch) * decay(length), 2.5)


def strike(body, pitch, length):
    partials = [gain * tone(length * ring, pitch * ratio) * decay(length * ring, 0.0006)
                for ratio, gain, ring in body if pitch * ratio < 15000]
    return full(mix(*partials, 0.5 * burst(0.008, pitch, 12000)))


def scatter(count, span, make):
    """`count` things made by `make` landing over `span`, thick at first, then sparser and softer."""
    shares = [((i + between(0, 0.9)) / count) ** 1.5 for i in range(count)]
    return full(mix(*[(share * span, (1 - 0.8 * share) * between(0.5, 1) * make()) for share in shares]))


def pulses(length, rate, jitter):
    """Uneven clicks: a surface that sticks and slips."""
    unsteady = 1 + jitter * full(cut(noise(length), "lowpass", 60))
    turns = np.floor(np.cumsum(glide(length, rate) * unsteady) / RATE)
    return np.diff(turns, prepend=0) * (1 + 0.8 * noise(length))


def bubble(length, pitch):
    return full(tone(length, [pitch, 1.3 * pitch, 2.2 * pitch], 2, 3) * decay(length, 0.004))


def twang(length, pitch, rate, depth):
    """A plucked elastic: `rate` swings a second bend its pitch and its colour."""
    swing = wobble(length, [rate, 0.7 * rate]) * glide(length, [1, 0.6, 0.3])
    pitch = glide(length, pitch) * (1 + depth * swing)
    string = tone(length, pitch, 24, 0.9)
    mouth = resonate(string, pitch * glide(length, [9, 6, 4.5, 3.5]) * 2 ** (0.7 * swing), 4)
    return full((full(mouth) + 0.45 * cut(string, "lowpass", 600)) * decay(length) ** 0.7)


def voice(length, pitch, vowels, level, growl=0.0, breath=0.1):
    """A throat gliding through `vowels`, such as "aau". Growl adds a rasp an octave below."""
    pitch = glide(length, pitch) * (1 + 0.03 * full(cut(noise(length), "lowpass", 45)))
    cords = tone(length, pitch, int(9000 / pitch.max()), 0.7) * (1 + growl * tone(length, pitch / 2))
    source = cords + glide(length, breath) * noise(length)
    formants = np.array([VOWELS[vowel] for vowel in vowels]).T
    mouth = sum(gain * resonate(source, track, q) for track, gain, q in zip(formants, (1, 0.9, 0.5), (5, 8, 10)))
    return drive(mouth * glide(length, level), 1.6)
