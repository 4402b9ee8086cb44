#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/SceneObject.h"

/// Helpers for trees of widgets.
namespace platform::Widgets {

/// A copy of a template under `parent`: at its origin, unturned, at scale 1, and with its root on the parent's layer.
/// So are the descendants that shared the template root's layer.
Ref<SceneObject> addChild(const Ref<SceneObject>& parent, const Ref<SceneObject>& original);
/// The same for a new empty object.
Ref<SceneObject> addChild(const Ref<SceneObject>& parent);

/// The box around the active widgets and rich texts on and under `content`, in the space of `space`.
Bounds relativeBounds(const Ref<Transform>& space, const Ref<Transform>& content);

/// Sends a message to `receiver`, or without one to the nearest object from `sender` upwards that takes it. Tells
/// whether any did.
bool notify(
    const Ref<SceneObject>& sender, const Ref<SceneObject>& receiver, std::string_view method, const Value& argument);

} // namespace platform::Widgets
