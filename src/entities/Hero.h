#pragma once

#include <memory>
#include <optional>

#include "entities/BrainEntity.h"

class Bullet;
class DirectionArrow;
class TeleportCollision;

namespace platform {
class Body;
}

/// The player's snorvel. It is the only entity that moves in the physics world: the stick sets its velocity and its
/// position is read back from its body.
///
/// Hero.cpp holds walking and the state table, HeroPush.cpp pushing, and HeroFate.cpp the teleport, hurt and win.
class Hero : public BrainEntity {
public:
    static constexpr State IS_STANDING_STATE{"IS_STANDING_STATE"};
    static constexpr State IS_STANDING_CHANGING_DIRECTION_STATE{"IS_STANDING_CHANGING_DIRECTION_STATE"};
    static constexpr State IS_WALKING_STATE{"IS_WALKING_STATE"};
    static constexpr State IS_PUSHING_STATE{"IS_PUSHING_STATE"};
    static constexpr State IS_PUSHING_END_STATE{"IS_PUSHING_END_STATE"};
    static constexpr State IS_NOT_PUSHING_STATE{"IS_NOT_PUSHING_STATE"};
    static constexpr State IS_SLIDING_STATE{"IS_SLIDING_STATE"};
    static constexpr State IS_TELEPORTING_STATE{"IS_TELEPORTING_STATE"};
    static constexpr State IS_LEVEL_WON_STATE{"IS_LEVEL_WON_STATE"};
    static constexpr State IS_HURT_STATE{"IS_HURT_STATE"};
    static constexpr State IS_NEW_LIFE_STATE{"IS_NEW_LIFE_STATE"};
    static constexpr State IS_GAME_OVER_STATE{"IS_GAME_OVER_STATE"};

    /// The animations that every skin has in each facing group.
    enum Slot { kStandSlot = 1, kWalkSlot, kPushSlot, kHurtSlot, kWaterSlot, kWonSlot };

    Hero(Level& owner, double x, double y, int direction, std::unique_ptr<GameSprite> skin);
    ~Hero() override;

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void changeDirection(int direction) override;
    void setInsideWater(bool inside) override;
    double getBalloonXOffset() const override { return 12; }
    double getBalloonYOffset() const override { return -18; }

    bool isIn(State state) const { return stateMachine.currentState == state; }
    /// Moves the hero's cell, and its body with it.
    void placeAt(double x, double y);

    /// The stick is held; its vector is 0.5 to 1 long.
    void moveInput(double stickX, double stickY);
    /// The finger was lifted, or input was taken away.
    void endInput();
    /// Turns a standing hero on the spot.
    void swipeInput(int direction);
    void setKeypad(bool shown);
    /// Starts walking without the stick.
    void cutsceneWalk(int direction);
    /// While walking: turns to the direction last ordered once the tile's centre line is reached.
    void changeDirectionRoutine();
    /// Scales the direction arrow's distance from the hero.
    void setSwipeDistanceSpeed(double factor);

    /// Starts a push when the wall ahead is a pushable line of blocks, met squarely.
    void wallCollision() override;
    void endPush(int code = 0) override;
    void teleportTo(const TeleportCollision& destination);
    /// Something at (x, y) has hit the hero.
    void hurt(double x, double y, const Entity* source = nullptr);
    void levelWon();
    /// Puts the hero back on its feet, invulnerable for a while.
    void revive();
    void setGodModeTime(int frames) { god_mode_counter_1 = frames; }
    void setStandardGodModeTime() { setGodModeTime(kGodModeFrames); }
    /// Shows the extra-life mark over the hero.
    void lifeParticleSprite();

    /// The id of the power-up held, 0 for none.
    int getPowerUp() const;
    double getSpeedMultiplier() const;
    double getLuck() const;

    void shootBullet();
    double getBulletPower() const { return 0.5; }
    static constexpr int kBulletRange = 2;  ///< In tiles.
    bool bulletToHeroCollisionDetection(const Bullet& bullet) const;
    void bulletToHeroCollision(const Bullet& bullet);
    bool isEnemyToHeroCollisionDetectionAllowed() const;

    bool CAN_PUSH = true;  ///< The first lesson holds pushing back until it has been explained.
    bool IS_HERO_ON_ICE = false;
    bool IS_PUSHING_SPIKE_BLOCK = false;

private:
    static constexpr Action MOVE_ACTION{"MOVE_ACTION"};
    static constexpr Action END_INPUT_ACTION{"END_INPUT_ACTION"};
    static constexpr Action SWIPE_ACTION{"SWIPE_ACTION"};
    static constexpr Action END_ACTION{"END_ACTION"};
    static constexpr Action PUSH_ACTION{"PUSH_ACTION"};
    static constexpr Action CANT_PUSH_ACTION{"CANT_PUSH_ACTION"};
    static constexpr Action ICE_ACTION{"ICE_ACTION"};
    static constexpr Action HURT_ACTION{"HURT_ACTION"};
    static constexpr Action GAME_OVER_ACTION{"GAME_OVER_ACTION"};

    enum class PushPhase { kSnap, kHold, kMove };
    enum class TeleportStage { kSpin, kJump, kArrive };

    void defineRules();
    void defineEntries();
    void setHeroStats();

    void faceStick(double stickX, double stickY);
    void senseIce();
    void runState();
    void driveBody();
    void fadeArrow();
    void snapWithBody();

    void startStanding();
    void startWalking();
    void startTurningOnTheSpot();
    void startSliding();

    bool isMovingAlongFacing() const;
    bool isBusyPushing() const;
    void startPush();
    void updatePush();
    void holdPush();
    void keepToLane();
    void startPushEnd();
    void updatePushEnd();
    void settlePush();
    void startLeaning();
    bool facesAwayFromOrigin() const { return DIRECTION == RIGHT || DIRECTION == DOWN; }
    /// The coordinate along the facing at which the hero next stands on a whole tile.
    double nextTileEdge() const;
    bool hasReached(double coordinate) const;

    void startTeleport();
    void updateTeleport();
    void spinAway();
    bool isDying() const;
    void startHurt();
    void updateHurt();
    void startNewLife();
    void startGameOver();
    void updateGameOver();
    void startWinPose();
    void updateWinPose();

    std::unique_ptr<platform::Body> body;
    double luck = 1;

    std::unique_ptr<DirectionArrow> arrow;

    int LAST_MOVE_INPUT = 0;
    int LAST_SWIPE_INPUT = 0;
    std::optional<double> cross_coordinate;  ///< Where the corner turn that is waiting will be taken.

    PushPhase PUSH_PROGRESSION = PushPhase::kSnap;
    int push_counter_1 = 0;
    double laneCentre = 0;        ///< The centre line of the row or column being pushed along.
    bool PUSH_END_TWEEN = false;  ///< The push ends by completing the tile.
    double position_to_reach = -1;

    const TeleportCollision* otherTeleport = nullptr;
    TeleportStage teleportStage = TeleportStage::kSpin;

    bool hitInThisState = false;
};
