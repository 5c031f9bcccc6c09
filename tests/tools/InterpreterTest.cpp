/*
 * Gives one session a good command and then a run of malformed ones, expecting an error for each
 * bad line and a frame count that stays where the good command left it.
 */
#include "playtest/Interpreter.h"

#include <gmock/gmock.h>

#include "playtest/Session.h"

TEST(Playtest, AnswersEveryLineAndGoesOnAfterAnError) {
    Session session;
    EXPECT_EQ(interpret(session, " wait 2\r"),
              R"({"frame":2,"screen":"FooState","music":"","sounds":[],"level":null})");
    for (const char* line : {"", "dance", "\xff", "wait", "wait -1", "wait 1 2", "wait 1x", "down 1", "down nan 1",
                             "up 3", "shot /nowhere/a.png", "level 5 1", "level 1 1 /nowhere/a.tmx", "moves r"}) {
        EXPECT_THAT(interpret(session, line), testing::HasSubstr(R"("error":)")) << line;
    }
    EXPECT_EQ(session.frame(), 2);
}
