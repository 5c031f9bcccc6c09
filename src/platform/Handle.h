#pragma once

#include <memory>

namespace platform {

/// Base of everything that a Handle may point to.
class Watched {
public:
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

protected:
    Watched() = default;
    ~Watched() = default;

private:
    template <class T>
    friend class Handle;

    /// Made on first use, so an object that nobody watches costs no allocation.
    std::weak_ptr<const void> lifeSign() const {
        if (!lifeSign_) lifeSign_ = std::make_shared<char>();
        return lifeSign_;
    }

    mutable std::shared_ptr<const void> lifeSign_;
};

/// A borrowed pointer that turns null when its object dies.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object) lifeSign_ = static_cast<const Watched*>(object)->lifeSign();
    }
    Handle(T& object) : Handle(&object) {}

    T* get() const { return lifeSign_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifeSign_;
};

}  // namespace platform
