#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Frames the reels that the next free spin links together as it starts, shows them at the end of the strips that the
/// outcome names and shuffles the other reels, with the frame's and an ambient effect, and the first linked reel's
/// top symbol animating.
class RandomizingLinkedReelsModule : public SlotModule {
public:
    static void describe(Description<RandomizingLinkedReelsModule>& type);

    bool needsToExecuteOnPreSpin() override;
    Routine executeOnPreSpin() override;

    Routine playAmbientEffect();

    static inline const std::string LINKED_REEL_REVEAL_SOUND_KEY = "linked_reel_reveal";

    List<Ref<Animator>> linkedReelFrames;
    List<Ref<SceneObject>> reelMarkers;
    Ref<SceneObject> ambientEffect;
    float ambientEffectAnimTime = 0;
    float frameEffectAnimTime = 0;
    std::string frame2xAnimName;
    std::string frame3xAnimName;
    bool shouldAnimateOutcomeOnPrespin = true;
    bool shouldRandomizeUnlinkedReels = true;
    List<Ref<SceneObject>> objectsToActivateOnFirstSpin;

    bool objectsRevealed = false;
    List<int> linkedReelsData;
    Ref<Animator> visibleReelFrame;

private:
    /// Moves the frame over the first linked reel and shows the reels' new strips. Gives how many reels changed and
    /// the id of the first.
    std::pair<int, int> showLinkedReels();
};

} // namespace casino
