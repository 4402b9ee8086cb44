#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Takes an object that is not its child with it when it is destroyed.
class DestroyNonParentedObjectOnDestroy : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DestroyNonParentedObjectOnDestroy>& type);

    Ref<SceneObject> someSceneObject;

protected:
    void onDestroy() override;
};

} // namespace casino
