/*
 * Declares a component that alternates one object between hidden and shown.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Shows an object for a moment, now and then.
class EffectModifier : public Component {
public:
    static void describe(Description<EffectModifier>& type);

protected:
    void onStart() override;
    void update() override;
    void onDisable() override;

private:
    Routine activateAnimation();

    Ref<SceneObject> animationSceneObject;
    // Seconds from the end of one showing to the start of the next.
    float timeToWait = 10;
    float animationWaitTime = 1;
    float timeCounter = 0;
    // True during a showing.
    bool stopCounter = false;
};

} // namespace casino
