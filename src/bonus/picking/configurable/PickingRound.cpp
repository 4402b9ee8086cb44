/*
 * Describes the settings records of a pick'em round by pairing a text name with a pointer to each
 * member that can be set from outside. A record held inside another, such as RoundSceneObjects
 * inside PickingRound, has a describe of its own, so the outer one names only the member that
 * holds it. The text names are separate from the members: renaming a member leaves its text name
 * as it was, and a new member stays undescribed until a line is added for it. The one method that
 * does other work is labelWrapper, which finds or makes a label's wrapper on first use and then
 * keeps it.
 */
#include "bonus/picking/configurable/PickingRound.h"

#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

void RoundSceneObjects::describe(Description<RoundSceneObjects>& type)
{
    using D = RoundSceneObjects;
    type.field("objectsToDeactivateThisRound", &D::objectsToDeactivateThisRound)
        .field("objectsToActivateThisRound", &D::objectsToActivateThisRound);
}

void WingInformation::describe(Description<WingInformation>& type)
{
    using D = WingInformation;
    // The stage defaults to None, which is -1, so a record that sets no stage can't be mistaken
    // for First, which is 0.
    type.field("challengeStage", &D::challengeStage);
}

void LabelToLocalize::describe(Description<LabelToLocalize>& type)
{
    using D = LabelToLocalize;
    // The member _labelWrapper is left out on purpose of this list: it is a cache filled by
    // labelWrapper(), not a setting.
    type.field("label", &D::label)
        .field("labelWrapperComponent", &D::labelWrapperComponent)
        .field("localizationKey", &D::localizationKey)
        .field("toUpper", &D::toUpper);
}

const Shared<LabelWrapper>& LabelToLocalize::labelWrapper()
{
    // The component wins over the plain label when both are set. Once a wrapper is kept, later
    // changes to label or labelWrapperComponent have no effect on it. If the component hands back
    // null, nothing is kept and the next call asks again.
    if (!_labelWrapper)
        _labelWrapper = labelWrapperComponent ? labelWrapperComponent->labelWrapper() : makeShared<LabelWrapper>(label);
    // The reference is to the record's own member, so it must not outlive the record.
    return _labelWrapper;
}

void LabelsToLocalize2::describe(Description<LabelsToLocalize2>& type)
{
    using D = LabelsToLocalize2;
    // Each entry keeps its own cached wrapper, so labels in one list don't affect each other.
    type.field("labelDefs", &D::labelDefs);
}

void RemainingPicksRevealBehavior::describe(Description<RemainingPicksRevealBehavior>& type)
{
    using D = RemainingPicksRevealBehavior;
    // The three flags are independent and all start false. Deactivating before the reveal exists
    // for the good outcome only; there is no such flag for the bad one.
    type.field("skipRevealOnGoodOutcome", &D::skipRevealOnGoodOutcome)
        .field("skipRevealOnBadOutcome", &D::skipRevealOnBadOutcome)
        .field(
            "deactivateRemainingPicksBeforeRevealOnGoodOutcome", &D::deactivateRemainingPicksBeforeRevealOnGoodOutcome);
}

void PickItemStartBehavior::describe(Description<PickItemStartBehavior>& type)
{
    using D = PickItemStartBehavior;
    // Distance and time are each given as a lower and an upper bound, and the bounds are stored as
    // they come, without being put in order. The last name is spelled "easetypeLastFourth", with a
    // small t unlike the two before it, and a lookup by name has to match that.
    type.field("shouldFloatItems", &D::shouldFloatItems)
        .field("floatDistanceYLowerBound", &D::floatDistanceYLowerBound)
        .field("floatDistanceYUpperBound", &D::floatDistanceYUpperBound)
        .field("floatPunchTimeLowerBound", &D::floatPunchTimeLowerBound)
        .field("floatPunchTimeUpperBound", &D::floatPunchTimeUpperBound)
        .field("easeTypeFirstFourth", &D::easeTypeFirstFourth)
        .field("easeTypeMiddleHalf", &D::easeTypeMiddleHalf)
        .field("easetypeLastFourth", &D::easetypeLastFourth);
}

void PickNumPicksDefinition::describe(Description<PickNumPicksDefinition>& type)
{
    using D = PickNumPicksDefinition;
    type.field("possibleNumPicks", &D::possibleNumPicks);
}

void PickButtonTemplateDefinition::describe(Description<PickButtonTemplateDefinition>& type)
{
    using D = PickButtonTemplateDefinition;
    // The paths are plain strings and aren't checked against any object here.
    // PATHS_TO_MULTIPLE_IMAGE_REVEALS is the only one that holds a list. The round defaults to 0,
    // so a template that leaves it out can't be told from one written for round 0.
    type.field("PATH_TO_BUTTON", &D::PATH_TO_BUTTON)
        .field("PATH_TO_ANIMATOR", &D::PATH_TO_ANIMATOR)
        .field("PATH_TO_REVEALNUMBERLABEL", &D::PATH_TO_REVEALNUMBERLABEL)
        .field("PATH_TO_REVEALNUMBERLABELWRAPPER", &D::PATH_TO_REVEALNUMBERLABELWRAPPER)
        .field("PATH_TO_REVEALNUMBEROUTLINE", &D::PATH_TO_REVEALNUMBEROUTLINE)
        .field("PATH_TO_GRAYREVEALNUMBER", &D::PATH_TO_GRAYREVEALNUMBER)
        .field("PATH_TO_GRAYREVEALNUMBEROUTLINE", &D::PATH_TO_GRAYREVEALNUMBEROUTLINE)
        .field("PATH_TO_MULTIPLIERLABEL", &D::PATH_TO_MULTIPLIERLABEL)
        .field("PATH_TO_MULTIPLIEROUTLINELABEL", &D::PATH_TO_MULTIPLIEROUTLINELABEL)
        .field("PATH_TO_EXTRA_LABEL", &D::PATH_TO_EXTRA_LABEL)
        .field("PATH_TO_EXTRA_OUTLINE_LABEL", &D::PATH_TO_EXTRA_OUTLINE_LABEL)
        .field("PATH_TO_IMAGE_REVEAL", &D::PATH_TO_IMAGE_REVEAL)
        .field("PATHS_TO_MULTIPLE_IMAGE_REVEALS", &D::PATHS_TO_MULTIPLE_IMAGE_REVEALS)
        .field("PATH_TO_MATERIAL", &D::PATH_TO_MATERIAL)
        .field("round", &D::round)
        .field("boxColliderSize", &D::boxColliderSize)
        .field("boxColliderCenter", &D::boxColliderCenter)
        .field("objectsToApplyTemplateTo", &D::objectsToApplyTemplateTo);
}

void PickingRound::describe(Description<PickingRound>& type)
{
    using D = PickingRound;
    // Inside this struct PickNumPicksDefinition names the member, which has the same name as its
    // type, so the last line takes the address of the field.
    type.field("BONUS_OUTCOME_TYPE", &D::BONUS_OUTCOME_TYPE)
        .field("BONUS_OUTCOME_NAME", &D::BONUS_OUTCOME_NAME)
        .field("PICKEM_STAGE_TYPE", &D::PICKEM_STAGE_TYPE)
        .field("nextStageRule", &D::nextStageRule)
        .field("stageObject", &D::stageObject)
        .field("multiplierLabel", &D::multiplierLabel)
        .field("currentWinAmountText", &D::currentWinAmountText)
        .field("currentWinAmountTextWrapper", &D::currentWinAmountTextWrapper)
        .field("jackpotLabel", &D::jackpotLabel)
        .field("jackpotLabelWrapper", &D::jackpotLabelWrapper)
        .field("messagingLabel", &D::messagingLabel)
        .field("hasWings", &D::hasWings)
        .field("objectsToActivateOrDeactivateByRound", &D::objectsToActivateOrDeactivateByRound)
        .field("animationDefinitions", &D::animationDefinitions)
        .field("soundDefinitions", &D::soundDefinitions)
        .field("pickemGos", &D::pickemGos)
        .field("animationNames", &D::animationNames)
        .field("numPickMeAnims", &D::numPickMeAnims)
        .field("jackpotWinEffect", &D::jackpotWinEffect)
        .field("sparkleTrailDefinition", &D::sparkleTrailDefinition)
        .field("revealDefinition", &D::revealDefinition)
        .field("soundOverrides", &D::soundOverrides)
        .field("soundDelays", &D::soundDelays)
        .field("revealDelays", &D::revealDelays)
        .field("findDefinition", &D::findDefinition)
        .field("PickNumPicksDefinition", &D::PickNumPicksDefinition);
}

} // namespace casino
