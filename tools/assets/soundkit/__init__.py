"""What effects and instruments are made of. A sound is a NumPy array of samples; times are seconds, pitches hertz."""

from .shaping import RATE, band, decay, echo, mix, run, swell, times, tremolo
from .sources import (SAW, SQUARE, TRIANGLE, bubble, glide, hz, noise, note_number, ring, thump, tone, vibrato, voice,
                      whoosh)

__all__ = ["RATE", "SAW", "SQUARE", "TRIANGLE", "band", "bubble", "decay", "echo", "glide", "hz", "mix", "noise",
           "note_number", "ring", "run", "swell", "thump", "times", "tone", "tremolo", "vibrato", "voice", "whoosh"]
