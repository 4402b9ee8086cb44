#pragma once

#include "bonus/modular/PickingGameModule.h"

namespace casino {

/// Plays a state on the items still to be picked whenever the round takes input away.
class PickingGameAnimateOnInputDisabledModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameAnimateOnInputDisabledModule>& type);

    bool needsToExecuteOnInputDisabled() override { return true; }
    Routine executeOnInputDisabled() override;

    std::string disablePickemAnimName;
};

} // namespace casino
