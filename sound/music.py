"""Turns an ABC score into a seamless stereo loop.

Each voice is played on its own and brought to the loudness in its "% level" line (decibels against
the other voices), so that changing an instrument does not upset the mix. The score's "% bars" line
gives the length of the loop, in bars of four beats.
"""

import re
import subprocess

import numpy as np
from scipy.ndimage import maximum_filter1d, uniform_filter1d

from synth import RATE, cut

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def number(text, label):
    return float(re.search(rf"^{label}\s*(-?[\d.]+)", text, re.MULTILINE).group(1))


def perform(abc, folder):
    score, midi, raw = folder / "voice.abc", folder / "voice.mid", folder / "voice.raw"
    score.write_text(abc)
    report = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True, text=True).stdout
    if "Error" in report or "Warning" in report:
        raise ValueError(report)
    subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-C", "0", "-o", "synth.dynamic-sample-loading=1",
                    "-o", "synth.reverb.room-size=0.5", "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi],
                   check=True, capture_output=True)
    return cut(np.fromfile(raw, np.float32).reshape(-1, 2), "highpass", 35)


def fold(sound, length):
    """Lays whatever rings on past the end over the start, as it would sound on a second time through."""
    return np.pad(sound, ((0, -len(sound) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def level_while_playing(sound):
    power = uniform_filter1d((sound ** 2).mean(axis=1), RATE // 2)
    return np.sqrt(power[power > power.max() / 30].mean())


def limit(loop, ceiling):
    """Ducks the few peaks above `ceiling`, wrapping round so that the seam stays smooth."""
    excess = np.maximum(np.abs(loop).max(axis=1) / ceiling, 1)
    window = RATE // 100
    return loop / uniform_filter1d(maximum_filter1d(excess, 2 * window, mode="wrap"), window, mode="wrap")[:, None]


def render(score, folder, level, ceiling):
    header, *voices = re.split(r"^(?=V:)", score, flags=re.MULTILINE)
    length = round(number(header, "% bars") * 4 * 60 / number(header, "Q:1/4=") * RATE)
    loop = np.zeros((length, 2))
    for voice in voices:
        stem = fold(perform(header + re.sub(r"^V:.*", "V:1", voice), folder), length)
        loop += stem / level_while_playing(stem) * 10 ** (number(voice, "% level") / 20)
    return limit(loop * level / level_while_playing(loop), ceiling)
