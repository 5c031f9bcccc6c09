#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Handle.h"
#include "platform/display/Bitmap.h"

namespace platform {

class Container;
class DrawList;
struct DrawState;
struct Touch;

/// Recolours an object with all its children: first brightens, then tints.
struct ColorFilter {
    double brightness = 0;  ///< Added to every channel: 0 changes nothing, 1 gives a white silhouette.
    Color tint = kWhite;    ///< Multiplies every channel.
};

/// A node of the display tree. It belongs to whoever made it, and leaves its parent when it dies.
class DisplayObject : public Watched {
public:
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Radians, clockwise.
    bool visible = true;
    bool touchable = true;
    std::string name;
    std::optional<ColorFilter> filter;
    /// In the object's own coordinates. Only what lies inside is drawn and can be touched.
    std::optional<Rect> mask;

    double alpha() const { return alpha_; }
    /// Clamps to 0..1.
    void setAlpha(double alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    void setPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    void setPivot(double newX, double newY) {
        pivotX = newX;
        pivotY = newY;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// The box around the object in its parent's coordinates, hidden children and trimmed margins included.
    Rect bounds() const { return boundsUnder(transform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the object to the size. A negative size mirrors it; an object without extent keeps scale 1.
    void setWidth(double width);
    void setHeight(double height);

    Container* parent() const { return parent_; }
    void removeFromParent();

    /// From the object's own coordinates to its parent's.
    Matrix transform() const;
    /// From the object's own coordinates to the stage's.
    Matrix stageTransform() const;
    /// The box around the object after its own coordinates have gone through the matrix.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    /// The front-most visible and touchable object at a point of the parent's coordinates, or null.
    DisplayObject* hitTest(Point inParent);
    /// Hears every touch whose target is this object or lies within it.
    virtual void onTouch(const Touch&) {}

    void draw(DrawList& list, const DrawState& parentState) const;

protected:
    DisplayObject() = default;

    virtual DisplayObject* hitTestContent(Point local);
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;

private:
    friend class Container;

    Container* parent_ = nullptr;
    double alpha_ = 1;
};

}  // namespace platform
