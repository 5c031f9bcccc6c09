#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "interfaces/panels/SelectorPanel.h"
#include "sprites/GameSprite.h"

/// The carousel of the hero's skins. It wraps round, and shows those not yet won as silhouettes under a lock.
class HeroSelectorPanel final : public SelectorPanel {
public:
    /// `onRest` is told the skin in the middle at every rest, the first time before the constructor returns.
    explicit HeroSelectorPanel(std::function<void(int)> onRest);

    /// A skin standing and facing the player at twice its size; null for a number that is no skin.
    static std::unique_ptr<GameSprite> GetHeroSprite(int skin);

    void update();

private:
    struct Place {
        int skin;
        GameSprite* picture;
        platform::Image* lock;
    };

    void buildRow();
    void buildMarkers();

    void touchedAt(const platform::Touch& touch, double fingerX) override;
    double confined(double offset) const override;
    int indexAt(int place) const override;
    void cameToRest() override { onRest_(CAT_INDEX); }

    std::function<void(int)> onRest_;
    std::vector<Place> places_;
};
