#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ClipPlayer;
}

namespace casino {

/// The farm machine's well: its bucket swings before it sprays water drops over the reels.
class Qorvex01WaterwellSymbolAnimator : public RuxoCoroutineBehaviour {
public:
    static constexpr const char* BUCKET_SPLASH_ANIM_NAME = "bucket_action";
    static constexpr const char* WELL_ANTICIPATION_ANIM_NAME = "anticipation";

    static void describe(Description<Qorvex01WaterwellSymbolAnimator>& type);

    void PlayBucketSplashAnimation();
    /// Called by the well's animation events, not by the game.
    void PlayAnticipationAnimation();

    Ref<ClipPlayer> wellAnimation;
};

} // namespace casino
