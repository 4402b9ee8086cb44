#pragma once

#include "bonus/picking/configurable/PickemEnums.h"
#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// One of a round's scene animations: which animator plays which state on which event.
struct AnimationDefinition {
    static void describe(Description<AnimationDefinition>& type);
    using PlayType = PickemPlayType;

    enum class PlayRule { None = 0, PreviousPickEquals = 1 };
    /// Where the state's name comes from.
    enum class PlaySource { AnimName = 0, PreviousPick = 1 };

    PlayRule playRule = PlayRule::None;
    /// A pick index, for `PreviousPickEquals`.
    int ruleArgument = -1;
    PlayType playType = PlayType::Bad;
    /// The event's parameter must equal it; -1 for any.
    int64_t optionalParameter = 0;
    Ref<Animator> animator;
    std::string ANIM_NAME;
    /// Played when a `DuringRollup` rollup ends.
    std::string ANIM_END_NAME;
    float ANIM_DELAY = 0;
    /// Below 0 the state is waited for until it has played out.
    float ANIM_LENGTH_OVERRRIDE = -1;
    bool shouldBlockUntilAnimationFinished = false;
    bool useSetActive = false;
    bool shouldActivateAndStayActive = false;
    bool useSuffixVariable = false;
    /// Played under its own name with the animation.
    std::string soundName;
    float soundDelay = 0;
    PlaySource playSource = PlaySource::AnimName;
    /// By previous pick index, for the `PreviousPick` source.
    List<std::string> ANIM_NAME_ARRAY;
};

struct AnimationDefinitions {
    static void describe(Description<AnimationDefinitions>& type);

    List<AnimationDefinition> animations;
};

/// A fade put off until the round's picks fade together.
struct FadeAnimationDefinition {
    Ref<Animator> objectAnimator;
    std::string fadeAnimationName;
};

/// The animator states that a round's pick items play.
struct RoundAnimationNames {
    static void describe(Description<RoundAnimationNames>& type);

    /// Empty for the game's own pick-me state.
    std::string PICKME_ANIM_NAME_OVERRIDE;
    std::string FADE_OUT_ANIM_NAME;
    std::string REVEAL_PICKED_CREDITS_ANIM_NAME;
    std::string REVEAL_PICKED_SPECIAL1_ANIM_NAME;
    std::string REVEAL_PICKED_SPECIAL2_ANIM_NAME;
    std::string REVEAL_PICKED_SPECIAL3_ANIM_NAME;
    std::string REVEAL_PICKED_END_ANIM_NAME;
    std::string REVEAL_PICKED_MULTIPLIER_ANIM_NAME;
    std::string REVEAL_PICKED_MULTIPLIER_ADVANCE_ANIM_NAME;
    std::string REVEAL_PICKED_MULTIPLIER_INCREASE_ANIM_NAME;
    std::string REVEAL_UNPICKED_CREDITS_ANIM_NAME;
    std::string REVEAL_UNPICKED_SPECIAL1_ANIM_NAME;
    std::string REVEAL_UNPICKED_SPECIAL2_ANIM_NAME;
    std::string REVEAL_UNPICKED_SPECIAL3_ANIM_NAME;
    std::string REVEAL_UNPICKED_END_ANIM_NAME;
    std::string REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME;
    std::string REVEAL_UNPICKED_MULTIPLIER_ADVANCE_ANIM_NAME;
    std::string REVEAL_UNPICKED_MULTIPLIER_INCREASE_ANIM_NAME;
    std::string FADE_UNPICKED_CREDITS_ANIM_NAME;
    std::string FADE_UNPICKED_SPECIAL1_ANIM_NAME;
    std::string FADE_UNPICKED_END_ANIM_NAME;
    std::string FADE_PICKED_CREDITS_ANIM_NAME;
    std::string FADE_PICKED_SPECIAL1_ANIM_NAME;
    std::string FADE_PICKED_END_ANIM_NAME;
    std::string CHANGE_MULTIPLIER_TO_CREDITS_ANIM_NAME;
};

ENUM_NAMES(AnimationDefinition::PlayRule, None, PreviousPickEquals);
ENUM_NAMES(AnimationDefinition::PlaySource, AnimName, PreviousPick);

} // namespace casino
