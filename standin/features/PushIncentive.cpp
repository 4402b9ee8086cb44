// The reward for turning on push notifications, which the server pays once to a player in its experiment.

#include "platform/base/Strings.h"
#include "standin/core/Registry.h"

#include <algorithm>

namespace standin {

namespace {

constexpr const char* EXPERIMENT = "pn_incentive";

/// The offer stands while the experiment is on and the eligibility that the server answers with says so.
bool isOffered(const Player& player)
{
    const Content& content = player.world.content;
    if (!content.isInExperiment(EXPERIMENT))
        return false;
    for (const DataNode& event : content.table("replies")["pn_incentive_eligible"].items()) {
        if (event["type"].asString() == EXPERIMENT)
            return event["eligible"].asBool();
    }
    return false;
}

int64_t amountOf(const Player& player)
{
    const DataNode& amount = player.world.content.table("login")["irka"][EXPERIMENT]["pn_incentive_amount"];
    // The experiment's variables come as text, as the client reads them.
    return std::max<int64_t>(amount.isString() ? tryParseLong(amount.asString()).value_or(0) : amount.asLong(), 0);
}

/// Pays what the client shows as it sends this, once for each account.
void grant(Player& player, const DataNode&)
{
    DataNode& state = player.state("pn_incentive");
    int64_t credits = 0;
    if (isOffered(player) && !state.get("granted").asBool()) {
        credits = amountOf(player);
        player.addCredits(credits);
        state["granted"] = true;
    }
    player.raise("on_incentive_grant", DataNode::object({{"credits", credits}}));
}

/// Eligible while the offer stands and this account has not been paid it, so that a second device offers nothing.
void answerEligibility(Player& player, const DataNode&)
{
    const bool isEligible = isOffered(player) && !player.state("pn_incentive").get("granted").asBool();
    player.raise(EXPERIMENT, DataNode::object({{"eligible", isEligible}}));
}

} // namespace

STANDIN_FEATURE(PushIncentive)
{
    registry.action("pn_incentive_update_coin", grant);
    registry.action("pn_incentive_eligible", answerEligibility);
}

} // namespace standin
