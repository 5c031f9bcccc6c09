"""The band. An instrument takes a pitch and the seconds for which the note is held; drums may ignore either.

Only the tone matters here: a score sets how loud each player is.
"""

from soundkit import band, decay, glide, mix, noise, ring, run, swell, thump, tone, tremolo, vibrato
from soundkit.shaping import samples


def _damped(sound, held, release=0.12):
    """Stopped by the hand when the note ends."""
    return swell(sound[:samples(held + release)], 0.001, release)


def _string(pitch, levels, seconds, attack=0.003):
    """A plucked string, whose high partials die first."""
    return ring(pitch, [(n, level, seconds / n ** 0.7) for n, level in enumerate(levels, 1)], attack)


def _blown(pitch, held, harmonics, attack, wobble, breath):
    """A wind note is tongued just short of the next, and its vibrato comes in late."""
    seconds = held + 0.04
    body = tone(vibrato(glide(seconds, pitch), 5.2, wobble, onset=0.5), harmonics)
    air = breath * noise(seconds, pitch, pitch * 4)
    return swell((body + air) * glide(seconds, 1, 1 / (1 + held / 2)), attack, 0.07)


# Winds and bows

def flute(pitch, held):
    return _blown(pitch, held, (1, 0.36, 0.14, 0.05, 0.02), attack=0.05, wobble=0.14, breath=0.05)


def ocarina(pitch, held):
    return _blown(pitch, held, (1, 0.12, 0.09, 0.02), attack=0.025, wobble=0.18, breath=0.03)


def recorder(pitch, held):
    chiff = decay(noise(0.05, pitch * 2, pitch * 5), 0.008)
    return mix(_blown(pitch, held, (1, 0.08, 0.24, 0.04, 0.06), attack=0.025, wobble=0.06, breath=0.03), 0.15 * chiff)


def clarinet(pitch, held):
    harmonics = (1, 0.05, 0.5, 0.08, 0.22, 0.04, 0.08, 0.02, 0.02)
    return _blown(pitch, held, harmonics, attack=0.035, wobble=0.04, breath=0.015)


def melodica(pitch, held):
    harmonics = (1, 0.5, 0.42, 0.16, 0.15, 0.06, 0.04, 0.02)
    return _blown(pitch, held, harmonics, attack=0.025, wobble=0.08, breath=0.01)


def viol(pitch, held):
    return _blown(pitch, held, [0.82 ** n / n ** 0.7 for n in range(1, 15)], attack=0.06, wobble=0.08, breath=0.015)


def strings(pitch, held):
    """Three players, never quite in tune with each other."""
    harmonics = [0.72 ** n / n ** 0.5 for n in range(1, 10)]
    desks = [level * tone(vibrato(glide(held + 0.3, pitch * detune), rate, 0.06), harmonics)
             for level, detune, rate in ((1, 1, 4.7), (0.45, 0.9965, 5.3), (0.45, 1.004, 5.9))]
    return swell(mix(*desks), 0.3, 0.4)


# Plucked strings and keys

def guitar(pitch, held):
    return _damped(_string(pitch, (1, 0.7, 0.42, 0.26, 0.08, 0.12, 0.09, 0.05, 0.03, 0.01), 2.2), held)


def ukulele(pitch, held):
    return _damped(_string(pitch, (1, 0.6, 0.45, 0.16, 0.17, 0.1, 0.05, 0.03), 1.1), held, 0.07)


def harp(pitch, held):
    return _damped(_string(pitch, (1, 0.5, 0.26, 0.14, 0.08, 0.04, 0.02), 2.6, attack=0.005), held + 0.3, 0.4)


def harpsichord(pitch, held):
    # The quill plucks near the end of the string, which thins out every seventh partial.
    quill = (0.45, 0.8, 1, 1, 0.8, 0.45, 0.1)
    return _damped(_string(pitch, [quill[(n - 1) % 7] * 0.88 ** n / n ** 0.6 for n in range(1, 20)], 2.6), held)


def electric_piano(pitch, held):
    modes = [(1, 1, 3.2), (2, 0.5, 1.8), (3, 0.24, 1.1), (4, 0.16, 0.8), (5, 0.08, 0.5), (7, 0.08, 0.25)]
    return _damped(tremolo(ring(pitch, modes, 0.005), 4.2, 0.18), held)


def upright_bass(pitch, held):
    return _damped(_string(pitch, (1, 0.75, 0.4, 0.2, 0.1, 0.05), 2.4, attack=0.008), held, 0.06)


def round_bass(pitch, held):
    return _damped(_string(pitch, (1, 0.55, 0.36, 0.1, 0.1, 0.03, 0.03), 4, attack=0.006), held, 0.04)


# Tuned percussion

def glockenspiel(pitch, _held):
    return ring(pitch, [(1, 1, 1.4), (2.76, 0.14, 0.35), (5.4, 0.05, 0.12)])


def celesta(pitch, _held):
    return ring(pitch, [(1, 1, 2.4), (2, 0.3, 1.4), (3, 0.12, 0.8), (4, 0.2, 0.6), (6.3, 0.06, 0.15)], 0.003)


def marimba(pitch, _held):
    return ring(pitch, [(1, 1, 0.8), (2, 0.08, 0.3), (4, 0.36, 0.24), (9.9, 0.07, 0.05)], 0.003)


def vibraphone(pitch, held):
    return _damped(tremolo(ring(pitch, [(1, 1, 4.5), (4, 0.14, 0.9), (10, 0.02, 0.15)], 0.004), 5, 0.3), held, 0.3)


def steel_pan(pitch, _held):
    """The octave and the twelfth bloom just after the stroke, and beat a little."""
    bloom = ring(pitch, [(2, 0.55, 0.9), (2.008, 0.2, 0.9), (3.004, 0.24, 0.5), (4.01, 0.09, 0.3)], 0.025)
    return mix(ring(pitch, [(1, 1, 1.1), (5.3, 0.04, 0.05)], 0.004), bloom)


def timpani(pitch, _held):
    return ring(pitch, [(1, 1, 1.6), (1.5, 0.5, 1.2), (2, 0.35, 0.9), (2.44, 0.15, 0.4)], 0.005)


def woodblock(pitch, _held):
    return ring(pitch, [(1, 1, 0.08), (2.6, 0.3, 0.035), (4.1, 0.1, 0.02)], 0.001)


def hand_drum(pitch, _held):
    return mix(thump(0.25, pitch * 1.15, pitch), 0.25 * decay(noise(0.04, 500, 2500)))


# Untuned percussion

def kick(_pitch, _held):
    return thump(0.2, 115, 58)


def brush(_pitch, _held):
    return mix(decay(noise(0.2, 900, 6000), 0.006), 0.3 * thump(0.08, 230, 190))


def shaker(_pitch, _held):
    return decay(noise(0.1, 4000, 8500), 0.018)


def tambourine(_pitch, _held):
    jingle = mix(decay(noise(0.16, 5000, 9000)), 0.15 * ring(5200, [(1, 1, 0.2), (1.27, 1, 0.16), (1.53, 0.7, 0.14)]))
    return run([jingle] * 3, 0.017, 0.55)


def typewriter(_pitch, _held):
    return run([decay(noise(0.025, 1500, 5000, seed), 0.001) for seed in (1, 2)], 0.021, 0.5)


def cymbal(_pitch, _held):
    return mix(decay(noise(2.2, 3000, 8000), 0.01), 0.5 * decay(noise(0.7, 700, 4000, 1), 0.005))


def surf(_pitch, held):
    return swell(band(noise(held * 1.3, 250, 5000), 100, 2200), held * 0.45, held * 0.85)
