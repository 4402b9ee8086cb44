/*
 * Declares the steps in which the secret wheel departs from the big slice, along with their timing
 * and sounds. The overrides fit into the base dialog's flow, and the private helpers do part of
 * their work. Members from secretWedgeTemplate to shareButtons are registered in describe, while
 * the last three hold state that passes from setup and result to the later effects.
 */
#pragma once

#include "store/mysterygift/bigslice/BigSliceDialog.h"

namespace platform {
class Sprite;
}

namespace casino {

class SecretWheelWedge;
class SharingButtons;

/// The big slice dressed as the secret wheel: a dome over metal wedges that turn divine as big slices, a longer
/// opening, a celebration at the summary and a share row. When the wheel's round holds a second result, a storm
/// strikes that wedge too and both multipliers are paid.
class SecretWheelDialog : public BigSliceDialog {
public:
    static void describe(Description<SecretWheelDialog>& type);

    // Steps between coins: x within a row, y between rows, and the sideways stagger of a new row.
    static constexpr float COIN_OFFSET_X = 265.0f;
    static constexpr float COIN_OFFSET_Y = -230.0f;
    static constexpr float COIN_STAGGER_X = 55.0f;
    static constexpr float WHEEL_INTRO_WAIT = 3.5f;
    static constexpr float WHEEL_SETUP_WAIT = 5.0f;
    // Both fades start together, so the dome finishes 0.75 seconds after the background.
    static constexpr float BG_FADE_TIME = 1.5f;
    static constexpr float DOME_FADE_TIME = 2.25f;
    // These three delays all count from the start of the fades and do not add up.
    static constexpr float DOME_SND_DELAY = 1.0f;
    static constexpr float SLICE_SND_DELAY = 3.0f;
    static constexpr float HUB_SND_DELAY = 4.5f;
    // The storm delays count from the end of STORM_INTRO_WAIT. The strike at 4.0 falls inside
    // WHEEL_SETUP_WAIT of 5.0, so a longer delay may need a longer wait.
    static constexpr float STORM_SND_DELAY = 0.0f;
    static constexpr float BORDER_SPARKLE_SND_DELAY = 2.0f;
    static constexpr float STRIKE_SND_DELAY = 4.0f;
    static constexpr float DOME_INTRO_WAIT = 1.5f;
    static constexpr float STORM_INTRO_WAIT = 2.5f;

    static constexpr const char* AUDIO_TRANSITION_START_NO_STORM = "TransitionToSlice";
    static constexpr const char* AUDIO_DOME_ZOOM = "SWSDomeZoomOut";
    static constexpr const char* AUDIO_BORDER_SPARKLE = "SWSBorderSparkle";
    static constexpr const char* AUDIO_STORM = "SWSLightningStorm";
    static constexpr const char* AUDIO_STRIKE = "SWSLightningStrike";
    static constexpr const char* AUDIO_TEXT = "SWSSecretWheelTextAnim";
    static constexpr const char* AUDIO_SLICE_DESCEND = "SWSSlicesDescend";

    void init() override;
    void startTransitionAudio() override;
    void assignWinningSlices(const List<Shared<JSON>>& wheelSelected) override;
    void trackStat(const std::string& kingdom, const std::string& family, const std::string& genus) override;
    void mapDownloadedTextures() override;
    void initWedge(const std::string& wedgeId, int64_t wedgeValue, int index) override;
    Routine fadeInAfterTransition() override;
    // The empty body silences this step for the secret wheel.
    void playWedgeMultiplierAudio() override {}
    // The id is taken by value because the routine is suspended between frames and may outlive the
    // caller's string.
    Routine addBigSlice(int64_t wedgeValue, std::string wedgeId, bool isUpgrade) override;
    Routine playBigSliceWinFx(int winIndex) override;
    Routine playParticleFx(int srcIndex) override;
    Routine showSummary() override;
    void shareClicked() override;

    void facebookButtonClick(Shared<Dict> args);
    void nativeShareButtonClick(Shared<Dict> args);

    Ref<SceneObject> secretWedgeTemplate;
    Ref<SceneObject> celebrationParent;
    Ref<SceneObject> coinsplosion;
    Ref<SceneObject> sparkles;
    Ref<SceneObject> subheaderLabelSizer;
    Ref<Sprite> leftVinegette;
    Ref<Sprite> rightVinegette;
    Ref<Sprite> topVinegette;
    Ref<Sprite> bottomVinegette;
    Ref<Particles> stormFireball;
    Ref<Particles> stormSparkleExplosion;
    Ref<Animator> stormWheelFxAnimator;
    Ref<Animator> wheelAnimator;
    Ref<Renderer> domeRenderer;
    Ref<Renderer> logoRenderer;
    Ref<Renderer> logoBannerRenderer;
    Ref<Renderer> youWonBannerRenderer;
    List<Ref<SceneObject>> domeFadeObjects;
    List<Ref<SceneObject>> backGroundFadeObjects;
    Ref<SceneObject> logo;
    Ref<SceneObject> logoSummaryParent;
    Ref<SceneObject> logoStorm;
    Ref<SharingButtons> shareButtons;

    // Position equals wheel index, which addBigSlice relies on.
    List<Ref<SecretWheelWedge>> wheelWedgeScripts;
    // Stays empty without a storm, and playParticleFx then skips the second fireball.
    std::string stormWinId;
    // Turned on by a second result and not turned off again during the dialog's life.
    bool isStormActive = false;

private:
    void adjustVinegette();
    void layOutCoins();
    void addSlice(int64_t wedgeValue, const std::string& wedgeId, bool isEven, int index);
    Routine widen(int wedgeIndex);
    Routine getThisPartyStarted();
};

} // namespace casino
