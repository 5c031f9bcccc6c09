#pragma once

#include "entities/Entity.h"
#include "platform/Handle.h"

class Dialog;
class Hero;

namespace platform {
class Body;
}

/// A villager: harmless, in the hero's way, and ready to talk while the hero is near.
class NPC : public Entity {
public:
    static constexpr State IS_STANDING_STATE{"IS_STANDING_STATE"};
    static constexpr State IS_BOWING_STATE{"IS_BOWING_STATE"};
    static constexpr State IS_WALKING_STATE{"IS_WALKING_STATE"};

    ~NPC() override;

    void update() override;
    double getBalloonXOffset() const override { return 12; }
    double getBalloonYOffset() const override { return -18; }

    /// Starts a conversation when the hero comes up, and ends it when the hero has walked off.
    void checkHeroCollisionDetection(const Hero& hero);
    platform::Rect getOuterAABB() const;
    bool isHeroClose() const;

    bool IS_INTERACTING = false;

    /// Whether the hero bumps into it.
    bool isInTheWay() const { return body != nullptr; }

protected:
    static constexpr Action BOW_ACTION{"BOW_ACTION"};
    static constexpr Action END_ACTION{"END_ACTION"};
    static constexpr int kStandSlot = 1;

    /// A villager whose `talkId` is not positive never talks.
    NPC(Level& owner, double x, double y, int direction, int talkId, std::unique_ptr<GameSprite> picture,
        std::string_view namePrefix = "randomSprite_");

    /// Gives it a body for the hero to bump into.
    void initGeometry();
    void markTileSolid();
    void castShadow();
    /// Sets up standing and bowing, and stands.
    void standReadyToBow();
    /// Plays the finished standing clip again, after holding its first picture for `seconds`.
    void idleAgainAfter(double seconds);

    /// Opens a balloon with the text of `key`.
    platform::Handle<Dialog> say(const std::string& key);
    virtual void heroInteractionStart() {}

    int stringId;
    platform::Handle<Dialog> dialog;  ///< The balloon of the current conversation.

private:
    std::unique_ptr<platform::Body> body;
};
