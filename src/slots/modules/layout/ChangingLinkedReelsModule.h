#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class ReelGame;
class SlotOutcome;

/// Frames the reels that the next free spin links together as it starts, and puts the strips that the outcome names on
/// the reels. The frame stays until the next linked spin replaces it.
class ChangingLinkedReelsModule : public SlotModule {
public:
    static void describe(Description<ChangingLinkedReelsModule>& type);

    bool needsToExecuteOnPreSpin() override;
    Routine executeOnPreSpin() override;

    static inline const std::string LINKED_REEL_REVEAL_SOUND_KEY = "linked_reel_reveal";

    /// The next free spin's outcome: of the module's own game when that plays free spins, else of the free spins
    /// under way. None outside free spins.
    static Shared<SlotOutcome> nextFreeSpinOutcome(const Ref<ReelGame>& host);

    List<Ref<SceneObject>> linkedReelFrames;
    List<Ref<SceneObject>> reelMarkers;
    List<int> linkedReelsData;
    Ref<SceneObject> visibleReelFrame;
};

} // namespace casino
