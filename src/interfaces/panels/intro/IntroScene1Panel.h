#pragma once

#include <vector>

#include "interfaces/panels/FireQuadPanel.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace platform {
struct MapFile;
}

/// The story: the view sinks from the sky to a hungry snorvel, who then has a bright idea.
class IntroScene1Panel : public platform::Container {
public:
    /// The map's markers give each layer its height.
    explicit IntroScene1Panel(const platform::MapFile& map);

    void update();

    bool IS_DONE = false;

    platform::Image rainbowImage;
    platform::Container cloudsLayer;
    platform::Image introAir;
    platform::Image skyscrapers;
    platform::Image bushes;
    platform::Image hill;
    platform::Container raysContainer;
    platform::Image hero;
    platform::Image hero1;
    platform::Image light;

private:
    enum class Phase { Panning, Changing, Beaming, Done };

    /// A picture that follows the view: the nearer it is, the higher its rate.
    struct Layer {
        platform::DisplayObject* picture;
        double base;
        double rate;
    };

    void addSky();
    void addLandscape();
    void addRays();
    void readLayers(const platform::MapFile& map);

    void flicker();
    void drift();
    void tellStory();
    void pan();
    void changeHero();
    void placeLayers();

    platform::Image skyImage;
    FireQuadPanel fireQuad;
    std::vector<Layer> layers;
    Phase phase = Phase::Panning;
    double yPos;  ///< The height of the view.
    double t_tick = 0;
    double light_mult = 1;
    int counter_2 = 0;  ///< Paces the flicker.
    int counter_3 = 0;  ///< Frames waited in this phase.
};
