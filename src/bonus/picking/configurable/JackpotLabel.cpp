/*
 * Registers the fields of a ladder and its rungs by name, and answers which rung is current. That
 * answer is worked out from the rungs' isAvailable flags on each call, so nothing has to be kept
 * in step when a flag changes.
 */
#include "bonus/picking/configurable/JackpotLabel.h"

#include "bonus/BonusGamePresenter.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(JackpotLabel, RuxoCoroutineBehaviour);

void JackpotLabel::describe(Description<JackpotLabel>& type)
{
    type.field("label", &JackpotLabel::label)
        .field("multiplierRevealAnimation", &JackpotLabel::multiplierRevealAnimation)
        .field("creditWinRevealAnimation", &JackpotLabel::creditWinRevealAnimation)
        .field("badEndRevealAnimation", &JackpotLabel::badEndRevealAnimation)
        .field("isAvailable", &JackpotLabel::isAvailable)
        .field("initialCredits", &JackpotLabel::initialCredits);
}

void JackpotLadderAnimationData::describe(Description<JackpotLadderAnimationData>& type)
{
    type.field("jackpotLaderRanks", &JackpotLadderAnimationData::jackpotLaderRanks);
}

// With flags false, false, true the scan returns 2. With none set, or no rungs, it returns the
// count, an index getRankLabel answers with null.
int JackpotLadderAnimationData::getCurrentRankIndex() const
{
    for (int rank = 0; rank < jackpotLaderRanks.count(); ++rank) {
        if (jackpotLaderRanks[rank]->isAvailable)
            return rank;
    }
    return jackpotLaderRanks.count();
}

Ref<JackpotLabel> JackpotLadderAnimationData::getRankLabel(int rankIndex) const
{
    return rankIndex >= 0 && jackpotLaderRanks.hasIndex(rankIndex) ? jackpotLaderRanks[rankIndex] : nullptr;
}

// Credits go through paidFor and then convertCredits before display. A rung that is out of range,
// null or without a label is skipped silently.
void JackpotLadderAnimationData::updateJackpotLabelCredits(int rankIndex, int64_t credits) const
{
    const Ref<JackpotLabel> rank = getRankLabel(rankIndex);
    if (rank && rank->label)
        rank->label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
}

} // namespace casino
