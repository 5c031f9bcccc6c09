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
LISTENING_SPL = 90  # Decibels at the ear that a full-scale sine comes to, from a phone's speaker turned well up.
HEARD = 13 - LISTENING_SPL  # A third of an octave fainter than 13 dB at the ear is lost in a quiet room.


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


def bandgram(sound, low=BANDS * 2 ** (-1 / 6), high=BANDS * 2 ** (1 / 6)):
    """Power in thirds of an octave, every 10 ms: rows are moments, columns bands. A full-scale sine gives 0 dB.
    Other bands may be given by their edges."""
    mono = np.atleast_2d(sound).mean(axis=0)
    padded = np.pad(mono, (WINDOW // 2, WINDOW))
    starts = np.arange((len(padded) - WINDOW) // FRAME) * FRAME
    taper = np.hanning(WINDOW)
    spectra = np.abs(np.fft.rfft(padded[starts[:, None] + np.arange(WINDOW)] * taper, axis=1)) ** 2
    spectra /= (taper.sum() / 2) ** 2 / 2
    frequency = np.fft.rfftfreq(WINDOW, 1 / RATE)
    members = (frequency >= low[:, None]) & (frequency < high[:, None])
    nearest = np.abs(frequency - np.sqrt(low * high)[:, None]).argmin(axis=1)  # Low bands are narrower than a bin.
    members[np.arange(len(low)), nearest] |= ~members.any(axis=1)
    return spectra @ members.T


def likeness(first, second, floor=HEARD):
    """The mean difference in decibels between two sounds' spectrograms, where either of them is heard: where a band
    stands above `floor`."""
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



# How the ear hears the grain of a sound: how sharp it is and how rough. Both work on critical bands, the stretches of
# the cochlea that hear as one, counted in Bark.

_AUDIBLE = np.geomspace(20, 20000, 2000)


def bark(frequency):
    return 13 * np.arctan(0.00076 * frequency) + 3.5 * np.arctan((frequency / 7500) ** 2)


def from_bark(place):
    return np.interp(place, bark(_AUDIBLE), _AUDIBLE)


def critical_bandwidth(frequency):
    return 25 + 75 * (1 + 1.4 * (frequency / 1000) ** 2) ** 0.69


_HALF_BARK_EDGES = from_bark(np.arange(0, 24.5, 0.5))
_HALF_BARK_PLACES = np.arange(0.25, 24, 0.5)
_PLACES = np.arange(0.05, 24, 0.1)  # Where specific loudness is worked out, a tenth of a Bark apart.


def _threshold_in_quiet(frequency):
    khz = np.maximum(frequency, 20) / 1000
    return 3.64 * khz ** -0.8 - 6.5 * np.exp(-0.6 * (khz - 3.3) ** 2) + 1e-3 * khz ** 4


def specific_loudness(sound):
    """Sones per Bark at each of `_PLACES`, summed over the sound's 10 ms moments.

    Each half Bark's level excites the cochlea around it, falling 27 dB a Bark below and less steeply above, the more so
    the louder it is; the excitation is then heard against the threshold in quiet."""
    levels = decibels(bandgram(sound, _HALF_BARK_EDGES[:-1], _HALF_BARK_EDGES[1:])) + LISTENING_SPL
    levels = levels[levels.max(axis=1) > 0]
    distance = _PLACES[None, :] - _HALF_BARK_PLACES[:, None]
    upward = np.minimum(-24 - 230 / from_bark(_HALF_BARK_PLACES)[None, :, None] + 0.2 * levels[:, :, None], -5)
    spread = levels[:, :, None] + np.where(distance > 0, upward * distance, 27 * distance)
    excitation = (10 ** (spread / 10)).sum(axis=1)
    quiet = 10 ** (_threshold_in_quiet(from_bark(_PLACES)) / 10)
    loudness = 0.08 * quiet ** 0.23 * ((0.5 + 0.5 * excitation / quiet) ** 0.23 - 1)
    return np.maximum(loudness, 0).sum(axis=0)


SHARPNESS_SCALE = 0.0972  # Puts a critical band of noise at 1 kHz and 60 dB at 1 acum.


def sharpness(sound):
    """In acum: the balance point of the specific loudness along the cochlea, the top bands weighing more, growing
    from 15.8 Bark up as hearing finds high sounds sharper than their place alone says."""
    loudness = specific_loudness(sound)
    weight = np.where(_PLACES > 15.8, 0.15 * np.exp(0.42 * (_PLACES - 15.8)) + 0.85, 1)
    return SHARPNESS_SCALE * (loudness * weight * _PLACES).sum() / max(loudness.sum(), 1e-12)


ENVELOPE_RATE = RATE // 42  # Enough for the fastest flutter that is heard as roughness.
ROUGHEST = 70  # Hertz of amplitude modulation that sounds roughest.
SLOWEST_ROUGH = 20  # Slower than this, a flutter is heard as a beat or a swell.
ROUGHNESS_SCALE = 2.136  # Puts a 1 kHz tone fully modulated at 70 Hz at 1.


def _band_envelopes(sound):
    """The envelope of each critical band, from 1.5 to 22.5 Bark, at `ENVELOPE_RATE`."""
    mono = np.atleast_2d(sound).mean(axis=0)
    size = 1 << (len(mono) + RATE // 10).bit_length()
    spectrum = np.fft.rfft(mono, size)
    frequency = np.fft.rfftfreq(size, 1 / RATE)
    centres = from_bark(np.arange(1.5, 23))
    passes = 1 / np.sqrt(1 + ((frequency - centres[:, None]) / (critical_bandwidth(centres)[:, None] / 2)) ** 8)
    analytic = np.fft.ifft(np.pad(2 * spectrum * passes, ((0, 0), (0, size - len(frequency)))), axis=1)
    slow = size * ENVELOPE_RATE // RATE
    envelope = np.fft.irfft(np.fft.rfft(np.abs(analytic), axis=1)[:, :slow // 2 + 1], slow, axis=1) * slow / size
    return np.maximum(envelope, 0)


def roughness(sound):
    """How deeply each critical band's envelope flutters 20 to 250 times a second about its mean over 50 ms, weighed
    by how loud the band is. Only what follows a band's attack counts: a knock's own onset and the exponential decay of
    anything struck are heard as a knock, not as roughness, and a steady tone or a slow swell is smooth."""
    envelope = _band_envelopes(sound)
    span = ENVELOPE_RATE // SLOWEST_ROUGH
    total = np.concatenate([np.zeros((len(envelope), 1)), np.cumsum(np.pad(envelope, ((0, 0), (span // 2, span))),
                                                                    axis=1)], axis=1)
    mean = (total[:, span:] - total[:, :-span])[:, :envelope.shape[1]] / span
    swing = np.clip(envelope / np.maximum(mean, 1e-12) - 1, -1, 1)  # No flutter is deeper than full.
    rate = np.fft.rfftfreq(swing.shape[1], 1 / ENVELOPE_RATE)
    weight = np.exp(-0.5 * np.log2(np.maximum(rate, 1e-3) / ROUGHEST) ** 2)
    flutter = np.fft.irfft(np.fft.rfft(swing, axis=1) * weight, swing.shape[1], axis=1)
    peak = envelope.max(axis=1, keepdims=True)
    attacked = (envelope >= peak / np.sqrt(2)).argmax(axis=1)
    after = (np.arange(envelope.shape[1]) > attacked[:, None] + span // 2) & (envelope > peak * 0.03)
    body = (envelope ** 2 * after).sum(axis=1)
    depth = np.sqrt((envelope ** 2 * flutter ** 2 * after).sum(axis=1) / np.maximum(body, 1e-30))
    whole = (envelope ** 2).sum(axis=1)
    heard = whole > whole.max() * 1e-4  # Bands 40 dB under the loudest are masked.
    # Loudness grows as the cube root of power, so a band's body is weighed so against its whole.
    return ROUGHNESS_SCALE * (body ** 0.3 * depth)[heard].sum() / (whole ** 0.3)[heard].sum()


def loudest_instant(sound, span=0.005):
    """When the loudest `span` seconds begin, in seconds, weighted as the broadcast measure weights loudness."""
    power = (filtered(np.atleast_2d(sound), _loudness_weighting) ** 2).sum(axis=0)
    width = round(span * RATE)
    total = np.concatenate([[0], np.cumsum(power)])
    return np.argmax(total[width:] - total[:-width]) / RATE
