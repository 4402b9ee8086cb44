#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Each click switches the touch areas of a list of objects: off the first time, then on, and so on.
class ToggleColliders : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ToggleColliders>& type);

    void OnClick() { toggleCollider(); }

    void toggleCollider();

private:
    List<Ref<SceneObject>> colliders;
    bool enableFlag = false;
};

} // namespace casino
