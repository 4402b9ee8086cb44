#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Shows a set of decorations only while the reels spin.
class ToggleOnSpinningModule : public SlotModule {
public:
    static void describe(Description<ToggleOnSpinningModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    void EnableSceneObjects(bool isEnabled);

    List<Ref<SceneObject>> sceneObjects;

protected:
    void onEnable() override;
};

} // namespace casino
