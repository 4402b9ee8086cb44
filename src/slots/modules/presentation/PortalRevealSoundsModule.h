#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Plays a portal's reveal sounds in its place: one for the kind of bonus behind the picked banner, then the reveal.
class PortalRevealSoundsModule : public SlotModule {
public:
    bool needsToLetModulePlayPortalRevealSounds() override { return true; }
    Routine executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome) override;
};

} // namespace casino
