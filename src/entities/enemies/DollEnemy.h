#pragma once

#include "entities/enemies/WalkerEnemy.h"

/// A walker that keeps its face to the viewer while it waddles and while it is hurt.
class DollEnemy : public WalkerEnemy {
public:
    using WalkerEnemy::WalkerEnemy;

    void updateScreenPosition(const ScreenCamera& camera) override;

protected:
    void runState() override;
    void showWalk() override;
    void hurtAnimation() override;
};
