#pragma once

#include "slots/modules/transitions/BonusGameAnimatedTransition.h"

namespace casino {

struct AudioEvent;
class PlayingAudio;

/// The portal machine's animated transition, which plays the portal's reveal and transition sounds itself: a voice
/// for the bonus revealed, and a transition that waits for that voice to end.
class Plimsett02PortalModule : public BonusGameAnimatedTransition {
public:
    static void describe(Description<Plimsett02PortalModule>& type);

    static constexpr const char* CHALLENGE_REVEAL_AUDIO_KEY = "portal_reveal_pick_bonus_vo";
    static constexpr const char* FREESPIN_REVEAL_AUDIO_KEY = "portal_reveal_freespin_vo";
    static constexpr const char* REVEAL_BONUS_SOUND_KEY = "bonus_portal_reveal_bonus";
    /// Stands beside the base's field of that name, which the base's transition sounds go on using.
    static constexpr const char* PICKEM_TRANSITION_SOUND_KEY = "bonus_portal_transition_picking";

    bool needsToLetModulePlayPortalRevealSounds() override { return true; }
    Routine executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome) override;
    bool needsToLetModulePlayPortalTransitionSounds() override { return true; }
    Routine executeOnPlayPortalTransitionSounds(Shared<SlotOutcome> outcome) override;
    Routine doTransition() override;

    void portalVORevealedFinished(const AudioEvent& audioEvent, Ref<PlayingAudio> playingAudio);

protected:
    bool portalVOFinished = true;
    Ref<PlayingAudio> newPlayingAudio;
};

} // namespace casino
