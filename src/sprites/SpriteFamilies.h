#pragma once

#include "sprites/SpriteKind.h"

class GameSprite;

// Each family keeps its recipes in its own folder. Asked for a kind of its own, it fills `sprite` with that kind's
// children and returns true; asked for any other, it does nothing and returns false.

bool buildHeroSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildVillagerSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildEnemySprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildEnemyPartSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildTiledBlockSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildBreakableBlockSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildAnimatedBlockSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildWhiteFlowerSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildParticleSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildBulletSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildCollisionSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildDecorationSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildItemSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildHudSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildGachaBallSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildWorldSpinnerSprite(GameSprite& sprite, SpriteKind kind, int variant);
bool buildIntroSprite(GameSprite& sprite, SpriteKind kind, int variant);
