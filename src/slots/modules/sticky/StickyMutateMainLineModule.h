#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class StandardMutation;

/// Keeps the symbols of the server's last trigger on their cells: the spin whose first mutation brings reveals is the
/// trigger, and later stops write its symbols back, as does the trigger's own stop where the template asks.
class StickyMutateMainLineModule : public SlotModule {
public:
    static void describe(Description<StickyMutateMainLineModule>& type);

    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

protected:
    virtual Routine mutateMainLine();

    Shared<StandardMutation> mutations;
    Shared<StandardMutation> stickyMutation;
    bool mutateOnFirstStop = false;
};

} // namespace casino
