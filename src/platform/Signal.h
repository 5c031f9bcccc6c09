#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Keeps a listener listening for as long as it lives.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void disconnect() { listener_.reset(); }

private:
    std::shared_ptr<void> listener_;
};

/// A notice with any number of listeners, called in the order in which they connected. A listener may connect and
/// disconnect listeners, itself included; one that connects during a notice hears the next one.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Connection connect(Listener listener) {
        if (depth_ == 0) std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return Connection(std::move(owned));
    }

    void emit(Args... args) {
        const Emitting emitting(depth_);
        for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
            if (const auto listener = listeners_[i].lock()) (*listener)(args...);
        }
    }

private:
    struct Emitting {
        explicit Emitting(int& counter) : depth(++counter) {}
        ~Emitting() { --depth; }
        int& depth;
    };

    std::vector<std::weak_ptr<Listener>> listeners_;
    int depth_ = 0;
};

}  // namespace platform
