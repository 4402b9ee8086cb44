#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// The portal's reveal sounds of nimsey01, which also bring in the music of the bonus that was found.
class Nimsey01PortalRevealSoundsModule : public SlotModule {
public:
    bool needsToLetModulePlayPortalRevealSounds() override { return true; }
    Routine executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome) override;

private:
    static constexpr float MUSIC_FADEOUT = 2;
};

} // namespace casino
