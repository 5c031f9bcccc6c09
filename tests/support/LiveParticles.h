#pragma once

#include <vector>

#include "entities/particles/ParticlesManager.h"

/// The pool's running particles of one kind, in slot order.
inline std::vector<const Particle*> liveParticles(const ParticlesManager& pool, SpriteKind kind) {
    std::vector<const Particle*> found;
    for (const Particle& particle : pool.particles) {
        if (particle.sprite && particle.sprite->kind() == kind) found.push_back(&particle);
    }
    return found;
}
