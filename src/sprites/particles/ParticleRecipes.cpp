/*
 * Builds the particle sprites. Most kinds are rows of kParticles, which addRows picks by kind and
 * variant. Three are built in code instead: the point and record particles need a clip for each
 * numbered glyph, made in a loop, and confetti draws its colour and its pace by chance each time
 * one is built. buildParticleSprite sends those three to their own builders and the rest to the
 * table.
 */
#include <array>
#include <string>

#include "game_utils/Numbers.h"
#include "platform/runtime/Chance.h"
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

constexpr ClipRow kParticles[] = {
    // Bursts and impacts.
    {ImpactParticleSprite,
     {.prefix = "impactParticleSpriteAnim_",
      .seconds = {0.1, 0.075, 0.1, 0.1},
      .offset = {-18, -18},
      .clock = ClipClock::Freeze}},
    {HurtImpactParticleSprite, {.prefix = "hurtImpactParticleSpriteAnim_", .offset = {-7, -7}}},
    {ItemExplosionParticleSprite,
     {.prefix = "itemExplosionParticleSpriteAnim_",
      .seconds = {0.05, 0.05, 0.075, 0.05, 0.05, 0.075},
      .offset = {-20, -20}}},
    {HeroBulletDissolveParticleSprite,
     {.prefix = "heroBulletDissolveParticleSpriteAnim_", .seconds = {0.005, 0.005}, .offset = {-12, -12}}},
    {WaterWaveParticleSprite,
     {.prefix = "waterWaveParticleSpriteAnim_", .seconds = framesOf(3, 0.075), .offset = {-8, -6}}},
    {LavaBubbleParticleSprite, {.prefix = "lavalBubbleParticleSpriteAnim_", .offset = {-6, -7}}},
    {ExplosionParticleSprite,
     {.prefix = "explosionParticleSpriteAnim_", .seconds = framesOf(4, 0.05), .offset = {-12, -12}}},
    {MediumExplosionParticleSprite,
     {.prefix = "explosionParticleSpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {-16, -16}}},
    {GiantExplosionParticleSprite,
     {.prefix = "giantExplosionParticleSpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {-24, -24}}},
    {SmallWhiteExplosionParticleSprite,
     {.prefix = "smallWhiteExplosionParticleSpriteAnim_", .seconds = framesOf(4, 0.05), .offset = {-12, -12}}},
    {DarkExplosionParticleSprite,
     {.prefix = "darkExplosionParticleSpriteAnim_", .seconds = framesOf(4, 0.05), .offset = {-16, -16}}},

    // Marks and pick-ups.
    {WorriedParticleSprite, {.prefix = "worriedParticleSpriteAnim_", .seconds = {0.1}, .offset = {-8, -8}}},
    {ChestParticleSprite,
     {.prefix = "chestParticleSpriteAnim_", .seconds = framesOf(8, 0.075), .offset = {-16, -16}, .loops = true}},
    {ExtraLifeParticleSprite,
     {.prefix = "extraLifeParticleSpriteAnim_",
      .seconds = {0.075, 0.075},
      .offset = {-12, -8},
      .loops = true,
      .clock = ClipClock::Freeze}},

    // Sparkles.
    {YellowSparkleParticleSprite, {.prefix = "yellowSparkleParticleSpriteAnim_", .offset = {-5, -5}}},
    {BlueSparkleParticleSprite, {.prefix = "blueSparkleParticleSpriteAnim_", .offset = {-5, -5}}},
    {RedSparkleParticleSprite, {.prefix = "redSparkleParticleSpriteAnim_", .offset = {-5, -5}}},
    {FrogBulletSparkleParticleSprite, {.prefix = "frogBulletSparkleParticleSpriteAnim_", .offset = {-5, -5}}},

    // Shards of broken blocks.
    {BrokenSkullParticleSprite, {.prefix = "skullParticleSpriteAnim_", .offset = {-6, -6}}, 1},
    {BrokenSkullParticleSprite, {.prefix = "skullWhiteParticleSpriteAnim_", .offset = {-6, -6}}},
    {GrassLeavesParticleSprite, {.prefix = "grassLightLeavesParticleSpriteAnim_", .offset = {-6, -6}}, 1},
    {GrassLeavesParticleSprite, {.prefix = "grassLeavesParticleSpriteAnim_", .offset = {-6, -6}}},
    {BrokenSnowballParticleSprite, {.prefix = "snowPinkParticleSpriteAnim_", .offset = {-6, -6}}, 1},
    {BrokenSnowballParticleSprite, {.prefix = "snowBlueParticleSpriteAnim_", .offset = {-6, -6}}},
    {BrokenVaseParticleSprite, {.prefix = "vasePurpleParticleSpriteAnim_", .offset = {-6, -6}}, 1},
    {BrokenVaseParticleSprite, {.prefix = "vaseYellowParticleSpriteAnim_", .offset = {-6, -6}}},
    {BrokenGlassParticleSprite, {.prefix = "glassParticleSpriteAnim_", .offset = {-6, -6}}},
    {FlowerPetalsParticleSprite, {.prefix = "flowerPetalsParticleSpriteAnim_", .offset = {-6, -6}}},

    // Effects of the bosses.
    {DustParticleSprite,
     {.prefix = "dustParticleSpriteAnim_",
      .seconds = framesOf(3, 0.1),
      .offset = {-8, -8},
      .clock = ClipClock::Freeze}},
    {SoulExplosionParticleSprite,
     {.prefix = "soulExplosionParticleSpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {-16, -24}}},
    {Boss4BulletImpactParticleSprite,
     {.prefix = "boss4BulletImpactParticleSpriteAnim_", .seconds = framesOf(3, 0.075), .offset = {-16, -32}}},
    {RedEnergyParticleSprite, {.prefix = "redEnergyParticleBigSpriteAnim_", .offset = {-2, -2}, .loops = true}},
    {RedEnergyParticleSprite, {.prefix = "redEnergyParticleMediumSpriteAnim_", .offset = {-2, -2}, .loops = true}},
    {RedEnergyParticleSprite, {.prefix = "redEnergyParticleSmallSpriteAnim_", .offset = {-2, -2}, .loops = true}},

    // Backdrop particles.
    {SakuraBackgroundParticleSprite,
     {.prefix = "sakuraBackgroundParticleSpriteAnim_", .seconds = framesOf(4, 0.5), .pivot = {4, 4}, .loops = true}},
    {PollenBackgroundParticleSprite, {.prefix = "pollenBackgroundParticleSpriteAnim_", .pivot = {4, 4}, .loops = true}},
    {LightBackgroundParticleSprite,
     {.prefix = "lightParticleBackgroundParticleSpriteAnim_", .pivot = {4, 4}, .loops = true}},
    {EmberBackgroundParticleSprite,
     {.prefix = "emberBackgroundParticleSpriteAnim_",
      .seconds = {0.25, 0.25, 1, 0.25},
      .pivot = {4, 4},
      .loops = true}},
    {WaterBackgroundParticleSprite, {.prefix = "waterBackgroundParticleSpriteAnim_", .pivot = {3, 3}}},
    {SnowBackgroundParticleSprite, {.prefix = "snowBackgroundParticleSpriteAnim_", .pivot = {4, 4}, .loops = true}},
};

// A piece of confetti takes one of these by chance. The draw uses the size of the array, so a
// colour added here joins it without another change.
constexpr std::array kConfettiPrefixes{"confettiRedParticleSpriteAnim_", "confettiBlueParticleSpriteAnim_",
                                       "confettiYellowParticleSpriteAnim_", "confettiWhiteParticleSpriteAnim_"};
constexpr RandomSeconds kConfettiPace{.least = 0.06, .spread = 0.04};
// The pace is random, so the recipe has to carry explicit durations, and this says how many to
// make.
constexpr int kConfettiFrames = 6;

// Adds one clip for each glyph in rising order: the family pointParticle with a count of 10 gives
// pointParticle0Anim_ to pointParticle9Anim_. On a sprite that starts without clips, the position
// of a clip is therefore the number of its glyph. A count of 0 adds nothing.
void addGlyphs(GameSprite& sprite, const std::string& family, int count) {
    for (int glyph = 0; glyph < count; ++glyph) {
        // A named string, so that the text lives until addClip has returned; a temporary viewed by
        // the recipe could be gone too early.
        const std::string prefix = family + std::to_string(glyph) + "Anim_";
        addClip(sprite, {.prefix = prefix, .pivot = {1, 12}, .loops = true, .clock = ClipClock::Freeze});
    }
}

void addConfetti(GameSprite& sprite) {
    // Chance is scaled by the four prefixes and made an index: 0.6 gives 2.4, so index 2, the
    // yellow one. The call to at() checks the index, so a result of 4 would throw rather than read
    // past the end.
    const char* prefix = kConfettiPrefixes.at(toInt(platform::chance() * kConfettiPrefixes.size()));
    // One draw serves all six frames, so a single piece turns evenly while two pieces may turn at
    // different speeds. A draw of 0.08 gives a loop of 0.48 seconds.
    const FrameSeconds seconds = framesOf(kConfettiFrames, kConfettiPace.draw());
    addClip(sprite, {.prefix = prefix, .seconds = seconds, .pivot = {4, 4}, .loops = true});
}

}  // namespace

// Returns true for the three kinds built in code, and otherwise what addRows reports. The variant
// goes to the table alone; glyphs and confetti ignore it.
bool buildParticleSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    switch (kind) {
        case PointParticleSprite:
            addGlyphs(sprite, "pointParticle", 10);
            return true;
        case RecordParticleSprite:
            // The record glyphs run from 0 to 7, two fewer than those of the points.
            addGlyphs(sprite, "recordParticle", 8);
            return true;
        case ConfettiParticleSprite:
            addConfetti(sprite);
            return true;
        default:
            return addRows(sprite, kind, variant, kParticles);
    }
}
