#pragma once

#include "store/mysterygift/bigslice/BigSliceWedge.h"

namespace platform {
class Animator;
}

namespace casino {

/// A wedge of the secret wheel: copper or gold metal, which turns divine when it becomes a big slice.
class SecretWheelWedge : public BigSliceWedge {
public:
    static void describe(Description<SecretWheelWedge>& type);

    /// Copper for the wedges at even positions counted from 0, gold for the others.
    void ActivateMetalSlice(bool isEven);
    void MakeSliceDivine();

    Ref<SceneObject> goldWedge;
    Ref<SceneObject> copperWedge;
    Ref<SceneObject> whiteWedge;
    Ref<SceneObject> metalGroup;
    Ref<SceneObject> divineGroup;
    Ref<Label> blueText;
    Ref<Label> whiteText;
    Ref<Animator> wedgeAnimator;
    Ref<Animator> textAnimator;
};

} // namespace casino
