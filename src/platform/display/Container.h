#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A display object made of children, drawn first to last. Children that outlive it are left without a parent.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    /// Borrows the child and puts it in front of the others, also when it is a child already.
    void addChild(DisplayObject& child);
    void addChildAt(DisplayObject& child, int index);
    /// Does nothing when the object is not a child of this container.
    void removeChild(DisplayObject& child);

    /// Adds a child that lives as long as this container, or until `clearChildren`.
    template <class T>
    T& adoptChild(std::unique_ptr<T> child) {
        T& added = *child;
        owned_.push_back(std::move(child));
        addChild(added);
        return added;
    }
    template <class T, class... Args>
    T& emplaceChild(Args&&... args) {
        return adoptChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Frees the owned children and lets go of the borrowed ones.
    void clearChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& getChildAt(int index) const { return *children_.at(index); }
    /// -1 when the object is not a child of this container.
    int getChildIndex(const DisplayObject& child) const;
    /// Back to front. Callers may reorder the entries, and only that.
    std::span<DisplayObject*> children() { return children_; }

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    DisplayObject* hitTestContent(Point local) override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    std::vector<DisplayObject*> children_;
    std::vector<std::unique_ptr<DisplayObject>> owned_;
};

}  // namespace platform
