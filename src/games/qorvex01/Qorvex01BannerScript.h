#pragma once

#include "bonus/portals/BannerScript.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace casino {

class PlayingAudio;

/// One pasture banner of the farm's portal: goats that bound in, munch their grass and bound off when it is picked,
/// a swinging "click me" sign and a bonus sign.
class Qorvex01BannerScript : public BannerScript {
public:
    static constexpr float GOAT_BOUND_IN_TIME = 2.0f;
    static constexpr float GOAT_MUNCH_TIME = 1.35f;
    static constexpr float GOAT_BOUND_OUT_TIME = 2.0f;
    static constexpr const char* GOAT_BOUND_IN_SOUND = "GoatBound1";
    static constexpr const char* GOAT_MUNCH_SOUND = "GoatChomp";
    static constexpr const char* GOAT_BOUND_OUT_SOUND = "GoatBound1";

    static void describe(Description<Qorvex01BannerScript>& type);

    Routine doSignSpin();
    void destroySigns();
    Routine doAnimationAndReveal();
    Routine doOneGoatAnimation(Ref<ClipPlayer> goatAnimation, int goatIndex);

    List<Ref<ClipPlayer>> goatAnimators;
    List<Ref<ClipPlayer>> grassAnimations;
    Ref<SceneObject> clickMeSign;
    Ref<SceneObject> bonusSign;
    Ref<PlayingAudio> goatAudio;
    int goatsFinished = 0;

protected:
    void onCreate() override;

private:
    void switchGoatSound(const char* sound);
    /// Whether the banner's goat sound is the bound, started by the first goat to arrive.
    bool isBounding = false;
};

} // namespace casino
