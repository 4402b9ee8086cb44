/*
 * Reads one objective from JSON, builds its localized description and works out its progress as a
 * fraction.
 */
#include "features/campaigns/Objective.h"

#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "store/CreditsEconomy.h"

namespace casino {

void Objective::parse(const JSON& data)
{
    type = data.getString("definition");
    game = data.getString(GAMES);
    amountNeeded = data.getInt(COUNT);
    minWager = data.getInt(MWAGER);
    // Has to come last, since the text is built from the fields read above.
    buildLocString("robust_challenges_desc_V2_");
}

float Objective::progressPercent() const
{
    // Caps the result at 1 when progress passes the target. Below it, 5 of 20 gives 0.25, and a
    // target of 0 without progress gives 0 instead of a division by zero.
    if (isComplete())
        return 1;
    return amountNeeded > 0 ? static_cast<float>(currentAmount) / static_cast<float>(amountNeeded) : 0;
}

void Objective::buildLocString(const std::string& prefix)
{
    // The braces are part of the lookup key and are not filled in here. A "spin" type with a
    // target of 20 and a minimum wager ends in "spin_count_{0}_min_wager_{1}_plural".
    locString = prefix + type + "_count_{0}";
    if (minWager > 0)
        locString += "_min_wager_{1}";
    if (amountNeeded > 1)
        locString += "_plural";
    // Amounts of money go through the credits conversion; plain counts are shown as they are.
    const bool countsCredits = containsText(type, "bet") || containsText(type, CREDITS);
    const std::string amount = countsCredits ? CreditsEconomy::convertCredits(amountNeeded) : toText(amountNeeded);
    description = Localize::text(locString, amount, CreditsEconomy::convertCredits(minWager), game);
}

} // namespace casino
