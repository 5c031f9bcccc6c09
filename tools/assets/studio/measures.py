"""How the built sounds come across: on a phone's speaker, over the music, beside each other, and over a long play.

Sounds are arrays of samples, one row for each channel, at full scale 1.
"""

import io
import subprocess
import wave

import numpy as np

from soundkit.shaping import RATE

FRAME = RATE // 100  # Spectrograms advance by 10 ms.
WINDOW = 1024
BANDS = 10 ** (np.arange(17, 43) / 10)  # Centres of the thirds of an octave from 50 Hz to 16 kHz.
PHONE_CUTOFF = 500  # A phone's speaker gives little below this, and falls away at 24 dB an octave.
MOMENT = 0.4  # Seconds over which loudness is heard from moment to moment.


def load(path):
    """The samples of a WAV or Ogg file, as the game decodes them."""
    data = path.read_bytes()
    if path.suffix == ".ogg":
        data = subprocess.run(["oggdec", "--quiet", "--output", "-", str(path)], stdout=subprocess.PIPE,
                              check=True).stdout
    with wave.open(io.BytesIO(data)) as file:
        channels = file.getnchannels()
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2").astype(float) / 32768
    return samples.reshape(-1, channels).T


def decibels(power):
    return 10 * np.log10(np.maximum(power, 1e-20))


def filtered(sound, response):
    """Applies a frequency response, given as a function of hertz, with room for its tail."""
    length = sound.shape[-1]
    size = 1 << (length + RATE // 2 - 1).bit_length()
    frequency = np.fft.rfftfreq(size, 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(frequency), size)[..., :length]


def _biquad(numerator, denominator):
    def response(frequency):
        z = np.exp(-2j * np.pi * frequency / RATE)
        return np.polyval(numerator[::-1], z) / np.polyval(denominator[::-1], z)

    return response


def _loudness_weighting(frequency):
    """The two stages of the broadcast loudness curve: a lift of the treble, and a cut below the bass."""
    k = np.tan(np.pi * 1681.974450955533 / RATE)
    q, lift = 0.7071752369554196, 10 ** (3.999843853973347 / 20)
    shoulder = lift ** 0.4996667741545416
    scale = 1 + k / q + k * k
    shelf = _biquad([(lift + shoulder * k / q + k * k) / scale, 2 * (k * k - lift) / scale,
                     (lift - shoulder * k / q + k * k) / scale],
                    [1, 2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale])
    k, q = np.tan(np.pi * 38.13547087602444 / RATE), 0.5003270373238773
    scale = 1 + k / q + k * k
    cut = _biquad([1, -2, 1], [1, 2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale])
    return shelf(frequency) * cut(frequency)


def phone(sound):
    return filtered(sound, lambda frequency: np.sqrt(1 / (1 + (PHONE_CUTOFF / np.maximum(frequency, 1e-9)) ** 8)))


def momentary_loudness(sound):
    """Loudness in LUFS of each 400 ms, a step of 10 ms apart. A short sound is heard within one such moment."""
    span = round(MOMENT * RATE)
    padded = np.pad(np.atleast_2d(sound), ((0, 0), (span, span)))
    total = np.concatenate([[0], np.cumsum((filtered(padded, _loudness_weighting) ** 2).sum(axis=0))])
    starts = np.arange(0, len(total) - span, FRAME)
    return -0.691 + decibels((total[starts + span] - total[starts]) / span)


def loudest_moment(sound):
    return momentary_loudness(sound).max()


def phone_loss(sound):
    return loudest_moment(sound) - loudest_moment(phone(sound))


def _gated(levels, relative):
    """The levels that pass the gate of silence, and then one `relative` LU below their mean power."""
    def mean(chosen):
        return decibels(np.mean(10 ** (chosen / 10)))

    heard = levels[levels > -70]
    return heard[heard > mean(heard) + relative]


def integrated_loudness(sound):
    """The whole piece's loudness, leaving out its near-silent moments."""
    moments = momentary_loudness(sound)[round(MOMENT * 100):]
    return decibels(np.mean(10 ** (_gated(moments, -10) / 10)))


def loudness_range(sound):
    """The spread of its loudness over 3 seconds at a time, from the 10th to the 95th percentile."""
    span, step = 3 * RATE, RATE // 10
    power = (filtered(np.atleast_2d(sound), _loudness_weighting) ** 2).sum(axis=0)
    total = np.concatenate([[0], np.cumsum(power)])
    levels = -0.691 + decibels((total[span::step] - total[:-span:step]) / span)
    return np.subtract(*np.percentile(_gated(levels, -20), [95, 10]))


def bandgram(sound):
    """Power in thirds of an octave, every 10 ms: rows are moments, columns bands. A full-scale sine gives 0 dB."""
    mono = np.atleast_2d(sound).mean(axis=0)
    padded = np.pad(mono, (WINDOW // 2, WINDOW))
    starts = np.arange((len(padded) - WINDOW) // FRAME) * FRAME
    taper = np.hanning(WINDOW)
    spectra = np.abs(np.fft.rfft(padded[starts[:, None] + np.arange(WINDOW)] * taper, axis=1)) ** 2
    spectra /= (taper.sum() / 2) ** 2 / 2
    frequency = np.fft.rfftfreq(WINDOW, 1 / RATE)
    low, high = BANDS * 2 ** (-1 / 6), BANDS * 2 ** (1 / 6)
    members = (frequency >= low[:, None]) & (frequency < high[:, None])
    nearest = np.abs(frequency - BANDS[:, None]).argmin(axis=1)  # The lowest bands are narrower than a bin.
    members[np.arange(len(BANDS)), nearest] |= ~members.any(axis=1)
    return spectra @ members.T


def likeness(first, second, floor=-80):
    """The mean difference in decibels between two sounds' spectrograms, where either of them is heard."""
    levels = [np.maximum(decibels(bandgram(sound)), floor) for sound in (first, second)]
    length = max(len(level) for level in levels)
    a, b = [np.pad(level, ((0, length - len(level)), (0, 0)), constant_values=floor) for level in levels]
    heard = (a > floor) | (b > floor)
    return np.abs(a - b)[heard].mean()


def _sliding_mean(power, frames):
    total = np.concatenate([np.zeros((1, power.shape[1])), np.cumsum(power, axis=0)])
    return (total[frames:] - total[:-frames]) / frames


def main_bands(effect_power, within=10):
    """The bands whose energy is within `within` dB of the effect's strongest."""
    energy = effect_power.sum(axis=0)
    return energy >= energy.max() * 10 ** (-within / 10)


def margin(effect_power, tune_power, frames=10):
    """How far an effect stands above the music in its main bands: its loudest 100 ms against the music's busy
    moments, the 90th percentile of its 100 ms levels. Both are bandgrams at the volumes that the game plays."""
    bands = main_bands(effect_power)
    padded = np.pad(effect_power, ((0, max(0, frames - len(effect_power))), (0, 0)))
    loudest = _sliding_mean(padded, frames)[:, bands].sum(axis=1).max()
    busy = np.percentile(_sliding_mean(tune_power, frames)[:, bands].sum(axis=1), 90)
    return decibels(loudest / busy)


def twins(sound, bar_seconds, bars, floor=-60, alike=0.95):
    """The share of a piece's bars whose log spectrogram correlates at `alike` or more with another of its bars."""
    levels = np.maximum(decibels(bandgram(sound)), floor)
    span = int(bar_seconds * 100)
    shapes = np.array([levels[round(index * bar_seconds * 100):][:span].ravel() for index in range(bars)])
    shapes -= shapes.mean(axis=1, keepdims=True)
    shapes /= np.maximum(np.linalg.norm(shapes, axis=1, keepdims=True), 1e-12)
    correlation = shapes @ shapes.T
    np.fill_diagonal(correlation, -1)
    return np.mean(correlation.max(axis=1) >= alike)


def onsets_per_second(sound):
    """Notes starting, found where the spectrum rises sharply above its recent rises."""
    rise = np.maximum(np.diff(decibels(bandgram(sound)), axis=0), 0).sum(axis=1)
    recent = np.convolve(rise, np.ones(50) / 50, "same")
    peaks = np.flatnonzero((rise[1:-1] >= rise[:-2]) & (rise[1:-1] > rise[2:]) & (rise[1:-1] > 1.5 * recent[1:-1] + 20))
    kept = []
    for peak in peaks:
        if not kept or peak - kept[-1] >= 5:
            kept.append(peak)
    return len(kept) / (np.atleast_2d(sound).shape[1] / RATE)


def steps(sound):
    """The largest jump between neighbouring samples in any channel, at each moment."""
    return np.abs(np.diff(np.atleast_2d(sound), axis=1)).max(axis=0)


def centroid(sound):
    power = bandgram(sound).sum(axis=0)
    return np.exp((np.log(BANDS) * power).sum() / power.sum())


def share_between(sound, low, high):
    power = bandgram(sound).sum(axis=0)
    return decibels(power[(BANDS >= low) & (BANDS <= high)].sum() / power.sum())
