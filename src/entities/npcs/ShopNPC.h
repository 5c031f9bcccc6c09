#pragma once

#include "entities/npcs/NPC.h"

/// The lady who keeps the market. She frets when the hero loiters behind her stall.
class ShopNPC : public NPC {
public:
    ShopNPC(Level& owner, double x, double y, int direction, int talkId);

    void update() override;
    /// Bows and greets the hero with two balloons.
    void setShopWelcome();

    bool ALLOW_DIALOG = true;  ///< The info tiles may speak through her.
    bool IS_BLUSHING = false;

private:
    void heroInteractionStart() override;
    void watchHero();
    void updateWelcome();

    platform::Handle<Dialog> welcomeDialog;
    int dialog_time = 0;
    int hero_behind_counter = 0;
    bool LAST_MESSAGE = false;
};
