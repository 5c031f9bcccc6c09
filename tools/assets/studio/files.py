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
