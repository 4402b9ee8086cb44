/*
 * Binds the animation records of a pick round to the names under which their members are
 * registered. Each describe method makes one chain of field calls, pairing a string with a member
 * pointer, and touches no instance. AnimationDefinitions is the outer record, and its list
 * elements are covered by AnimationDefinition's own describe. FadeAnimationDefinition has no
 * describe method and so takes no part in this.
 */
#include "bonus/picking/configurable/PickemAnimationRecords.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

// A new member needs its own entry here to be registered. The strings copy the members' spelling
// exactly, as with the three Rs in ANIM_LENGTH_OVERRRIDE, so renaming a member does not rename its
// field.
void AnimationDefinition::describe(Description<AnimationDefinition>& type)
{
    using A = AnimationDefinition;
    // The default of optionalParameter is 0, which is a value to match, and not the -1 that
    // accepts any parameter.
    type.field("playRule", &A::playRule)
        .field("ruleArgument", &A::ruleArgument)
        .field("playType", &A::playType)
        .field("optionalParameter", &A::optionalParameter)
        .field("animator", &A::animator)
        .field("ANIM_NAME", &A::ANIM_NAME)
        .field("ANIM_END_NAME", &A::ANIM_END_NAME)
        .field("ANIM_DELAY", &A::ANIM_DELAY)
        .field("ANIM_LENGTH_OVERRRIDE", &A::ANIM_LENGTH_OVERRRIDE)
        .field("shouldBlockUntilAnimationFinished", &A::shouldBlockUntilAnimationFinished)
        .field("useSetActive", &A::useSetActive)
        .field("shouldActivateAndStayActive", &A::shouldActivateAndStayActive)
        .field("useSuffixVariable", &A::useSuffixVariable)
        .field("soundName", &A::soundName)
        .field("soundDelay", &A::soundDelay)
        .field("playSource", &A::playSource)
        .field("ANIM_NAME_ARRAY", &A::ANIM_NAME_ARRAY);
}

void AnimationDefinitions::describe(Description<AnimationDefinitions>& type)
{
    type.field("animations", &AnimationDefinitions::animations);
}

// Reveals come in two matching sets of eight, for picked and unpicked items, while fades cover
// just credits, special1 and end in each set. Every member is a std::string, so a name paired with
// the wrong member, such as a picked one with its unpicked twin, would still compile; check both
// halves of a line when editing.
void RoundAnimationNames::describe(Description<RoundAnimationNames>& type)
{
    using N = RoundAnimationNames;
    type.field("PICKME_ANIM_NAME_OVERRIDE", &N::PICKME_ANIM_NAME_OVERRIDE)
        .field("FADE_OUT_ANIM_NAME", &N::FADE_OUT_ANIM_NAME)
        .field("REVEAL_PICKED_CREDITS_ANIM_NAME", &N::REVEAL_PICKED_CREDITS_ANIM_NAME)
        .field("REVEAL_PICKED_SPECIAL1_ANIM_NAME", &N::REVEAL_PICKED_SPECIAL1_ANIM_NAME)
        .field("REVEAL_PICKED_SPECIAL2_ANIM_NAME", &N::REVEAL_PICKED_SPECIAL2_ANIM_NAME)
        .field("REVEAL_PICKED_SPECIAL3_ANIM_NAME", &N::REVEAL_PICKED_SPECIAL3_ANIM_NAME)
        .field("REVEAL_PICKED_END_ANIM_NAME", &N::REVEAL_PICKED_END_ANIM_NAME)
        .field("REVEAL_PICKED_MULTIPLIER_ANIM_NAME", &N::REVEAL_PICKED_MULTIPLIER_ANIM_NAME)
        .field("REVEAL_PICKED_MULTIPLIER_ADVANCE_ANIM_NAME", &N::REVEAL_PICKED_MULTIPLIER_ADVANCE_ANIM_NAME)
        .field("REVEAL_PICKED_MULTIPLIER_INCREASE_ANIM_NAME", &N::REVEAL_PICKED_MULTIPLIER_INCREASE_ANIM_NAME)
        .field("REVEAL_UNPICKED_CREDITS_ANIM_NAME", &N::REVEAL_UNPICKED_CREDITS_ANIM_NAME)
        .field("REVEAL_UNPICKED_SPECIAL1_ANIM_NAME", &N::REVEAL_UNPICKED_SPECIAL1_ANIM_NAME)
        .field("REVEAL_UNPICKED_SPECIAL2_ANIM_NAME", &N::REVEAL_UNPICKED_SPECIAL2_ANIM_NAME)
        .field("REVEAL_UNPICKED_SPECIAL3_ANIM_NAME", &N::REVEAL_UNPICKED_SPECIAL3_ANIM_NAME)
        .field("REVEAL_UNPICKED_END_ANIM_NAME", &N::REVEAL_UNPICKED_END_ANIM_NAME)
        .field("REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME", &N::REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME)
        .field("REVEAL_UNPICKED_MULTIPLIER_ADVANCE_ANIM_NAME", &N::REVEAL_UNPICKED_MULTIPLIER_ADVANCE_ANIM_NAME)
        .field("REVEAL_UNPICKED_MULTIPLIER_INCREASE_ANIM_NAME", &N::REVEAL_UNPICKED_MULTIPLIER_INCREASE_ANIM_NAME)
        .field("FADE_UNPICKED_CREDITS_ANIM_NAME", &N::FADE_UNPICKED_CREDITS_ANIM_NAME)
        .field("FADE_UNPICKED_SPECIAL1_ANIM_NAME", &N::FADE_UNPICKED_SPECIAL1_ANIM_NAME)
        .field("FADE_UNPICKED_END_ANIM_NAME", &N::FADE_UNPICKED_END_ANIM_NAME)
        .field("FADE_PICKED_CREDITS_ANIM_NAME", &N::FADE_PICKED_CREDITS_ANIM_NAME)
        .field("FADE_PICKED_SPECIAL1_ANIM_NAME", &N::FADE_PICKED_SPECIAL1_ANIM_NAME)
        .field("FADE_PICKED_END_ANIM_NAME", &N::FADE_PICKED_END_ANIM_NAME)
        .field("CHANGE_MULTIPLIER_TO_CREDITS_ANIM_NAME", &N::CHANGE_MULTIPLIER_TO_CREDITS_ANIM_NAME);
}

} // namespace casino
