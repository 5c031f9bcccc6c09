#pragma once

#include <memory>
#include <vector>

struct GenericScript;
class Decoration;
class Level;
class ScreenCamera;

/// Owns the ornaments of one attempt. They are only for the eye: nothing in the game touches them.
class DecorationsManager {
public:
    explicit DecorationsManager(Level& owner);
    ~DecorationsManager();

    void init();
    /// How many pictures the ornament of a record is made of.
    static int picturesOf(const GenericScript& record);
    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Moves every ornament behind the rest of its layer.
    void setOnBack();
    /// Removes the ornaments of the lower part of the map.
    void purge();

    /// In map order; the slot of a destroyed ornament stays empty.
    std::vector<std::unique_ptr<Decoration>> decorations;

private:
    Level& level;
};
