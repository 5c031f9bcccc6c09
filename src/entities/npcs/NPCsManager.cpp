/*
 * Turns the map's villager records into NPC objects and passes the level's calls on to them. init
 * has to run after the scripts manager holds its records, and it appends, so it is meant to run
 * once per level. update then moves each villager and lets it react to the hero.
 */
#include "entities/npcs/NPCsManager.h"

#include <array>

#include "entities/npcs/ChickenNPC.h"
#include "entities/npcs/OldManNPC.h"
#include "entities/npcs/ShopNPC.h"
#include "entities/npcs/TalkingNPC.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/ScriptsManager.h"

namespace {

/// The type codes of the map's villager records. The talkers follow in the order of their table.
enum VillagerType { kShopLady, kChicken, kOldMan, kFirstTalker };

// The position in this table is part of the map format: type 3 is the first entry and type 5 the
// third. Add new talkers at the end, or existing maps will show other villagers.
constexpr std::array<TalkingNPC::Role, 5> kTalkers{{
    {"WoodCutterNPC", SpriteKind::WoodCutterNPCSprite, "woodcutter_"},
    {"FishermanNPC", SpriteKind::FishermanNPCSprite, "fisherman_"},
    {"GraveyardNPC", SpriteKind::GraveyardNPCSprite, "graveyard_"},
    {"OldWomanNPC", SpriteKind::OldWomanNPCSprite, "oldwoman_"},
    {"MasterNPC", SpriteKind::MasterNPCSprite, "master_"},
}};

std::unique_ptr<NPC> makeVillager(Level& level, const GenericScript& record) {
    // The record's size fields carry other data for villagers: the width is the facing and the
    // height the talk id. The old man and the talkers take no talk id from it.
    const int direction = toInt(record.width);
    const int talkId = toInt(record.height);
    switch (record.type) {
        case kShopLady:
            return std::make_unique<ShopNPC>(level, record.x, record.y, direction, talkId);
        case kChicken:
            return std::make_unique<ChickenNPC>(level, record.x, record.y, direction, talkId);
        case kOldMan:
            return std::make_unique<OldManNPC>(level, record.x, record.y, direction);
        default:
            // Types 3 to 7 fit the table. Anything else that lands here, a negative type included,
            // makes at() throw std::out_of_range.
            return std::make_unique<TalkingNPC>(level, record.x, record.y, direction,
                                                kTalkers.at(static_cast<std::size_t>(record.type - kFirstTalker)));
    }
}

}  // namespace

NPCsManager::NPCsManager(Level& owner) : level(owner) {}

void NPCsManager::init() {
    for (const GenericScript& record : level.scriptsManager->levelNPCs) npcs.push_back(makeVillager(level, record));
}

void NPCsManager::update() {
    for (const auto& npc : npcs) {
        npc->update();
        // Checked after the villager's own update, so the talk box is tested where it stands now.
        npc->checkHeroCollisionDetection(*level.hero);
    }
}

void NPCsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (const auto& npc : npcs) npc->updateScreenPosition(camera);
}

void NPCsManager::setShopWelcome() {
    for (const auto& npc : npcs) {
        if (auto* shopLady = dynamic_cast<ShopNPC*>(npc.get())) shopLady->setShopWelcome();
    }
}
