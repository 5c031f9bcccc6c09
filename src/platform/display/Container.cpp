/*
 * Keeps children in one list, back to front: drawing walks it forwards, hit testing backwards.
 * Each link is held twice, in the list and in the child's parent pointer, and adding, removing and
 * clearing change both together. Ownership is a separate list, so an adopted child that is removed
 * stays alive until the container is cleared.
 */
#include "platform/display/Container.h"

#include <algorithm>

namespace platform {

Container::~Container() {
    clearChildren();
}

void Container::addChild(DisplayObject& child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(DisplayObject& child, int index) {
    // Taken out first, since a child already here shifts the others: with A, B, C, `addChild(A)`
    // asks for index 3, finds two left and is clamped to 2, the end.
    child.removeFromParent();
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), &child);
    child.parent_ = this;
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    children_.erase(children_.begin() + getChildIndex(child));
    child.parent_ = nullptr;
}

void Container::clearChildren() {
    // Parents are unset before the owned children die, or their destructors would call back into
    // the list.
    for (DisplayObject* child : children_) child->parent_ = nullptr;
    children_.clear();
    owned_.clear();
}

int Container::getChildIndex(const DisplayObject& child) const {
    int index = numChildren() - 1;
    while (index >= 0 && children_[index] != &child) --index;
    return index;
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    // Measured about the origin and moved afterwards, so that the size does not depend on the position.
    const Matrix unmoved{matrix.a, matrix.b, matrix.c, matrix.d};
    std::optional<Rect> all;
    for (const DisplayObject* child : children_) {
        const Rect box = child->boundsUnder(child->transform().then(unmoved));
        all = all ? all->united(box) : box;
    }
    const Rect box = all.value_or(Rect{});
    return {box.x + matrix.tx, box.y + matrix.ty, box.width, box.height};
}

DisplayObject* Container::hitTestContent(Point local) {
    for (std::size_t i = children_.size(); i-- > 0;) {  // The frontmost first.
        if (DisplayObject* hit = children_[i]->hitTest(local)) return hit;
    }
    return nullptr;
}

void Container::drawContent(DrawList& list, const DrawState& state) const {
    for (const DisplayObject* child : children_) child->draw(list, state);
}

}  // namespace platform
