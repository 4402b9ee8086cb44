#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/math/Color.h"

namespace platform {

class Component;
class SceneObject;

/// The colour of a widget, a rich text or a renderer's material, so that tweens and clips need not tell them apart.
class Paint {
public:
    /// Those of the object and of everything below it, active or not.
    static List<Paint> within(const Ref<SceneObject>& object);

    /// Once the component is destroyed this reads as white, and setting it does nothing.
    Color color() const;
    void setColor(Color color) const;

    bool operator==(const Paint&) const = default;

private:
    explicit Paint(Ref<Component> component);

    Ref<Component> component;
};

} // namespace platform
