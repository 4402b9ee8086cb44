#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Hides a set of objects as each spin starts.
class HideSceneObjectsOnPrespinModule : public SlotModule {
public:
    static void describe(Description<HideSceneObjectsOnPrespinModule>& type);

    bool needsToExecuteOnPreSpin() override { return !objectsToHideOnPrespin.empty(); }
    Routine executeOnPreSpin() override;

    List<Ref<SceneObject>> objectsToHideOnPrespin;

protected:
    void setObjectsActive(bool isActive);
};

} // namespace casino
