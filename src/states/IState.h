#pragma once

class Game;

/// A screen or a fade overlay. Its destructor frees what it built.
class IState {
public:
    IState() = default;
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;
    virtual ~IState() = default;

    virtual void enterState(Game& game) = 0;
    virtual void updateState(Game& game) = 0;
    /// Whatever leaving means beyond freeing things.
    virtual void exitState(Game&) {}
};
