#include "store/sales/SubscriptionClaimAction.h"

#include "core/json/JSON.h"
#include "server/Server.h"
#include "store/sales/SubscriptionManager.h"

namespace casino {

REGISTER_RESET(SubscriptionClaimAction);

namespace {

/// The server answers every request with one status event, in the order of the requests. The link keeps a single
/// handler for an event type, so the requests that wait share one handler and take their replies in turn.
List<EventDelegate>& waiting()
{
    static List<EventDelegate> callbacks;
    return callbacks;
}

void answerNext(Shared<JSON> data)
{
    List<EventDelegate>& callbacks = waiting();
    if (callbacks.empty()) {
        SubscriptionManager::onGetSubscriptionStatus(data);
        return;
    }
    const EventDelegate callback = callbacks[0];
    callbacks.removeAt(0);
    callback(data);
}

void awaitStatus(EventDelegate callback)
{
    waiting().push_back(callback ? callback.held() : EventDelegate(&SubscriptionManager::onGetSubscriptionStatus));
    Server::registerEventDelegate(SubscriptionClaimAction::SUBSCRIPTION_STATUS, &answerNext, true);
}

} // namespace

void SubscriptionClaimAction::claimBenefit(
    const std::string& typeToUse, EventDelegate callback, EventDelegate outcomeDelegate)
{
    if (outcomeDelegate)
        Server::registerEventDelegate("slots_outcome", outcomeDelegate);
    makeShared<SubscriptionClaimAction>(ActionPriority::HIGH, SUBSCRIPTION_BENEFIT_CLAIM)->benefitType = typeToUse;
    awaitStatus(callback);
    processPendingActions(true);
}

void SubscriptionClaimAction::getStatus(EventDelegate callback)
{
    makeShared<SubscriptionClaimAction>(ActionPriority::HIGH, SUBSCRIPTION_STATUS);
    awaitStatus(callback);
    processPendingActions(true);
}

void SubscriptionClaimAction::resetStaticClassData()
{
    properties.clear();
    waiting().clear();
}

const ServerAction::PropertyTable& SubscriptionClaimAction::propertiesLookup()
{
    if (properties.empty())
        properties = {{SUBSCRIPTION_BENEFIT_CLAIM, {BENEFIT_TYPE}}, {SUBSCRIPTION_STATUS, {}}};
    return properties;
}

void SubscriptionClaimAction::appendSpecificJSON(std::string& builder) const
{
    appendListedProperties(
        builder, propertiesLookup(), {{BENEFIT_TYPE, benefitType.empty() ? JsonValue() : JsonValue(benefitType)}});
}

} // namespace casino
