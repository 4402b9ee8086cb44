#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class LabelWrapperComponent;

/// One rung of a jackpot ladder, with what it plays as it reveals.
class JackpotLabel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<JackpotLabel>& type);

    Ref<LabelWrapperComponent> label;
    AnimationListController::AnimationInformationList multiplierRevealAnimation;
    AnimationListController::AnimationInformationList creditWinRevealAnimation;
    AnimationListController::AnimationInformationList badEndRevealAnimation;
    /// Whether the ladder can still reach it.
    bool isAvailable = true;
    int64_t initialCredits = 0;
};

/// The rungs of a jackpot ladder, the lowest first.
struct JackpotLadderAnimationData {
    static void describe(Description<JackpotLadderAnimationData>& type);

    /// The first rung still available, or the number of rungs.
    int getCurrentRankIndex() const;
    Ref<JackpotLabel> getRankLabel(int rankIndex) const;
    Ref<JackpotLabel> getCurrentRankLabel() const { return getRankLabel(getCurrentRankIndex()); }
    void updateJackpotLabelCredits(int rankIndex, int64_t credits) const;
    int getNumRanks() const { return jackpotLaderRanks.count(); }

    List<Ref<JackpotLabel>> jackpotLaderRanks;
};

} // namespace casino
