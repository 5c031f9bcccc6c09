/*
 * Follows rules from state to state: performAction looks up the target, and setState records it
 * and runs its entry function.
 */
#include "game_utils/StateMachine.h"

#include <algorithm>

#include "platform/runtime/Files.h"

void StateMachine::setRule(State from, Action action, State to) {
    std::erase_if(rules_, [&](const Rule& rule) { return rule.from == from && rule.action == action; });
    rules_.push_back({from, action, to});
}

void StateMachine::setFunctionToState(State state, std::function<void()> entry) {
    if (std::ranges::find(entries_, state, &Entry::state) == entries_.end())
        entries_.push_back({state, std::move(entry)});
}

void StateMachine::performAction(Action action) {
    constexpr State kNoRule{"NONE"};
    bool known = false;
    for (const Rule& rule : rules_) {
        if (rule.action != action) continue;
        known = true;
        // A rule leading to "NONE" makes the action known, so it is ignored without a warning.
        if (rule.from == currentState && rule.to != kNoRule) return setState(rule.to);
    }
    if (!known) platform::logLine("WARNING! Wrong action typed");
}

void StateMachine::setState(State state) {
    lastState = currentState;
    currentState = state;
    const auto entry = std::ranges::find(entries_, state, &Entry::state);
    // Runs last, so an entry function that calls setState again has the final word on
    // currentState.
    if (entry != entries_.end() && entry->run) entry->run();
}
