#pragma once

#include "media/audio/AudioListController.h"
#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"

#include <functional>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Turns every symbol of the kind that the server names into a wild: for one spin in the base game, for the rest of
/// the run in free spins, where the chosen symbol also flies to a slot at the top of the machine and stays there.
///
/// The reel game that carries it draws the wilds: it shows the wild look of each instance that it hands out while the
/// module says so (`doWildReplacement` and `mutationTarget`, or `activeWilds` in free spins).
class WildOverlayTransformModule : public SlotModule {
public:
    static void describe(Description<WildOverlayTransformModule>& type);

    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;

    void hideAllWildOverlays();
    static void hideAllWildOverlays(const ReelGame& game);
    /// The symbol that the outcome's first mutation names, whatever its type, as the reels know it: "M1" stands for
    /// its tall form "M1-2A". Empty without one.
    static std::string readMutationTarget(const ReelGame& game);
    /// What a reel game that draws these wilds hands out for `name`: while `isWild` holds for its server name, the
    /// instance of that plain name (not of a variant of it), showing its wild look.
    static Ref<SymbolAnimator> getSymbolInstance(const std::string& name,
        const std::function<bool(const std::string& serverName)>& isWild,
        const std::function<Ref<SymbolAnimator>(const std::string& name)>& makeInstance);
    void hideFeatureAnimation();
    void hideFeature();
    /// -1, with an error, for a name that the feature cannot choose.
    int getTargetSymbolIndex(const std::string& symbolName) const;
    std::string getSymbolFeatureEffectStartAnimOverride(const std::string& symbolName) const;
    std::string getSymbolFeatureEffectIdleAnimOverride(const std::string& symbolName) const;
    float getSymbolFeatureEffectStartAnimOverridesLength(const std::string& symbolName) const;
    void turnOnSymbolVisual(const std::string& symbolName);
    void playIndicatorArriveVO(int voIndex);
    Routine playWildOverlayReveal(std::string symbolName);
    Routine flySymbolToIndicator();

    // The reveal.
    Ref<Animator> wildEffectAnimator;
    Ref<SceneObject> shroud;
    /// One picture for each name of `symbolOrderList`, in its order.
    List<Ref<SceneObject>> wildEffectSymbols;
    bool hasSpecialCaseForM1 = false;
    List<std::string> symbolOrderList;
    std::string FEATURE_HIDDEN_ANIM_NAME;
    std::string FEATURE_EFFECT_START_ANIM_NAME;
    std::string FEATURE_EFFECT_M1_START_ANIM_NAME;
    std::string FEATURE_EFFECT_IDLE_ANIM_NAME;
    bool showFeatureEffectIdleAnim = true;
    std::string FEATURE_EFFECT_M1_IDLE_ANIM_NAME;
    std::string REEL_STOP_SOUND_IF_HAS_WILD;
    std::string EFFECT_START_FANFARE_SOUND;
    std::string EFFECT_START_SFX_SOUND;
    std::string EFFECT_START_VO_SOUND;
    float EFFECT_START_VO_SOUND_DELAY = 0;
    std::string WILD_OVERLAY_APPLIED_VO;
    bool isWildOverlayAppliedVoPlayedOnce = true;
    /// By the symbol's place in `symbolOrderList`.
    List<std::string> symbolFeatureEffectStartAnimOverrides;
    /// 0 waits `FEATURE_EFFECT_START_ANIM_LENGTH`.
    List<float> symbolFeatureEffectStartAnimOverridesLengths;
    List<std::string> symbolFeatureEffectIdleAnimOverrides;
    float FEATURE_EFFECT_START_ANIM_LENGTH = 0;
    float SYMBOL_SHOW_IDLE_TIME = 0;
    std::string SYMBOL_REVEAL_SOUND_NAME;
    float SYMBOL_REVEAL_SOUND_DELAY = 0;
    AudioListController::AudioInformationList revealSequenceAudio;
    /// Unset, the music goes on as it was.
    std::optional<std::string> RESUME_MUSIC_KEY;

    // The free spins' indicator.
    /// By the symbol's number less one: M1 goes to the first, F5 to the fifth.
    List<Ref<SceneObject>> flyTopPoints;
    Ref<SceneObject> symbolIndicatorTemplate;
    std::string WILD_INDICATOR_TRAVEL_SOUND;
    std::string WILD_INDICATOR_ARRIVE_SOUND;
    float TIME_TO_FLY_TO_SYMBOL_AT_TOP = 0;
    float SYMBOL_INDICATOR_M1_SCALE = 1;
    float SYMBOL_INDICATOR_OTHER_MAJOR_SCALE = 1;
    float SYMBOL_INDICATOR_MINOR_SCALE = 1;
    float INDICATOR_START_Z_POS = 0;
    List<std::string> SYMBOL_INDICATOR_ARRIVE_VOS;
    float SYMBOL_INDICATOR_ARRIVE_VO_DELAY = 0;

    /// The symbol chosen this spin; "M1" is kept as "M1-2A".
    std::string mutationTarget;
    /// In the base game, from the end of the reveal until the next spin starts.
    bool doWildReplacement = false;
    /// Every symbol chosen in the free spins so far.
    List<std::string> activeWilds;
    bool isWildOverlayAppliedVoPlayed = false;

private:
    static void playKey(const std::string& key, float delay = 0);
    /// Plays a start state and waits its length.
    Routine playStartState(std::string state, float overrideLength);
    void markReelsThatShowTheWild(const std::string& symbolName);
    bool isM1Path(const std::string& symbolName) const;
};

} // namespace casino
