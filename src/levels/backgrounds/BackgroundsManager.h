#pragma once

#include <memory>

class Background;
class Level;
class ScreenCamera;

/// Owns the backdrop of one attempt.
class BackgroundsManager {
public:
    /// The only kind of backdrop that levels use.
    static constexpr int BACKGROUND_1 = 0;

    explicit BackgroundsManager(Level& owner);
    ~BackgroundsManager();

    void init();
    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    std::unique_ptr<Background> background;
};
