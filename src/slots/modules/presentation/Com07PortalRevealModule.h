#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// The portal's reveal sounds of com07, which close on its host's call to pick a banner.
class Com07PortalRevealModule : public SlotModule {
public:
    static constexpr const char* PICK_A_BANNER_SOUND = "PortalPickABannerArchie";

    bool needsToLetModulePlayPortalRevealSounds() override { return true; }
    Routine executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome) override;
};

} // namespace casino
