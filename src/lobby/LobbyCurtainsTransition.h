#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Two curtain halves that meet while one lobby is exchanged for another.
class LobbyCurtainsTransition : public Component {
public:
    static void describe(Description<LobbyCurtainsTransition>& type);

    static constexpr const char* CURTAIN_IMAGE_PATH = "vip_curtain/Curtain.png";
    static constexpr float TWEEN_TIME = 0.75f;

    Routine closeCurtains();

    /// Ends by destroying the curtains.
    Routine openCurtains();

protected:
    void onCreate() override;

private:
    static void slide(const Ref<SceneObject>& half, float x);

    Ref<SceneObject> left;
    Ref<SceneObject> right;
    Ref<Renderer> rendererLeft;
    Ref<Renderer> rendererRight;
};

} // namespace casino
