#pragma once

#include "platform/math/Color.h"
#include "slots/display/outlines/OutcomeDisplayScript.h"

namespace casino {

/// One pay box around a scene object, as large as the object's scale.
class SceneObjectPayBoxScript : public OutcomeDisplayScript {
public:
    void init(const Ref<SceneObject>& targetObj);
    void changeColor(Color newColor) { setColor(newColor); }
};

} // namespace casino
