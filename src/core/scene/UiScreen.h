#pragma once

#include "core/Prelude.h"

namespace platform {
class Camera;
}

namespace casino {

/// How the interface's scene meets the screen, for core's scene helpers and input. The interface's WidgetExt knows its
/// root and cameras and defines these (ui/WidgetExt.cpp), so a program without it does not link.
struct UiScreen {
    /// WidgetExt::pixelFactor(): screen pixels to a UI unit.
    static float pixelFactor();
    /// WidgetExt::getEventCamera(): the camera that can click on the object, or empty.
    static Ref<Camera> eventCamera(const Ref<SceneObject>& object);
};

} // namespace casino
