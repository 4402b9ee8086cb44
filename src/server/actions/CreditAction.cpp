/*
 * Builds high-priority requests that acknowledge granted credits, claim bonuses or set the bonus
 * timer. Each static method creates an action through queue() and fills in the fields its type
 * needs; appendSpecificJSON then pairs the type with its property names. Claiming the timer bonus
 * and setting its day also ask for processing at once, whereas the accept and invite methods leave
 * their action pending.
 */
#include "server/actions/CreditAction.h"

#include "server/ActionPriority.h"
#include "server/ServerEventTargets.h"

namespace casino {

namespace {

constexpr const char* ACCEPT_CREDITS = "accept_credits";
constexpr const char* ACCEPT_REFUNDED_CREDITS = "accept_refunded_credits";
constexpr const char* ACCEPT_PURCHASED_ITEM = "accept_purchased_item";
constexpr const char* COLLECT_BONUS = "collect_bonus";
constexpr const char* SET_TIMER = "set_timer";
constexpr const char* TIMER_CLAIM = "timer_claim3";
constexpr const char* CLAIM_INVITE_INCENTIVE = "claim_invite_incentive";
constexpr const char* SET_TIMER_CLAIM_DAY = "set_timer_claim_day";

/// The daily bonus's timer, as the server names it.
constexpr const char* TIMER_NAME = "jxt_bonus";

Shared<CreditAction> queue(const char* type)
{
    return makeShared<CreditAction>(ActionPriority::HIGH, type);
}

// Turns an empty string into a default JsonValue, so an event id that was not set is told apart
// from real text.
JsonValue unlessEmpty(const std::string& text)
{
    return text.empty() ? JsonValue() : JsonValue(text);
}

// Here -1 is the shared marker behind NO_PAYOUT_NUMBER and NO_DAY. Zero is a real value: 0 gives
// JsonValue(0), while -1 gives a default JsonValue.
JsonValue unlessUnset(int number)
{
    return number == -1 ? JsonValue() : JsonValue(number);
}

} // namespace

void CreditAction::acceptChallengeCredits(const std::string& eventId)
{
    queue(ACCEPT_CREDITS)->eventId = eventId;
}

void CreditAction::acceptRefundedCredits(const std::string& eventId)
{
    queue(ACCEPT_REFUNDED_CREDITS)->eventId = eventId;
}

void CreditAction::acceptPurchasedItem(const std::string& eventId)
{
    queue(ACCEPT_PURCHASED_ITEM)->eventId = eventId;
}

void CreditAction::claimTimerCredits(int payoutNumber, const std::string& bonusStr, bool autoCollect)
{
    const auto action = queue(COLLECT_BONUS);
    // Replaces the field's default of "bonus", even when the caller passes an empty string.
    action->bonusStr = bonusStr;
    action->isAutoCollect = autoCollect;
    if (payoutNumber != NO_PAYOUT_NUMBER)
        action->payoutNumber = payoutNumber;
    // The claim is marked before processing is requested, so the mark is already in place when the
    // action is handled.
    ServerEventTargets::markTimerActionCalled();
    processPendingActions(true);
}

void CreditAction::claimInviteIncentive(const std::string& eventId)
{
    queue(CLAIM_INVITE_INCENTIVE)->eventId = eventId;
}

void CreditAction::setTimerClaimDay(int day)
{
    queue(SET_TIMER)->dayToClaim = day;
    processPendingActions(true);
}

void CreditAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {
        {ACCEPT_CREDITS, {"event"}},
        {ACCEPT_REFUNDED_CREDITS, {"event"}},
        {ACCEPT_PURCHASED_ITEM, {"event"}},
        {COLLECT_BONUS, {"bonus", "payout_number", "auto_collect"}},
        {SET_TIMER, {"timer", "day", "time"}},
        {TIMER_CLAIM, {"timer", "payout_number"}},
        {CLAIM_INVITE_INCENTIVE, {"event"}},
        {SET_TIMER_CLAIM_DAY, {"timer", "day"}},
    };
    // One list of values serves all types; the table above names those that belong to each.
    appendListedProperties(builder, propertiesLookup,
        {
            {"event", unlessEmpty(eventId)},
            {"payout_number", unlessUnset(payoutNumber)},
            {"timer", TIMER_NAME},
            {"bonus", bonusStr},
            {"day", unlessUnset(dayToClaim)},
            {"time", TIME_UNTIL_NEXT_COLLECT},
            {"auto_collect", isAutoCollect},
            {"force", 1},
        });
}

} // namespace casino
