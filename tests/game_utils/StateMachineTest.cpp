/*
 * Runs one machine through a chain of transitions to show that entry functions are called inside
 * the transition itself, so one of them may trigger the next.
 */
#include "game_utils/StateMachine.h"

#include <gtest/gtest.h>

namespace {

constexpr State A{"A"};
constexpr State B{"B"};
constexpr State C{"C"};
constexpr Action GO{"GO"};
constexpr Action STAY{"STAY"};

TEST(StateMachine, EntriesRunAtOnceAndMayMoveOn) {
    StateMachine machine;
    std::string entered;
    machine.setRule(A, STAY, A);
    machine.setRule(A, GO, C);
    machine.setRule(A, GO, B);
    machine.setRule(B, GO, C);
    machine.setFunctionToState(A, [&] { entered += 'a'; });
    machine.setFunctionToState(A, [&] { entered += '!'; });
    machine.setFunctionToState(B, [&] { machine.performAction(GO), entered += 'b'; });
    machine.setFunctionToState(C, [&] { entered += 'c'; });

    machine.performAction(GO);  // No rule names the state it starts in.
    machine.setState(A);
    machine.performAction(STAY);
    machine.performAction(GO);
    machine.performAction(STAY);

    // B's function moves on to C before it appends, so 'c' precedes 'b'. The missing '!' shows
    // that a state keeps its first function, whereas the later GO rule from A replaces the earlier
    // one.
    EXPECT_EQ(entered, "aacb");
    EXPECT_TRUE(machine.is(C));
    EXPECT_EQ(machine.lastState, B);
}

}  // namespace
