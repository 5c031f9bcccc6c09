#include <gtest/gtest.h>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

struct Touches : testing::Test {
    Touches() {
        stage.addChild(layer);
        layer.setScale(2);
        layer.addChild(*button);
        button->setPosition(10, 10);
        button->onTriggered = [this](Button&) { ++presses; };
    }

    void drag(Point from, Point to) {
        stage.touch(TouchPhase::Began, from);
        stage.touch(TouchPhase::Moved, to);
        stage.touch(TouchPhase::Ended, to);
    }

    static constexpr Point kOn{30, 30};
    static constexpr Point kFarOff{200, 200};

    Stage stage{300, 300};
    Container layer;
    std::unique_ptr<Button> button = std::make_unique<Button>(Texture::of({10, 10}), Texture::of({10, 10}));
    int presses = 0;
    std::vector<Touch> heard;
    Connection listener = stage.touched.connect([this](const Touch& touch) { heard.push_back(touch); });
};

TEST_F(Touches, TheTargetIsFixedWhenTheFingerGoesDown) {
    stage.touch(TouchPhase::Moved, kOn);
    EXPECT_TRUE(heard.empty()) << "hovering is no touch";
    drag(kFarOff, kOn);
    EXPECT_EQ(heard.back().target, &stage);
    drag(kOn, kFarOff);
    EXPECT_EQ(heard.back().target, button.get());
    EXPECT_EQ(presses, 0);
    drag(kOn, {45, 45});
    EXPECT_EQ(presses, 1);
}

TEST_F(Touches, ACoveredDisabledOrCancelledButtonIsNotTriggered) {
    auto& cover = stage.emplaceChild<Quad>(300, 300);
    cover.setAlpha(0);
    drag(kOn, kOn);
    cover.touchable = false;
    button->setEnabled(false);
    drag(kOn, kOn);
    EXPECT_TRUE(heard.back().onButton);
    button->setEnabled(true);
    stage.touch(TouchPhase::Began, kOn);
    stage.cancelTouches();
    stage.touch(TouchPhase::Ended, kOn);
    EXPECT_TRUE(heard.back().cancelled);
    EXPECT_EQ(presses, 0);
}

TEST_F(Touches, AButtonMayBeFreedByItsOwnHandler) {
    button->onTriggered = [this](Button&) { button.reset(); };
    drag(kOn, kOn);
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard.back().target, nullptr);
    EXPECT_TRUE(heard.back().onButton);
}

}  // namespace
}  // namespace platform
