#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/math/Rect.h"

#include <optional>

namespace platform {

class Camera;

/// The base of what follows a rectangle: a widget's, a panel's clip area, or else the view of the object's camera.
class ContainerFitter : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ContainerFitter>& type);

    /// Runs when it is enabled and in every frame.
    virtual void refresh() = 0;

    /// An object with a widget or a clipping panel.
    Ref<SceneObject> container;
    /// Found by the object's layer when not set.
    Ref<Camera> camera;
    /// Disables itself after its first frame.
    bool runOnlyOnce = false;

protected:
    /// In the space of the object's parent.
    std::optional<Rect> containerRect();

    void onEnable() override;
    void update() override;
};

} // namespace platform
