#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game_utils/StateMachine.h"
#include "platform/Geometry.h"
#include "platform/Handle.h"

class GameMovieClip;
class GameSprite;
class Level;
class ScreenCamera;

namespace platform {
class Container;
class Image;
}  // namespace platform

/// Anything that lives on the level grid: the hero, enemies, villagers, blocks, items and bullets.
///
/// Positions are the top-left corner of the entity's cell, in level pixels. "Sx" and "Dx" are the entity's own left
/// and right hand: facing down, Sx is screen right.
class Entity : public platform::Watched {
public:
    // Also the numbers of a character sprite's facing groups. Adding 1 turns toward the right hand.
    static constexpr int DOWN = 1;
    static constexpr int LEFT = 2;
    static constexpr int UP = 3;
    static constexpr int RIGHT = 4;

    enum Emotion { EMOTION_SHOCKED, EMOTION_WORRIED, EMOTION_LOVE, EMOTION_QUESTION };

    /// An offset in whole tiles.
    struct Step {
        int x;
        int y;
    };

    /// One tile in `direction`; no step at all for any other code.
    static constexpr Step stepOf(int direction) {
        return {(direction == RIGHT) - (direction == LEFT), (direction == DOWN) - (direction == UP)};
    }
    static constexpr int wrapDirection(int direction) { return ((direction - 1) % 4 + 4) % 4 + 1; }
    static constexpr bool isHorDirection(int direction) { return direction % 2 == 0; }
    static constexpr bool isVerDirection(int direction) { return !isHorDirection(direction); }
    /// The column or row that holds a pixel coordinate, cut toward zero.
    static int tileOf(double coordinate);

    Entity(Level& owner, double x, double y, int direction);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Keeps `IS_IN_WATER`, `x_t` and `y_t` up to date.
    virtual void update();
    /// Runs instead of `update` while the level is frozen.
    virtual void updateFreeze() {}
    virtual void updateScreenPosition(const ScreenCamera& camera);

    /// Grid collision found a wall in the way.
    virtual void wallCollision() {}
    /// A push made by this entity is blocked: 0 at an edge or a fixed block, 1 at a heavier block.
    virtual void endPush(int /*code*/ = 0) {}
    /// Runs once on entering or leaving water, before `IS_IN_WATER` changes.
    virtual void setInsideWater(bool /*inside*/) {}

    /// Turns and stops for this frame; the animation carries on in the new facing. Any code is wrapped into 1 to 4.
    virtual void changeDirection(int direction);
    int getOppositeDirection() const;
    int getSxDirection() const;
    int getDxDirection() const;
    void setZeroVelocity() { xVel = yVel = 0; }
    /// Sets the velocity to `amount` along the facing.
    void setVelocityAhead(double amount);

    platform::Rect getAABB() const { return placed(aabb); }
    platform::Rect getAABBPhysics() const { return placed(aabbPhysics); }
    /// A box that is relative to the entity, in level pixels.
    platform::Rect placed(const platform::Rect& box) const {
        return {xPos + box.x, yPos + box.y, box.width, box.height};
    }
    double getMidXPos() const { return xPos + WIDTH * 0.5; }
    double getMidYPos() const { return yPos + HEIGHT * 0.5; }
    double getBottomYPos() const;
    /// Where a speech balloon stands, relative to the picture.
    virtual double getBalloonXOffset() const { return 0; }
    virtual double getBalloonYOffset() const { return -32; }

    int getTileX(double offset = 0) const { return tileOf(xPos + offset); }
    int getTileY(double offset = 0) const { return tileOf(yPos + offset); }
    int getTileMidX() const { return tileOf(getMidXPos()); }
    int getTileMidY() const { return tileOf(getMidYPos()); }
    /// Whole pixels past the left or top edge of the tile.
    int getTileXDiff(double offset = 0) const;
    int getTileYDiff(double offset = 0) const;
    bool isAtCenterOfTile() const;
    void snapToClosestTile();
    void snapToGrid() { snapToClosestTile(); }

    // Probes of the grid, counted from the mid tile. They answer -1 outside the grid and, with `innerOnly`, outside
    // the inner area. Mind that the front probes take the distance first.
    int getFrontTileValue(int distance = 1, bool innerOnly = false) const;
    int getFrontSpecialTileValue(int distance = 1, bool innerOnly = false) const;
    int getBackTileValue(bool innerOnly = false, int distance = 1) const;
    int getBackSpecialTileValue(bool innerOnly = false, int distance = 1) const;
    int getSxTileValue(bool innerOnly = false, int distance = 1) const;
    int getSxSpecialTileValue(bool innerOnly = false, int distance = 1) const;
    int getDxTileValue(bool innerOnly = false, int distance = 1) const;
    int getDxSpecialTileValue(bool innerOnly = false, int distance = 1) const;
    int getFrontSxTileValue() const { return probeTileValue(1, -1); }
    int getFrontDxTileValue() const { return probeTileValue(1, 1); }
    int getBackSxTileValue() const { return probeTileValue(-1, -1); }
    int getBackDxTileValue() const { return probeTileValue(-1, 1); }
    /// The tile that lies `ahead` tiles in front and `toDx` tiles toward the right hand.
    int probeTileValue(int ahead, int toDx, bool innerOnly = false) const;
    int probeSpecialTileValue(int ahead, int toDx, bool innerOnly = false) const;
    bool isFrontTileValueInsideInnerArea(int distance = 1) const;
    /// None of the four neighbouring tiles is free.
    virtual bool isStuck(bool innerOnly = false) const;

    void activate() { active = true; }
    void deactivate() { active = false; }
    bool isInsideScreen() const;
    virtual bool isInsideInnerScreen() const;

    void setEmotionParticle(Emotion emotion);
    /// Shows a ripple at a point of the level.
    void waterParticle(double x, double y);

    /// Takes the picture and puts it on the world layer, turned to the facing.
    void setSprite(std::unique_ptr<GameSprite> picture);
    /// Puts a picture of the main atlas on the shadow layer.
    void setShadow(std::string_view pictureName);
    /// The standard shadow of the current world.
    static std::string getShadowName();
    /// Names the picture so that ties in the depth sort fall at random, but the same way in every frame.
    void assignRandomName(std::string_view prefix = "randomSprite_");

    // For character sprites, which hold a group for each facing with a clip for each animation slot.
    int currentSlot() const;
    GameMovieClip& currentClip() const;
    void selectSlot(int slot);
    /// Selects the slot and plays its clip from the first picture.
    void playSlot(int slot);

    Level& level;
    /// The name of the entity's kind, such as "FoodBlock", for tools and tests. Each kind sets it to a literal.
    std::string_view kind = "Entity";

    double xPos;
    double yPos;
    double originalXPos;
    double originalYPos;
    double xVel = 0;  ///< Pixels per frame, but metres per second for the hero.
    double yVel = 0;
    double speed = 0;
    double zOffset = 0;  ///< Drawing height, negative upward, for kinds that draw a hop themselves.
    int DIRECTION;
    int WIDTH = 24;
    int HEIGHT = 24;
    platform::Rect aabb{0, 0, 24, 24};         ///< For contacts, relative to the position.
    platform::Rect aabbPhysics{0, 0, 24, 24};  ///< For getting hurt, relative to the position.

    int x_t;  ///< The mid tile as of the last `update`.
    int y_t;
    int last_tile_x = 0;  ///< A tile that the kind wants to remember.
    int last_tile_y = 0;
    int counter_1 = 0;  ///< Counters that the kind's states share.
    int counter_2 = 0;
    int counter_3 = 0;
    bool IS_IN_WATER = false;
    bool dead = false;  ///< Its manager removes it in the same frame.
    bool active = true;

    StateMachine stateMachine;
    std::unique_ptr<GameSprite> sprite;
    std::unique_ptr<platform::Image> shadow;
    int shadow_x_offset = 0;
    int shadow_y_offset = -4;

protected:
    /// A picture of the main atlas, put on a layer.
    static std::unique_ptr<platform::Image> makeImage(std::string_view pictureName, platform::Container& layer);
    /// The entity's box meets the camera's view grown by `margin` on every side.
    bool isInView(double margin) const;

private:
    Step probedTile(int ahead, int toDx) const;
};
