#pragma once

#include "bonus/picking/configurable/MultiplierCell.h"
#include "core/Prelude.h"

#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"
#include <map>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class BasePick;
class LabelWrapperComponent;

class RoundPicks;

/// The find stages: a number of items of one group must be found.
struct FindDefinition {
    static void describe(Description<FindDefinition>& type);

    int numToFind = 0;
    std::string findGroupId;
    std::string endGroupId;
    Ref<LabelWrapperComponent> countLabel;
    int startCount = 0;
    bool shouldCountUp = false;
    /// One for each item found.
    List<Ref<SceneObject>> countGos;
    Ref<Animator> countAnimator;
    bool shouldBadRevealBlock = true;
    bool shouldGoodRevealBlock = true;
    std::string individualAnimationName = "populate";
};

struct FightLocation {
    static void describe(Description<FightLocation>& type);

    std::string FIGHT_LOCATION_GOOD_ANIM_NAME;
    std::string FIGHT_LOCATION_BAD_ANIM_NAME;
    std::string FIGHT_LOCATION_PRE_FIGHT_ANIM_NAME;
    Ref<Animator> fightLocationAnimator;
    float GOOD_ANIM_DELAY = 0;
    float BAD_ANIM_DELAY = 0;
};

/// A fighter that flies from the picked item to the fight locations.
struct FightRoundDefinition {
    static void describe(Description<FightRoundDefinition>& type);

    float SPECIAL1_ANIM_WAIT_TIME = 0;
    float FIGHT_TWEEN_TIME = 0;
    float FIGHT_POST_TWEEN_WAIT_TIME = 0;
    float FIGHT_POST_FIGHT_WAIT_TIME1 = 0;
    float FIGHT_POST_FIGHT_WAIT_TIME2 = 0;
    Ref<SceneObject> fighterAnimatorParent;
    Ref<Animator> fighterAnimator;
    std::string FIGHTER_GOOD_ANIM_NAME;
    std::string FIGHTER_BAD_ANIM_NAME;
    Vec3 FIGHTER_START_POS_OFFSET;
    Vec3 FIGHTER_END_POS_OFFSET;
    List<FightLocation> fightLocations;
};

/// A ladder of multiplier cells. The fields after `bigDynamicCellBurst` and `dynamicCellBurst` change as it is played.
struct MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition {
    static void describe(Description<MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition>& type);

    /// The lowest rung first.
    List<MultiplierCell> multiplierCells;
    std::string PAYTABLE_POOL_NAME;
    std::string ADVANCE_WIN_BOX_ANIMATION_NAME;
    std::string INCREASE_WIN_BOX_ANIMATION_NAME;
    std::string MULTIPLIER_INCREASE_INACTIVE_ANIMATION_NAME;
    std::string MULTIPLIER_ADVANCE_ANIMATION_NAME;
    std::string MULTIPLIER_ACTIVATE_ANIMATION_NAME;
    std::string MULTIPLIER_INCREASE_ACTIVE_ANIMATION_NAME;
    std::string MULTIPLIER_DEACTIVATE_ANIMATION_NAME;
    std::string WINBOX_CELEBRATION_ANIMATION_NAME;
    std::string CELL_BURST_ANIMATION_NAME;
    float CELL_BURST_ADVANCE_DELAY = 0;
    float MULTIPLIER_INCREASE_DELAY = 0;
    float MULTIPLIER_INCREASE_ANIMATION_DELAY = 0;
    float MULTIPLIER_ADVANCE_ANIMATION_DELAY = 0;
    float ADVANCE_REVEAL_SPARKLE_TRAIL_DELAY = 0;
    float MULTIPLIER_INCREASE_REVEAL_CELEBRATION_DELAY = 0;
    float MULTIPLIER_ADVANCE_REVEAL_CELEBRATION_DELAY = 0;
    Ref<SceneObject> winBox;
    Ref<SceneObject> advanceWinBox;
    Ref<SceneObject> increaseWinBox;
    bool usesDynamicCellBursts = false;
    Ref<SceneObject> bigDynamicCellBurst;
    Ref<SceneObject> dynamicCellBurst;

    int verticalMultiplierIndex = 0;
    int horizontalMultiplierIndex = 1;
    Shared<RoundPicks> currentRoundPick;
    Shared<BasePick> currentPick;
    /// Column to the ascending values of its cells.
    std::map<int, List<int>> paytableMultipliers;
};

/// Kept for the tools that force a kind of pick; the game reads none of it.
struct PickemCheat {
    static void describe(Description<PickemCheat>& type);

    bool shouldBadEnd = false;
    bool shouldCredits = false;
    bool shouldMultiplier = false;
    bool shouldJackpotAdvance = false;
};

} // namespace casino
