#pragma once

#include "entities/npcs/NPC.h"
#include "sprites/SpriteKind.h"

/// A villager with five lines, who moves on to the next each time the game is started.
class TalkingNPC : public NPC {
public:
    static constexpr int kLines = 5;

    /// What sets one talker apart from the others.
    struct Role {
        std::string_view kind;
        SpriteKind look;
        std::string_view linePrefix;
    };

    TalkingNPC(Level& owner, double x, double y, int direction, const Role& role);

private:
    void heroInteractionStart() override;

    std::string_view linePrefix;
};
