/*
 * Places, hit-tests and draws one node of the display tree. Touch points go down the tree through
 * inverted transforms, while drawing passes down a state that gathers matrix, alpha, filter and
 * clip. Both make the node's own checks first and then leave the content to `hitTestContent` or
 * `drawContent`.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>

#include "platform/display/Container.h"
#include "platform/display/DrawList.h"

namespace platform {
namespace {

/// Sets one scale so that the measured extent becomes `size`. A mirrored object stays mirrored.
template <class Measure>
void scaleTo(double& scale, double size, Measure measure) {
    const double sign = scale < 0 ? -1 : 1;
    // The measure reads this scale, so at 1 it gives the natural extent: an object 50 wide with
    // scale -0.5, set to 100, ends at -2.
    scale = 1;
    if (const double natural = measure(); natural != 0) scale = sign * size / natural;
}

}  // namespace

DisplayObject::~DisplayObject() {
    removeFromParent();
}

void DisplayObject::setWidth(double newWidth) {
    scaleTo(scaleX, newWidth, [this] { return width(); });
}

void DisplayObject::setHeight(double newHeight) {
    scaleTo(scaleY, newHeight, [this] { return height(); });
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

Matrix DisplayObject::transform() const {
    // The pivot lands on `x`, `y`: with `x` 100, `pivotX` 10 and `scaleX` 2 the shift is 80, and
    // 80 + 10 * 2 = 100.
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x - pivotX * scaleX, y - pivotY * scaleY};
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    const Matrix turned{scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine, x, y};
    return Matrix{.tx = -pivotX, .ty = -pivotY}.then(turned);
}

Matrix DisplayObject::stageTransform() const {
    return parent_ ? transform().then(parent_->stageTransform()) : transform();
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!visible || !touchable) return nullptr;
    const Matrix matrix = transform();
    // An object flattened by a scale of 0 has no inverse to take the point through.
    if (matrix.determinant() == 0) return nullptr;
    const Point local = matrix.inverse().apply(inParent);
    return mask && !mask->contains(local) ? nullptr : hitTestContent(local);
}

DisplayObject* DisplayObject::hitTestContent(Point local) {
    return boundsUnder({}).contains(local) ? this : nullptr;
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const {
    if (!visible || alpha_ <= 0 || scaleX == 0 || scaleY == 0) return;
    const Matrix matrix = transform().then(parentState.matrix);
    // Alphas multiply and clips intersect, but an object's own filter replaces the inherited one.
    const DrawState state{
        .matrix = matrix,
        .alpha = parentState.alpha * alpha_,
        .filter = filter.value_or(parentState.filter),
        .clip = mask ? parentState.clip.intersection(matrix.apply(*mask)) : parentState.clip,
    };
    if (!state.clip.empty()) drawContent(list, state);
}

}  // namespace platform
