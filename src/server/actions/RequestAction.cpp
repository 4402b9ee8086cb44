/*
 * Queues immediate-priority answers to inbox events, all through one helper that sets the event
 * id, and leaves them pending without asking for processing itself.
 */
#include "server/actions/RequestAction.h"

namespace casino {

namespace {
constexpr const char* ACCEPT_REQUEST = "accept_request";
constexpr const char* ACCEPT_CREDITS = "accept_credits";
constexpr const char* DECLINE_EVENT = "decline_event";
} // namespace

Shared<RequestAction> RequestAction::queue(const std::string& type, const std::string& eventId)
{
    auto action = makeShared<RequestAction>(ActionPriority::IMMEDIATE, type);
    action->eventId = eventId;
    return action;
}

void RequestAction::acceptRequest(const std::string& eventId)
{
    queue(ACCEPT_REQUEST, eventId);
}

void RequestAction::acceptCredits(const std::string& eventId)
{
    queue(ACCEPT_CREDITS, eventId);
}

void RequestAction::acceptCharm(const std::string& eventId)
{
    // Uses the same type as acceptCredits; only activate_charm differs, 1 here against the default
    // 0 there.
    queue(ACCEPT_CREDITS, eventId)->activateCharm = 1;
}

void RequestAction::declineEvent(const std::string& eventId)
{
    // An empty id is logged and dropped before any action is created; the accept methods make no
    // such check.
    if (eventId.empty()) {
        logWarning("Declining empty event, action ignored.");
        return;
    }
    queue(DECLINE_EVENT, eventId);
}

void RequestAction::appendSpecificJSON(std::string& builder) const
{
    // "accept_credits" lists the charm flag because both kinds of acceptance share that entry.
    static const PropertyTable propertiesLookup = {
        {ACCEPT_REQUEST, {"event"}},
        {ACCEPT_CREDITS, {"event", "activate_charm"}},
        {DECLINE_EVENT, {"event"}},
    };
    appendListedProperties(builder, propertiesLookup, {{"event", eventId}, {"activate_charm", activateCharm}});
}

} // namespace casino
