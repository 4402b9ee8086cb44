/*
 * Creates two kinds of parameterless, immediate-priority request; neither method calls
 * processPendingActions itself, so sending is left to the normal handling of pending actions.
 */
#include "server/actions/BuyCreditsProgressiveAction.h"

namespace casino {

namespace {

constexpr const char* GET_INFO = "get_buy_credits_progressive_jackpot_info";
constexpr const char* RESET = "reset_buy_credits_progressive_jackpots";

} // namespace

void BuyCreditsProgressiveAction::getInfo()
{
    makeShared<BuyCreditsProgressiveAction>(ActionPriority::IMMEDIATE, GET_INFO);
}

void BuyCreditsProgressiveAction::reset()
{
    makeShared<BuyCreditsProgressiveAction>(ActionPriority::IMMEDIATE, RESET);
}

void BuyCreditsProgressiveAction::appendSpecificJSON(std::string& builder) const
{
    // Both types are listed with no properties, which keeps them known to the lookup.
    static const PropertyTable propertiesLookup = {{GET_INFO, {}}, {RESET, {}}};
    appendListedProperties(builder, propertiesLookup, {});
}

} // namespace casino
