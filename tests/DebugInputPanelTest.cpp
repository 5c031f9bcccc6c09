/*
 * Drives the panel through typing, dragging and keys, then checks that its four values can still
 * be read once it is hidden.
 */
#include "DebugInputPanel.h"

#include <gtest/gtest.h>

#include "playtest/Session.h"

TEST(DebugInputPanel, TakesTypedNumbersAndDraggedSliders) {
    Session session({.width = 360, .height = 640});
    const auto& panel = DebugInputPanel::getInstance();
    auto& typed = session.runtime().stage.textTyped;
    session.press(platform::Key::F2);

    session.tap(40, 20);
    typed.emit("1.5x");
    // The trailing letter makes the whole field NaN, not 1.5; deleting it restores the 1.5
    // expected at the end.
    EXPECT_TRUE(std::isnan(panel.c1()));
    session.press(platform::Key::Backspace);

    session.tap(220, 100);
    typed.emit("0");
    session.down(112, 106);
    session.move(350, 400);
    session.up();

    session.press(platform::Key::Q);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(std::tuple(panel.c1(), panel.c2(), panel.s1(), panel.s2()), std::tuple(1.5, 0, 0, 10));
}
