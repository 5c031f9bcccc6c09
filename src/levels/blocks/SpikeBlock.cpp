/*
 * Draws a spikes picture on each side of a block. The constructor makes both pictures, and every
 * screen update lays them on the shadow layer again, next to the block's own sprite.
 */
#include "levels/blocks/SpikeBlock.h"

#include "Utils.h"
#include "platform/display/Image.h"
#include "sprites/GameSprite.h"

namespace {

constexpr std::string_view kSpikesPicture = "spikeBlockSpikes";
constexpr double kOverhang = 3;
constexpr double kSpikesLift = 3;

/// The spikes lie on the shadow layer, so that neighbours cover them, but in front of every shadow.
void placeSpikes(platform::Image& spikes, double x, double y) {
    spikes.x = x;
    spikes.y = y - kSpikesLift;
    Utils::darkWorld->addChild(spikes);
}

}  // namespace

SpikeBlock::SpikeBlock(Level& owner, const BlockPlacement& placement)
    : Block(owner, placement),
      sideSpike1(makeImage(kSpikesPicture, *Utils::darkWorld)),
      sideSpike2(makeImage(kSpikesPicture, *Utils::darkWorld)) {
    sideSpike2->scaleX = -1;
}

SpikeBlock::~SpikeBlock() = default;

void SpikeBlock::updateScreenPosition(const ScreenCamera& camera) {
    Block::updateScreenPosition(camera);
    placeSpikes(*sideSpike1, sprite->x - kOverhang, sprite->y);
    // The mirrored picture is drawn leftwards from its x, so that x is its outer edge: 3 pixels
    // beyond the block's right side, matching the left one.
    placeSpikes(*sideSpike2, sprite->x + WIDTH + kOverhang, sprite->y);
}
