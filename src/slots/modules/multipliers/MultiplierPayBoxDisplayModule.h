#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
}

namespace casino {

class SceneObjectPayBoxScript;

/// Presents the feature symbol that the server names in a spin's reevaluations, on a position of its own beside the
/// reels: a multiplier wild, a bonus or a trigger. While a four-symbol payline shows, a pay box in the line's colour
/// frames the symbol and the symbol animates; it goes back to idle as the line hides, and fades out as the next spin
/// starts. The machine's reel game and the payline presentation call its animations and sounds directly.
///
/// Its animations come either from one animator per feature (`featureSymbolAnimators`) or from one animator with a
/// state per feature (`singleSymbolAnimator` and the name lists).
class MultiplierPayBoxDisplayModule : public SlotModule {
public:
    static void describe(Description<MultiplierPayBoxDisplayModule>& type);

    /// The values index the per-feature lists.
    enum class MultiplierPayBoxFeatureEnum { None = -1, W2 = 0, W3 = 1, W4 = 2, W10 = 3, BN = 4, TR = 5 };
    using Feature = MultiplierPayBoxFeatureEnum;

    MultiplierPayBoxDisplayModule();

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnPaylineDisplay() override { return true; }
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;
    bool needsToExecuteOnPaylineHide() override { return true; }
    Routine executeOnPaylineHide() override;

    /// The feature of a symbol name, or `None` for a name that is none of them.
    static Feature getFeatureForSymbol(const std::string& symbolName);
    /// The feature of the first feature symbol of the reel game's outcome; `None` without an outcome or a known one.
    Feature getCurrentFeatureEnum() const;
    std::string getFeatureEnumName() const;
    /// Seconds of the current feature's payline animation; 0 without a feature.
    float getCurrentFeatureAnimationLength() const;

    /// Waits the feature's delay, then plays its show sound if asked, its flourish if always wanted, and its animation.
    Routine playBoxDisplayAnimation(bool isPlayingShowSound);
    /// Shows the last frame of the current feature's animation.
    void resetBoxDisplayAnimationToEnd();
    void playMultiplierFlourishSound();
    void playMultiplierVOSound();
    void playFeatureIdleAnim();

    Ref<SceneObjectPayBoxScript> featureSymbolPayBox;
    List<Ref<Animator>> featureSymbolAnimators;
    Ref<Animator> singleSymbolAnimator;
    List<std::string> featureAnimationNames;
    List<std::string> featureWinAnimationNames;
    List<std::string> featureFadeOutNames;
    std::string featureFadeOutSound;
    std::string featureShowSound;
    std::string featureIdleAnimName;
    bool shouldGoToIdleOnPaylineHide = true;
    List<std::string> multiplierFlourishSounds;
    List<std::string> multiplierFlourishEchoSounds;
    List<std::string> multiplierVOSounds;
    List<float> FEATURE_SYMBOL_ANIMATION_LENGTHS;
    List<float> FEATURE_SYMBOL_ANIMATION_DELAYS;
    float NORMAL_SYMBOL_ANIMATION_LENGTH = 0;
    float MULTIPLIER_FLOURISH_ECHO_DELAY = 0;
    float MULTIPLIER_OUTCOME_VO_DELAY = 0;
    std::string FEATURE_SYMBOL_IDLE_ANIM_NAME = "idle";
    std::string FEATURE_SYMBOL_OUTCOME_ANIM_NAME = "anim";
    bool alwaysPlayMultiplierFlourishSounds = false;
    /// Read by the payline presentation: a major symbol's line plays its own mapped sound rather than this module's.
    bool shouldPlaySymbolPaylineVOs = false;

protected:
    /// The machine is hidden while a bonus plays, which sets the feature's animator back to its first state: the
    /// feature that the spin showed stands again, at the end of its animation, until the next spin.
    void onEnable() override;

    static const OrderedMap<std::string, Feature>& featureNameDict();

    /// The reel game's feature symbols, in the order the server sent them.
    List<std::string> currentFeatureSymbols() const;
    /// Plays the state that shows the feature, on whichever animators the template has.
    void showFeature(Feature feature, std::optional<float> normalizedTime);
    void playWinState(Feature feature);
    void logNotConfigured() const;

    PayTable::LineWin storedLineWin;
    bool wasDisplayingCustomPaybox = false;
    /// The spin's feature has been shown and not yet faded by the next spin.
    bool isFeatureShown = false;
};

ENUM_NAMES(MultiplierPayBoxDisplayModule::MultiplierPayBoxFeatureEnum, None, W2, W3, W4, W10, BN, TR);

} // namespace casino
