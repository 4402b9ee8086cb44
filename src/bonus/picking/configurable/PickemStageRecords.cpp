/*
 * Registers the fields of the records for particular kinds of round: finding a number of items,
 * fighting, and climbing or raising a multiplier ladder, along with a set of cheat flags. Each
 * describe method is one chain of name and member pairs and depends on no other having run.
 * FightLocation is described apart from FightRoundDefinition, which registers its fightLocations
 * as a single field.
 */
#include "bonus/picking/configurable/PickemStageRecords.h"

#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/RoundPicks.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

// Three concerns share this record: what counts towards the goal (numToFind and the group ids),
// how the count is shown (the label, objects and animator, with startCount and shouldCountUp), and
// whether good and bad reveals block.
void FindDefinition::describe(Description<FindDefinition>& type)
{
    using D = FindDefinition;
    // D is a local alias that names a different type in each method below. A line moved from one
    // method to another fails to compile unless the new type has a member of the same name.
    type.field("numToFind", &D::numToFind)
        .field("findGroupId", &D::findGroupId)
        .field("endGroupId", &D::endGroupId)
        .field("countLabel", &D::countLabel)
        .field("startCount", &D::startCount)
        .field("shouldCountUp", &D::shouldCountUp)
        .field("countGos", &D::countGos)
        .field("countAnimator", &D::countAnimator)
        .field("shouldBadRevealBlock", &D::shouldBadRevealBlock)
        .field("shouldGoodRevealBlock", &D::shouldGoodRevealBlock)
        .field("individualAnimationName", &D::individualAnimationName);
}

// Good and bad outcomes each have a state name and a delay, while the pre-fight state has a name
// but no delay field here.
void FightLocation::describe(Description<FightLocation>& type)
{
    using D = FightLocation;
    type.field("FIGHT_LOCATION_GOOD_ANIM_NAME", &D::FIGHT_LOCATION_GOOD_ANIM_NAME)
        .field("FIGHT_LOCATION_BAD_ANIM_NAME", &D::FIGHT_LOCATION_BAD_ANIM_NAME)
        .field("FIGHT_LOCATION_PRE_FIGHT_ANIM_NAME", &D::FIGHT_LOCATION_PRE_FIGHT_ANIM_NAME)
        .field("fightLocationAnimator", &D::fightLocationAnimator)
        .field("GOOD_ANIM_DELAY", &D::GOOD_ANIM_DELAY)
        .field("BAD_ANIM_DELAY", &D::BAD_ANIM_DELAY);
}

// The timing fields belong to the round as a whole, while the delays of a single place are in
// FightLocation. The fighter's parent and its animator are registered separately, as are the
// offsets for the start and end positions.
void FightRoundDefinition::describe(Description<FightRoundDefinition>& type)
{
    using D = FightRoundDefinition;
    type.field("SPECIAL1_ANIM_WAIT_TIME", &D::SPECIAL1_ANIM_WAIT_TIME)
        .field("FIGHT_TWEEN_TIME", &D::FIGHT_TWEEN_TIME)
        .field("FIGHT_POST_TWEEN_WAIT_TIME", &D::FIGHT_POST_TWEEN_WAIT_TIME)
        .field("FIGHT_POST_FIGHT_WAIT_TIME1", &D::FIGHT_POST_FIGHT_WAIT_TIME1)
        .field("FIGHT_POST_FIGHT_WAIT_TIME2", &D::FIGHT_POST_FIGHT_WAIT_TIME2)
        .field("fighterAnimatorParent", &D::fighterAnimatorParent)
        .field("fighterAnimator", &D::fighterAnimator)
        .field("FIGHTER_GOOD_ANIM_NAME", &D::FIGHTER_GOOD_ANIM_NAME)
        .field("FIGHTER_BAD_ANIM_NAME", &D::FIGHTER_BAD_ANIM_NAME)
        .field("FIGHTER_START_POS_OFFSET", &D::FIGHTER_START_POS_OFFSET)
        .field("FIGHTER_END_POS_OFFSET", &D::FIGHTER_END_POS_OFFSET)
        .field("fightLocations", &D::fightLocations);
}

// The type shares its name with stage type 6 in PickemEnums.h. Advancing and increasing have their
// own win box, state names and delays, so a change to one path usually has a counterpart to check
// in the other.
void MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition::describe(
    Description<MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition>& type)
{
    using D = MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition;
    // Among the state names, increasing has an active and an inactive variant, and these are easy
    // to swap because only the middle of the name differs.
    type.field("multiplierCells", &D::multiplierCells)
        .field("PAYTABLE_POOL_NAME", &D::PAYTABLE_POOL_NAME)
        .field("ADVANCE_WIN_BOX_ANIMATION_NAME", &D::ADVANCE_WIN_BOX_ANIMATION_NAME)
        .field("INCREASE_WIN_BOX_ANIMATION_NAME", &D::INCREASE_WIN_BOX_ANIMATION_NAME)
        .field("MULTIPLIER_INCREASE_INACTIVE_ANIMATION_NAME", &D::MULTIPLIER_INCREASE_INACTIVE_ANIMATION_NAME)
        .field("MULTIPLIER_ADVANCE_ANIMATION_NAME", &D::MULTIPLIER_ADVANCE_ANIMATION_NAME)
        .field("MULTIPLIER_ACTIVATE_ANIMATION_NAME", &D::MULTIPLIER_ACTIVATE_ANIMATION_NAME)
        .field("MULTIPLIER_INCREASE_ACTIVE_ANIMATION_NAME", &D::MULTIPLIER_INCREASE_ACTIVE_ANIMATION_NAME)
        .field("MULTIPLIER_DEACTIVATE_ANIMATION_NAME", &D::MULTIPLIER_DEACTIVATE_ANIMATION_NAME)
        .field("WINBOX_CELEBRATION_ANIMATION_NAME", &D::WINBOX_CELEBRATION_ANIMATION_NAME)
        .field("CELL_BURST_ANIMATION_NAME", &D::CELL_BURST_ANIMATION_NAME)
        .field("CELL_BURST_ADVANCE_DELAY", &D::CELL_BURST_ADVANCE_DELAY)
        .field("MULTIPLIER_INCREASE_DELAY", &D::MULTIPLIER_INCREASE_DELAY)
        .field("MULTIPLIER_INCREASE_ANIMATION_DELAY", &D::MULTIPLIER_INCREASE_ANIMATION_DELAY)
        .field("MULTIPLIER_ADVANCE_ANIMATION_DELAY", &D::MULTIPLIER_ADVANCE_ANIMATION_DELAY)
        .field("ADVANCE_REVEAL_SPARKLE_TRAIL_DELAY", &D::ADVANCE_REVEAL_SPARKLE_TRAIL_DELAY)
        .field("MULTIPLIER_INCREASE_REVEAL_CELEBRATION_DELAY", &D::MULTIPLIER_INCREASE_REVEAL_CELEBRATION_DELAY)
        .field("MULTIPLIER_ADVANCE_REVEAL_CELEBRATION_DELAY", &D::MULTIPLIER_ADVANCE_REVEAL_CELEBRATION_DELAY)
        .field("winBox", &D::winBox)
        .field("advanceWinBox", &D::advanceWinBox)
        .field("increaseWinBox", &D::increaseWinBox)
        .field("usesDynamicCellBursts", &D::usesDynamicCellBursts)
        .field("bigDynamicCellBurst", &D::bigDynamicCellBurst)
        .field("dynamicCellBurst", &D::dynamicCellBurst)
        .field("verticalMultiplierIndex", &D::verticalMultiplierIndex)
        .field("horizontalMultiplierIndex", &D::horizontalMultiplierIndex);
}

// The flags are four separate fields, and registering them does not make them exclusive: nothing
// here stops more than one from being set.
void PickemCheat::describe(Description<PickemCheat>& type)
{
    using D = PickemCheat;
    type.field("shouldBadEnd", &D::shouldBadEnd)
        .field("shouldCredits", &D::shouldCredits)
        .field("shouldMultiplier", &D::shouldMultiplier)
        .field("shouldJackpotAdvance", &D::shouldJackpotAdvance);
}

} // namespace casino
