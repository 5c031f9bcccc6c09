#pragma once

class Particle;

/// What a particle does in each frame after it has moved, by the kind of its sprite: how it blinks, falls and ends.
void applyKindRule(Particle& particle);
