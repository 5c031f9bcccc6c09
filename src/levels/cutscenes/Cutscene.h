#pragma once

class Level;

/// A scripted stretch of a level, during which the level stands in its cutscene state.
class Cutscene {
public:
    explicit Cutscene(Level& owner) : level(owner) {}
    virtual ~Cutscene() = default;
    Cutscene(const Cutscene&) = delete;
    Cutscene& operator=(const Cutscene&) = delete;

    /// Once per unfrozen frame, until the cutscene ends itself.
    virtual void update() = 0;

    bool dead = false;

protected:
    /// Ends the cutscene and gives the level back to the player.
    virtual void overState();

    Level& level;
};
