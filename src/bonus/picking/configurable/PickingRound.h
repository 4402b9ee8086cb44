#pragma once

#include "bonus/picking/configurable/PickemAnimationRecords.h"
#include "bonus/picking/configurable/PickemEnums.h"
#include "bonus/picking/configurable/PickemRevealRecords.h"
#include "bonus/picking/configurable/PickemSoundRecords.h"
#include "bonus/picking/configurable/PickemStageRecords.h"
#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class LabelWrapper;
class LabelWrapperComponent;

/// Objects switched on, then off, as a round starts.
struct RoundSceneObjects {
    static void describe(Description<RoundSceneObjects>& type);

    List<Ref<SceneObject>> objectsToDeactivateThisRound;
    List<Ref<SceneObject>> objectsToActivateThisRound;
};

/// Which set of the bonus wings a round shows.
struct WingInformation {
    static void describe(Description<WingInformation>& type);

    enum class WingChallengeStage { None = -1, First = 0, Secondary = 1, Third = 2, Fourth = 3 };

    WingChallengeStage challengeStage = WingChallengeStage::None;
};

/// A label that is given a localised text as its round starts.
struct LabelToLocalize {
    static void describe(Description<LabelToLocalize>& type);

    /// The wrapper component's when there is one; the first found is kept.
    const Shared<LabelWrapper>& labelWrapper();

    Ref<Label> label;
    Ref<LabelWrapperComponent> labelWrapperComponent;
    std::string localizationKey;
    bool toUpper = false;
    Shared<LabelWrapper> _labelWrapper;
};

struct LabelsToLocalize2 {
    static void describe(Description<LabelsToLocalize2>& type);

    List<LabelToLocalize> labelDefs;
};

struct RemainingPicksRevealBehavior {
    static void describe(Description<RemainingPicksRevealBehavior>& type);

    bool skipRevealOnGoodOutcome = false;
    bool skipRevealOnBadOutcome = false;
    bool deactivateRemainingPicksBeforeRevealOnGoodOutcome = false;
};

/// How a round's items float while they wait to be picked.
struct PickItemStartBehavior {
    static void describe(Description<PickItemStartBehavior>& type);

    bool shouldFloatItems = false;
    float floatDistanceYLowerBound = 0;
    float floatDistanceYUpperBound = 0;
    float floatPunchTimeLowerBound = 0;
    float floatPunchTimeUpperBound = 0;
    Ease easeTypeFirstFourth = Ease::Linear;
    Ease easeTypeMiddleHalf = Ease::Linear;
    Ease easetypeLastFourth = Ease::Linear;
};

struct PickNumPicksDefinition {
    static void describe(Description<PickNumPicksDefinition>& type);

    List<int> possibleNumPicks;
};

/// Makes a round's pick items out of objects that share a layout, by the paths of their parts.
struct PickButtonTemplateDefinition {
    static void describe(Description<PickButtonTemplateDefinition>& type);

    /// "." is the item itself.
    std::string PATH_TO_BUTTON;
    std::string PATH_TO_ANIMATOR;
    std::string PATH_TO_REVEALNUMBERLABEL;
    std::string PATH_TO_REVEALNUMBERLABELWRAPPER;
    std::string PATH_TO_REVEALNUMBEROUTLINE;
    std::string PATH_TO_GRAYREVEALNUMBER;
    std::string PATH_TO_GRAYREVEALNUMBEROUTLINE;
    std::string PATH_TO_MULTIPLIERLABEL;
    std::string PATH_TO_MULTIPLIEROUTLINELABEL;
    std::string PATH_TO_EXTRA_LABEL;
    std::string PATH_TO_EXTRA_OUTLINE_LABEL;
    std::string PATH_TO_IMAGE_REVEAL;
    List<std::string> PATHS_TO_MULTIPLE_IMAGE_REVEALS;
    std::string PATH_TO_MATERIAL;
    int round = 0;
    Vec3 boxColliderSize;
    Vec3 boxColliderCenter;
    List<Ref<SceneObject>> objectsToApplyTemplateTo;
};

/// All that one round of a configurable pick'em game is: its outcome, its stage type, its screen and items, and
/// the sounds, animations and effects of its picks.
struct PickingRound {
    static void describe(Description<PickingRound>& type);

    BonusOutcomeTypeEnum BONUS_OUTCOME_TYPE = BonusOutcomeTypeEnum::Undefined;
    /// Read when the pick that leads here names no outcome.
    std::string BONUS_OUTCOME_NAME;
    PickemStageType PICKEM_STAGE_TYPE = PickemStageType::CreditsWithJackpotAdvanceAndBadEnd;
    NextStageRule nextStageRule = NextStageRule::NextStage;
    Ref<SceneObject> stageObject;
    Ref<Label> multiplierLabel;
    Ref<Label> currentWinAmountText;
    Ref<LabelWrapperComponent> currentWinAmountTextWrapper;
    Ref<Label> jackpotLabel;
    Ref<LabelWrapperComponent> jackpotLabelWrapper;
    Ref<Label> messagingLabel;
    bool hasWings = false;
    RoundSceneObjects objectsToActivateOrDeactivateByRound;
    List<AnimationDefinition> animationDefinitions;
    List<SoundDefinition> soundDefinitions;
    /// In button order.
    List<Ref<SceneObject>> pickemGos;
    RoundAnimationNames animationNames;
    int numPickMeAnims = 1;
    Ref<SceneObject> jackpotWinEffect;
    SparkleTrailDefinition sparkleTrailDefinition;
    RevealDefinition revealDefinition;
    PickSoundOverrides soundOverrides;
    SoundDelaysDefinition soundDelays;
    RevealDelaysDefintion revealDelays;
    FindDefinition findDefinition;
    PickNumPicksDefinition PickNumPicksDefinition;
};

ENUM_NAMES(WingInformation::WingChallengeStage, None, First, Secondary, Third, Fourth);

} // namespace casino
