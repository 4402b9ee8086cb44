#pragma once

namespace platform {

class DrawList;

/// A second base for a component that shows something: `class Flag : public Component, public Drawable`.
///
/// There is nothing to register. Whenever a frame is drawn, which in tests is only for a screenshot, every enabled one
/// on an active object whose layer some camera shows is asked for its triangles.
class Drawable {
public:
    virtual void draw(DrawList& list) = 0;

protected:
    ~Drawable() = default;
};

} // namespace platform
