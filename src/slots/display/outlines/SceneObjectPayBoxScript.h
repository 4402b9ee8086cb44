#pragma once

#include "platform/math/Color.h"
#include "slots/display/outlines/OutcomeDisplayScript.h"

namespace casino {

/// One pay box around a scene object, as large as the object's scale.
///
/// The box follows its object: a machine that fits what it frames to the window's shape, or moves it, has the box
/// drawn again where the object has gone, and as much larger or smaller as the object has become.
class SceneObjectPayBoxScript : public OutcomeDisplayScript {
public:
    void init(const Ref<SceneObject>& targetObj);
    void changeColor(Color newColor) { setColor(newColor); }

protected:
    void lateUpdate() override;

private:
    /// Draws the box where the target stands now.
    void drawAroundTarget();

    Ref<SceneObject> target;
    /// The target's scales when the box was first drawn, at which the box is half the local one.
    Vec3 firstLocalScale;
    Vec3 firstWorldScale;
    Vec3 drawnAt;
    Vec3 drawnWorldScale;
};

} // namespace casino
