#pragma once

#include "core/Prelude.h"

namespace platform {
class Camera;
}

namespace casino {

/// How the interface's scene meets the screen, for core's scene helpers and input. The interface's WidgetExt knows its
/// root and cameras and answers these as the program starts; unanswered, a UI unit is a pixel and no camera clicks.
struct UiScreen {
    static inline float (*pixelFactorOf)() = nullptr;
    static inline Ref<Camera> (*eventCameraOf)(const Ref<SceneObject>& object) = nullptr;

    /// WidgetExt::pixelFactor(): screen pixels to a UI unit.
    static float pixelFactor() { return pixelFactorOf ? pixelFactorOf() : 1; }
    /// WidgetExt::getEventCamera(): the camera that can click on the object, or empty.
    static Ref<Camera> eventCamera(const Ref<SceneObject>& object)
    {
        return eventCameraOf ? eventCameraOf(object) : nullptr;
    }
};

} // namespace casino
