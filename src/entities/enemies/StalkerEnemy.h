#pragma once

#include "entities/enemies/WalkerEnemy.h"

/// Stands for a while, faces the hero, walks as many tiles as the hero is away and stands again: the one-eyed guy.
class StalkerEnemy : public WalkerEnemy {
public:
    using WalkerEnemy::WalkerEnemy;

protected:
    void runState() final;
    void standingAnimation() override;

    /// The frame's work before tiles are counted. A stalker with states of its own extends this.
    virtual void stalk() { WalkerEnemy::runState(); }
    /// What it does on each frame of its stand.
    virtual void watch() {}
    virtual bool hasWalkedFarEnough() const { return tiles_walked >= getTilesDifferenceFromHero(); }
    /// Every half second of a stand, turns a quarter to either side.
    void glanceAround();

    int standFrames = 121;
    int tiles_walked = 0;  ///< Since it last stood.

private:
    void stand() override;
    void countTiles();
    /// No other enemy stands on its tile.
    bool isTileAvailable() const;
};
