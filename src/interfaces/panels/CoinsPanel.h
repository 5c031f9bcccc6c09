#pragma once

#include "interfaces/texts/GameText.h"

/// The badge in the top left corner that shows the coins the player holds.
class CoinsPanel : public platform::Container {
public:
    static constexpr int HEIGHT = 16;

    CoinsPanel();

    void updateAmount();

private:
    int amountShown_;
    GameText coinText;
};
