#pragma once

#include "slots/modules/presentation/HideSceneObjectsOnPrespinModule.h"

namespace casino {

/// Shows the machine's instructions once it has loaded, until the player's first spin.
class ShowInstructionsOnSlotGameLoadModule : public HideSceneObjectsOnPrespinModule {
public:
    bool needsToExecuteAfterLoadingScreenHidden() override { return !objectsToHideOnPrespin.empty(); }
    Routine executeAfterLoadingScreenHidden() override;
};

} // namespace casino
