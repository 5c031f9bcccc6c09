#pragma once

#include <cstddef>
#include <deque>
#include <utility>

/// A fixed number of objects, made once and handed out in turn. The next one is taken even while it is still in use:
/// the newest shot or spark matters more than the oldest, and a level never makes or frees one while it runs.
template <typename T>
class RingPool {
public:
    /// Each object is made from the same arguments.
    template <typename... Arguments>
    RingPool(std::size_t size, Arguments&... arguments) {
        for (std::size_t i = 0; i < size; ++i) slots_.emplace_back(arguments...);
    }

    /// The next object in turn, given its new values as `assignNewValues` takes them.
    template <typename... Values>
    T& take(Values&&... values) {
        T& slot = slots_[next_];
        next_ = (next_ + 1) % slots_.size();
        slot.assignNewValues(std::forward<Values>(values)...);
        return slot;
    }

    // Walked in the order in which they are handed out, from the first.
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    const T& front() const { return slots_.front(); }
    std::size_t size() const { return slots_.size(); }

private:
    std::deque<T> slots_;  ///< Never moved, so that references to them stay good.
    std::size_t next_ = 0;
};
