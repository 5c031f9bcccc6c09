#include "levels/pushes/Push.h"

#include <algorithm>

#include "Utils.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"

namespace {

/// A point just past the middle of the block's leading edge. It reaches a new tile when the block has wholly entered
/// the one before.
platform::Point pointAhead(const Block& block) {
    const auto along = [](double corner, int step) {
        if (step == 0) return corner + Utils::HALF_TILE_WIDTH;
        return step > 0 ? corner + Utils::TILE_WIDTH : corner - 1;
    };
    const Entity::Step step = Entity::stepOf(block.DIRECTION);
    return {along(block.xPos, step.x), along(block.yPos, step.y)};
}

}  // namespace

Push::Push(Level& owner, Entity& pusher, Block& leadBlock)
    : level(owner),
      entity(pusher),
      lead(&leadBlock),
      STRENGTH(leadBlock.WEIGHT),
      x_t(leadBlock.getTileMidX()),
      y_t(leadBlock.getTileMidY()) {
    takeIn(leadBlock);
}

void Push::update() {
    if (!dead) advance();
    countStep();  // Also after the end: the pusher's last snap may have crossed into a new tile.
}

void Push::advance() {
    dropLostBlocks();
    std::optional<EndCode> end;
    if (blocks.empty()) end = kBlocked;

    // Every block looks ahead, not only the foremost: two-tile blocks can leave gaps in a line. By index, because
    // looking ahead takes in the blocks met.
    for (std::size_t i = 0; i < blocks.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Block& block = *blocks[i];
        block.updatePush();
        end = std::max(end, lookAhead(block));
    }
    if (end) entity.endPush(*end);
}

std::optional<Push::EndCode> Push::lookAhead(const Block& block) {
    const platform::Point ahead = pointAhead(block);
    const int column = Entity::tileOf(ahead.x);
    const int row = Entity::tileOf(ahead.y);
    if (level.levelData->getTileValueAt(column, row) != LevelData::TILE_SOLID) {
        if (BlocksManager::isBeyondBoard(column, row, block.DIRECTION)) return kBlocked;
        return std::nullopt;
    }

    Block* obstacle = level.blocksManager->getBlockAtMidPosition(ahead.x, ahead.y);
    if (!obstacle) return kBlocked;  // A wall area, or the foot of tall scenery.
    if (obstacle->WEIGHT > STRENGTH) {
        obstacle->smallJump();
        return kTooHeavy;
    }
    if (!obstacle->IS_PUSHABLE) return kBlocked;
    takeIn(*obstacle);
    return std::nullopt;
}

void Push::takeIn(Block& block) {
    for (Block* half : {&block, block.getOtherBlock()}) {
        if (!half || std::ranges::any_of(blocks, [&](const auto& member) { return member.get() == half; })) continue;
        half->pushIt(entity);
        blocks.emplace_back(half);
    }
}

void Push::dropLostBlocks() {
    std::erase_if(blocks, [](const auto& block) { return !block || !block->isMoving(); });
}

void Push::countStep() {
    if (!lead || (lead->getTileMidX() == x_t && lead->getTileMidY() == y_t)) return;
    x_t = lead->getTileMidX();
    y_t = lead->getTileMidY();
    level.addStep();
}

void Push::endPush() {
    dropLostBlocks();
    for (const auto& block : blocks) block->endPush();
    dead = true;
}

void Push::highlightPush() {
    dropLostBlocks();
    for (const auto& block : blocks) block->smallJump();
}

bool Push::isPushable() const {
    return std::ranges::all_of(blocks, [](const auto& block) { return !block || block->canBePushed(); });
}
