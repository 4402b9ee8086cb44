#pragma once

#include "bonus/modular/PickingGameModule.h"

namespace casino {

/// Plays a state on the items still to be picked whenever the round gives input back, by default not the first time.
class PickingGameAnimateOnInputEnabledModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameAnimateOnInputEnabledModule>& type);

    bool needsToExecuteOnInputEnabled() override { return true; }
    Routine executeOnInputEnabled() override;

    bool shouldPlayPickemAnimsOnFirstEnable = false;
    std::string enablePickemAnimName;
    bool isFirstEnable = true;
};

} // namespace casino
