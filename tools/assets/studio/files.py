"""Encodes sound as the game loads it."""

import io
import subprocess
import wave

import numpy as np

from soundkit import RATE

VORBIS_QUALITY = "3"


def wav(sound):
    channels = np.atleast_2d(sound)
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())
    return data.getvalue()


def ogg(sound):
    # The stream's serial number would otherwise be random, and the file differ from build to build.
    command = ["oggenc", "--quiet", "--quality", VORBIS_QUALITY, "--serial", "1", "-"]
    return subprocess.run(command, input=wav(sound), stdout=subprocess.PIPE, check=True).stdout


def samples(data, suffix):
    """The 16-bit samples that a built .wav or .ogg file plays."""
    if suffix == ".ogg":
        command = ["oggdec", "--quiet", "--raw", "--output", "-", "-"]
        data = subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout
    else:
        with wave.open(io.BytesIO(data)) as file:
            data = file.readframes(file.getnframes())
    return np.frombuffer(data, dtype="<i2")


def sounds_alike(built, rebuilt, suffix):
    """Whether two builds of one source are the same sound.

    The mix is computed in floating point, whose last bits depend on which vector instructions the processor offers,
    so a rebuild on another machine may round a few samples the other way, and the encoder then writes other bytes.
    A hair's difference is that; an edited source moves samples by far more than 32 steps in 32768.
    """
    if built == rebuilt:
        return True
    old, new = samples(built, suffix), samples(rebuilt, suffix)
    return len(old) == len(new) and np.abs(old.astype(np.int32) - new).max() <= 32
