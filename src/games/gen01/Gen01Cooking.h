#pragma once

#include "games/common/GenWheelPickemBase.h"
#include "platform/math/Color.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace casino {

class PlayingAudio;

/// A cooking pot played in rounds: the ingredients glow and bob until one is picked, which is thrown into the pot
/// with a splash and shows the round's win.
class Gen01Cooking : public GenWheelPickemBase {
public:
    static void describe(Description<Gen01Cooking>& type);

    static constexpr const char* SHOW_INGREDIENTS = "CB_show_ingredients";
    static constexpr const char* CAULDRON_LOOP = "CB_cauldron_loop";
    static constexpr const char* PICK_INGREDIENT = "CB_pick_ingredient";
    static constexpr const char* SPLASH_INTO_POT = "CB_item_splash_into_pot";
    static constexpr const char* REVEAL_OTHER_INGREDIENTS = "CB_reveal_other_ingredients";
    static constexpr float BUBBLING_FADE_OUT = 0.3f;

    /// One back-and-forth sweep of an interpolation between 0 and 1.
    struct LoopingAnimInfoObject {
        LoopingAnimInfoObject(float currentLerpProgress, float animDuration, int lerpDirection)
            : lerpDirection(lerpDirection)
            , currentLerpProgress(currentLerpProgress)
            , animDuration(animDuration)
        {
        }
        void changeDirection() { lerpDirection = -lerpDirection; }
        /// Moves the sweep on by one step, turning back at either end.
        void advance(float step);

        int lerpDirection;
        float currentLerpProgress;
        float animDuration;
    };

    std::string revealAudioKey() const override { return REVEAL_OTHER_INGREDIENTS; }
    void pickSelectedHandler() override;
    void startRound() override;
    void animateItemsToStartLocationsComplete() override;

    Routine animateItemToDestination(Ref<Transform> transformToAnimate);
    void animateSplash();
    Routine itemIdleAnim();
    Vec3 sampleParabola(Vec3 start, Vec3 end, float height, float t);

private:
    void tintItems(Color color);

    float pickedAnimLength = 1;
    float animationDelta = 0.033333335f;
    Vec3 animationEndPosition;
    float animationApexY = 0;
    float splashLevel = 0;
    Ref<ClipPlayer> splashParticle;

    Ref<PlayingAudio> bubblingSound;
    Vec3 parabolaTravelDirection;
    Vec3 parabolaLevelDirecteion;
    Vec3 parabolaRight;
    Vec3 parabolaUp;
    Vec3 parabolaResult;
};

} // namespace casino
