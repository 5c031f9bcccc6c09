#pragma once

#include <memory>
#include <string_view>

#include "entities/particles/Particle.h"
#include "game_utils/RingPool.h"

/// A fixed pool of short-lived pictures on one display layer, and the emitters of the common effects.
class ParticlesManager {
public:
    static constexpr int particlesAmount = 256;

    ParticlesManager(Level& owner, platform::Container& layer);

    /// Takes the next slot, even if it is still in use.
    Particle& pushParticle(std::unique_ptr<RecipeSprite> sprite, double x, double y, double xVel, double yVel,
                           double friction, double foo1 = 0, double foo2 = 0, double foo3 = 0, double foo4 = 0);
    /// The same, behind everything else on the layer.
    Particle& pushBackParticle(std::unique_ptr<RecipeSprite> sprite, double x, double y, double xVel, double yVel,
                               double friction, double foo1 = 0, double foo2 = 0, double foo3 = 0, double foo4 = 0);

    void update();
    void updateFreeze();
    void updateScreenPositions(const ScreenCamera& camera);

    void confettiExplosion(double x, double y);
    /// A row of hopping letters. Each digit of `text` picks one letter of NEWRCOD!, from 0.
    void recordParticles(double x, double y, std::string_view text);
    /// A row of hopping digits.
    void pointsParticles(double x, double y, int amount);
    /// Four sparkles; two for a negative `width`, and one slow one for -100.
    void itemSparkles(std::string_view colour, double x, double y, int width, const Entity* entity = nullptr,
                      double xOffset = 0, double yOffset = 0);
    /// A mark on the entity's rim, toward what hit it.
    void hurtImpactParticle(const Entity& entity, double x, double y);
    void createDust(double x, double y, double radius);
    /// A ring on the water, under everything that stands in it.
    void pushRipple(double x, double y);
    /// A raindrop's ripple somewhere in view.
    void createRandomDroplet();

    /// A particle without a sprite is a free slot.
    RingPool<Particle> particles;

private:
    void updateConfettiStream();
    void pushConfetti(double x, double y, platform::Point velocity, double friction);
    void pushGlyphRow(double x, double y, std::string_view text, SpriteKind glyphs);

    Level& level;

    int confettiLeft = 0;
    int confettiWait = 0;
    double confetti_xPos = 0;
    double confetti_yPos = 0;
};
