#pragma once

#include "bonus/picking/configurable/PickingRoundGO.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class CorePickData;

/// A round in which each item of one group that is found lights an indicator; finding the last pays the round's
/// jackpot. The other items pay their credits.
class FindJackpotWithCreditsAndBadEnd : public PickingRoundGO {
public:
    static void describe(Description<FindJackpotWithCreditsAndBadEnd>& type);

    void initRound() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    void revealRemainingPick(const Shared<PickGameButtonData>& pick) override;

    int numToFind = 0;
    /// Empty for a round in which nothing is to be found.
    std::string findGroupId;
    std::string endGroupId;
    /// By the count of finds, from 1: the first entry is never used.
    List<Ref<Animator>> foundItemAnimators;
    List<std::string> foundItemAnimSequence;
    List<std::string> sparkleTrailOnAnims;
    Ref<Animator> foundAllAnimator;
    std::string foundAllSoundName;
    int foundAllSoundDelay = 0;
    std::string jackpotWinSoundName;
    int numFound = 0;
    int64_t jackpotAmount = 0;

private:
    /// The group that an entry belongs to, which only a pick'em outcome tells.
    std::string groupOf(const Shared<CorePickData>& data) const;
};

} // namespace casino
