#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class Juggler;

/// Something that an animation clock moves on. It leaves its clock when it dies.
class Animatable {
public:
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;

    virtual void advanceTime(double seconds) = 0;
    void leaveClock();
    const Juggler* clock() const { return clock_; }

protected:
    Animatable() = default;
    ~Animatable() { leaveClock(); }

private:
    friend class Juggler;

    Juggler* clock_ = nullptr;
    std::size_t place_ = 0;
};

/// An animation clock. It advances its members in the order in which they joined.
class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;
    ~Juggler();

    /// Takes the member off any clock it was on. One that joins during a step first moves on the next.
    void add(Animatable& member);
    void advanceTime(double seconds);
    std::size_t size() const { return members_.size() - gaps_; }

private:
    friend class Animatable;

    void closeGaps();

    std::vector<Animatable*> members_;
    std::size_t gaps_ = 0;
};

}  // namespace platform
