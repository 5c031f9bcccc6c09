/*
 * Checks rules of the level that run by the frame or by the count: freezing, the limit on counted
 * steps, the single roll for a coin, and the drawing order of the world layer. The first three run
 * a board for an exact number of frames, since one frame more or less changes the result. The
 * drawing order is tested on bare named containers, without a level.
 */
#include "levels/Level.h"

#include <gtest/gtest.h>

#include "Utils.h"
#include "levels/LevelLayers.h"
#include "support/Board.h"

namespace {

TEST(Level, AFreezeHoldsTheHeroForItsFrames) {
    Board board{"@"};
    // The direction stays held through both freezes, so the hero goes on by himself in the first
    // frame after each.
    board.hold(Entity::DOWN);
    board.wait(5);
    const double y = board.hero().yPos;
    board.level().freezeAction(30);
    board.wait(30);
    EXPECT_EQ(board.hero().yPos, y);
    board.wait(1);
    EXPECT_NEAR(board.hero().yPos, y + 1.35, 0.011);

    // A freeze of -1 has no end of its own: it still holds after 500 frames, until unfreeze() is
    // called.
    board.level().freezeAction(-1);
    board.wait(500);
    EXPECT_TRUE(Utils::FreezeOn);
    board.level().unfreeze();
    board.wait(1);
    EXPECT_NEAR(board.hero().yPos, y + 2.7, 0.011);
}

TEST(Level, CountsAtMost99Steps) {
    Board board{"@c"};
    board.level().LEVEL_STEPS = 97;
    // Four steps from 97 would make 101, so the count has to stop on the way.
    board.play("rrrr");
    EXPECT_EQ(board.steps(), 99);
}

TEST(Level, RollsForACoinOnceOnThe121stFrame) {
    struct Case {
        bool eleventhLevelOpen;
        int winsSinceCoin;
        int coins;
    };
    for (const Case& test : {Case{true, 25, 1}, Case{true, 0, 0}, Case{false, 25, 0}}) {
        Board board({"@"}, {.skipIntro = false});
        // Counted from 0, so entry 10 is the eleventh level.
        Utils::Slot.levelUnlocked[10] = test.eleventhLevelOpen;
        Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED) = test.winsSinceCoin;
        board.wait(120);
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED), test.winsSinceCoin);
        for (const int frames : {1, 500}) {
            board.wait(frames);
            // A coin shows as 2 wins taken off, 25 to 23. The check after 500 more frames proves
            // that there is no second roll.
            EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED), test.winsSinceCoin - 2 * test.coins);
        }
    }
}

/// Sorts pictures, each a name and a height on screen, and lists them front to back.
std::string sorted(std::initializer_list<std::pair<const char*, double>> pictures) {
    const Session session;
    LevelLayers layers;
    for (const auto& [name, y] : pictures) {
        auto& picture = Utils::world->emplaceChild<platform::Container>();
        picture.name = name;
        picture.y = y;
    }
    layers.sortWorldDisplayObjects();
    std::string order;
    for (const platform::DisplayObject* picture : Utils::world->children()) {
        // Children are stored from back to front, so each is put before the ones already listed.
        order.insert(0, picture->name + std::to_string(toInt(picture->y)) + " ");
    }
    return order;
}

TEST(Level, SortsTheWorldLayerByDepth) {
    // "top" goes in front and "bottom" behind. Elsewhere the lower picture on the screen is in
    // front, but within "bottom" it is the other way round, 8 before 9. At one height the name
    // that sorts first is in front, and capitals sort before small letters, so Z comes before a.
    EXPECT_EQ(sorted({{"bottom", 9}, {"top", 1}, {"a", 3}, {"bottom", 8}, {"b", 5}, {"top", 2}, {"Z", 3}}),
              "top2 top1 b5 Z3 a3 bottom8 bottom9 ");
    // At one height, names decide even between the groups.
    EXPECT_EQ(sorted({{"top", 5}, {"a", 5}, {"z", 2}, {"bottom", 2}}), "a5 top5 bottom2 z2 ");
    // A height that is not a number must not upset the order of the others; it ends up behind them
    // and reads as 0.
    EXPECT_EQ(sorted({{"a", 1}, {"lost", std::nan("")}, {"b", 2}}), "b2 a1 lost0 ");
}

}  // namespace
