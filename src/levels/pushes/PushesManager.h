#pragma once

#include <list>

#include "levels/pushes/Push.h"

/// Keeps the pushes in progress. Pushers reach their push only through it.
class PushesManager {
public:
    explicit PushesManager(Level& owner) : level(owner) {}

    /// Runs after the pushers have moved.
    void update();

    /// Starts to push the block that the entity faces.
    void createPush(Entity& entity);
    void endPush(const Entity& entity);
    void highlightPush(const Entity& entity);
    /// Whether the entity's push lets it move on; true when it has none.
    bool isPushPushable(const Entity& entity) const;

private:
    Level& level;
    std::list<Push> pushes;
};
