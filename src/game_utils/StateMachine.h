#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

/// A name that compares as cheaply as a number. Equal texts give equal names, wherever they are declared.
template <class Tag>
class MachineName {
public:
    constexpr MachineName() = default;
    /// Borrows the text, which is meant to be a literal.
    constexpr explicit MachineName(std::string_view text) : text_(text) {
        for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211U;
    }

    constexpr std::string_view name() const { return text_; }
    constexpr bool operator==(const MachineName& other) const { return hash_ == other.hash_; }

private:
    std::string_view text_;
    std::uint64_t hash_ = 14695981039346656037U;
};

using State = MachineName<struct StateTag>;
using Action = MachineName<struct ActionTag>;

/// A table of rules (state, action, resulting state) with one entry function for each state.
///
/// An entry function runs at once, with `currentState` already set, and may itself move the machine on.
class StateMachine {
public:
    /// A second rule for the same state and action replaces the first.
    void setRule(State from, Action action, State to);
    /// The first function given for a state stays. A state without one is entered silently.
    void setFunctionToState(State state, std::function<void()> entry);

    /// Follows the current state's rule for the action, also back into the same state. Without a rule, does nothing.
    void performAction(Action action);
    /// Enters a state whatever the rules say.
    void setState(State state);

    bool is(State state) const { return currentState == state; }
    template <class... States>
    bool isAnyOf(States... states) const {
        return (is(states) || ...);
    }

    /// Owners read these two and never write them.
    State currentState;
    State lastState;

private:
    struct Rule {
        State from;
        Action action;
        State to;
    };
    struct Entry {
        State state;
        std::function<void()> run;
    };

    std::vector<Rule> rules_;
    std::vector<Entry> entries_;
};
