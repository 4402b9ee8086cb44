/*
 * Fills a jackpot ladder at round init from the credits on the cards of one pay-table group. The
 * amounts are sorted so that rank 0 gets the smallest, then scaled by the wager multipliers for
 * display.
 */
#include "bonus/modular/modules/dressing/JackpotLadderGameModule.h"

#include "app/GameState.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/json/JSON.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(JackpotLadderGameModule, ChallengeGameModule);

void JackpotLadderGameModule::describe(Description<JackpotLadderGameModule>& type)
{
    type.field("jackpotRanks", &JackpotLadderGameModule::jackpotRanks)
        .field("winningGroupNameOverride", &JackpotLadderGameModule::winningGroupNameOverride);
}

void JackpotLadderGameModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    ChallengeGameModule::executeOnRoundInit(round);
    List<int64_t> amounts = ladderAmounts();
    std::ranges::sort(amounts);
    // Stops at the shorter of the two lists: spare ranks keep their labels, and spare amounts, the
    // largest ones, are not shown.
    for (int i = 0; i < amounts.count() && i < jackpotRanks.getNumRanks(); ++i) {
        // With amounts 500, 100 and 250 and multipliers 2 and 3, rank 0 shows 100 * 2 * 3 = 600,
        // while its initialCredits stays at the unscaled 100.
        jackpotRanks.updateJackpotLabelCredits(
            i, amounts[i] * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers());
        if (const Ref<JackpotLabel> rank = jackpotRanks.getRankLabel(i))
            rank->initialCredits = amounts[i];
    }
}

List<int64_t> JackpotLadderGameModule::ladderAmounts() const
{
    for (const Shared<JSON>& group : roundVariantParent->outcome->paytableGroups()) {
        const List<Shared<JSON>> cards = group->getJsonArray("cards");
        // Without an override, only a group's first card is tested. The first group that fits ends
        // the search, and any card in it without credits counts as 0.
        const bool isTheGroup = winningGroupNameOverride.empty()
            ? !cards.empty() && cards[0]->hasKey("credits")
            : group->getString("group_code", "") == winningGroupNameOverride;
        if (!isTheGroup)
            continue;
        List<int64_t> amounts;
        for (const Shared<JSON>& card : cards)
            amounts.push_back(card->getLong("credits", 0));
        return amounts;
    }
    return {};
}

} // namespace casino
