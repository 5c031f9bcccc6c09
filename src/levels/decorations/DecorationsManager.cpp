/*
 * Turns the map's decoration records into ornaments and runs them through each frame. init()
 * builds them through makeDecoration(), after which update() advances them and
 * updateScreenPositions() places them for the camera. A destroyed ornament leaves an empty slot
 * behind, so each loop checks for null before using one.
 */
#include "levels/decorations/DecorationsManager.h"

#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/ScriptsManager.h"
#include "levels/decorations/FireflyDecoration.h"
#include "levels/decorations/FlowerDecoration.h"
#include "levels/decorations/FogDecoration.h"
#include "levels/decorations/LampsDecoration.h"
#include "levels/decorations/StillDecoration.h"
#include "levels/decorations/WaterfallDecoration.h"

namespace {

/// The `type` of a decoration record.
enum RecordType { kLamps, kLeaves, kFirefly, kWaterfall, kFog, kFlower, kCloth, kFountain, kOffice, kFlag, kFork };

constexpr double kPurgeFromY = 256;

// The record's width, height and rotation mean something different for each type: a picture
// number, a height in pixels or a mere flag. Fog, for instance, takes its picture from width and
// its horizontal mirroring from height, while furniture takes its horizontal mirroring from width.
// An unknown type gives null.
std::unique_ptr<Decoration> makeDecoration(Level& level, const GenericScript& record) {
    using Still = StillDecoration;
    const platform::Point at{record.x, record.y};
    const DecorationMirror furnitureMirror{record.width > 0, record.height > 0};
    const DecorationMirror fogMirror{record.height > 0, record.rotation > 0};
    switch (record.type) {
        case kLamps:
            return std::make_unique<LampsDecoration>(level, at);
        case kLeaves:
            return std::make_unique<Still>(level, at, Still::LeavesDecoration);
        case kFirefly:
            return std::make_unique<FireflyDecoration>(level, at, toInt(record.width));
        case kWaterfall:
            return std::make_unique<WaterfallDecoration>(level, at, record.width);
        case kFog:
            return std::make_unique<FogDecoration>(level, at, toInt(record.width), fogMirror);
        case kFlower:
            return std::make_unique<FlowerDecoration>(level, at);
        case kCloth:
            // The comparison serves as an index: width 0 takes the first entry, any other width
            // the second.
            return std::make_unique<Still>(level, at, Still::ClothDecoration[record.width != 0]);
        case kFountain:
            return std::make_unique<Still>(level, at, Still::FountainDecoration);
        case kOffice:
            return std::make_unique<Still>(level, at, Still::OfficeDecoration[record.rotation != 0], furnitureMirror);
        case kFlag:
            return std::make_unique<Still>(level, at, Still::FlagDecoration, furnitureMirror);
        case kFork:
            return std::make_unique<Still>(level, at, Still::ForkDecoration, furnitureMirror);
        default:
            return nullptr;
    }
}

}  // namespace

DecorationsManager::DecorationsManager(Level& owner) : level(owner) {}

DecorationsManager::~DecorationsManager() = default;

void DecorationsManager::init() {
    for (const GenericScript& record : level.scriptsManager->levelDecorations) {
        // Unknown records are skipped without a slot, so an index here need not match the index in
        // levelDecorations.
        if (auto decoration = makeDecoration(level, record)) decorations.push_back(std::move(decoration));
    }
}

int DecorationsManager::picturesOf(const GenericScript& record) {
    constexpr int kFoam = 1;
    // Shares piecesFor() with the waterfall's constructor so that the two counts agree: a height
    // of three and a half tiles gives 3 pieces and the foam, 4 in all.
    return record.type == kWaterfall ? kFoam + WaterfallDecoration::piecesFor(record.width) : 1;
}

void DecorationsManager::update() {
    for (auto& decoration : decorations) {
        if (!decoration) continue;
        decoration->update();
        // Emptying the slot instead of erasing it keeps the loop valid and the other ornaments at
        // their indices.
        if (decoration->dead) decoration.reset();
    }
}

void DecorationsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (const auto& decoration : decorations) {
        if (decoration) decoration->updateScreenPosition(camera);
    }
}

void DecorationsManager::setOnBack() {
    for (const auto& decoration : decorations) {
        // Each call puts its picture at index 0, so ornaments that share a layer end up in reverse
        // order among themselves.
        if (decoration) decoration->setOnBack();
    }
}

void DecorationsManager::purge() {
    for (auto& decoration : decorations) {
        // This reads the current yPos, not the original one, so a waterfall is judged by its
        // lowest piece.
        if (decoration && decoration->yPos >= kPurgeFromY) decoration.reset();
    }
}
