#pragma once

#include "platform/render/Screen.h"
#include "tests/support/SceneTest.h"

namespace casino {

/// A scene with a UI root and camera on a black screen, where one unit is one pixel and the origin is in the middle.
class UiTest : public SceneTest {
public:
    UiTest();

    /// A copy of a template written as JSON text, under the camera.
    Ref<SceneObject> spawnUi(std::string_view json);
    /// The screen point, and the pixel of a captured picture, at a point in UI units.
    static Vec2 onScreen(float x, float y);
    static Pixel pixelAt(const Image& picture, int x, int y);

    Ref<SceneObject> uiRoot;
    Ref<SceneObject> uiCamera;
};

} // namespace casino
