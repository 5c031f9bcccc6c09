#pragma once

#include <vector>

#include "game_utils/StateMachine.h"
#include "interfaces/panels/gachapon/Raylight.h"
#include "platform/display/Container.h"

class ScreenCamera;

/// Six rays around the origin. Switched on, they grow and then spin; switched off, they vanish.
class LightSource : public platform::Container {
public:
    static constexpr State IS_OFF_STATE{"IS_OFF_STATE"};
    static constexpr State IS_GROWING_STATE{"IS_GROWING_STATE"};
    static constexpr State IS_SPINNING_STATE{"IS_SPINNING_STATE"};
    static constexpr State IS_VANISHING_STATE{"IS_VANISHING_STATE"};

    /// The position is the one in a level. `radius` is the size of the largest ray there can be.
    LightSource(double levelX, double levelY, double radius);

    /// Acts only while the light is off.
    void start();
    /// Acts only while the rays spin.
    void end();
    void update();
    void updateScreenPosition(const ScreenCamera& camera);

    double xPos;
    double yPos;
    StateMachine stateMachine;

private:
    void addRays(double radius);
    void tellRays(void (Raylight::*order)());

    std::vector<Raylight*> raylights;
};
