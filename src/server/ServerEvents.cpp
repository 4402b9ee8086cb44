/*
 * Keeps the callbacks registered for server event types and hands each reply's events to them. An
 * event goes to the first table that has a callback for its type: one-shot, then persistent, then
 * with parameter. Only an event that none of them takes is collected for a group callback, and the
 * groups are called after all single events of the reply. The tables are shared by the whole
 * program and emptied at shutdown.
 */
#include "server/Server.h"

#include "core/json/JSON.h"
#include "server/ServerAction.h"

namespace casino {

namespace {

struct EventCallbackData {
    EventDelegateWithParam callback;
    Value callbackParameter;
    bool isPersistent = false;
};

using CallbackTable = OrderedMap<std::string, EventDelegate>;

// Registrations outlast a game reset.
CallbackTable eventCallbacksOneShot;
CallbackTable eventCallbacksPersistent;
OrderedMap<std::string, EventCallbackData> eventCallbacksWithParam;
OrderedMap<std::string, EventGroupDelegate> eventGroupCallbacks;

/// The events of one reply that wait for one group callback.
struct CollectedGroup {
    EventGroupDelegate callback;
    EventGroup events;
};

/// A callback that fails must not cost the player the reply's other events.
template <typename Callback, typename... Arguments>
void call(const Callback& callback, const Arguments&... arguments)
{
    guarded("server event", [&] { callback(arguments...); });
}

// Runs before the event's callbacks, so fast polling that a callback starts is not ended by the
// same event.
void checkFastUpdateAction(const std::string& eventType)
{
    if (eventType == ServerAction::fastUpdateActionEventType())
        ServerAction::clearFastUpdateMode();
}

bool checkEventCallbacks(const std::string& type, const Shared<JSON>& event, CallbackTable& table, bool doUnregister)
{
    // A copy, so the callback may change the table while it runs.
    const EventDelegate callback = table.valueOr(type);
    if (!callback)
        return false;
    call(callback, event);
    // The key stays with an empty callback, which the test above treats as not registered.
    if (doUnregister)
        table.set(type, nullptr);
    return true;
}

bool checkCallbacksWithParam(const std::string& type, const Shared<JSON>& event)
{
    const EventCallbackData record = eventCallbacksWithParam.valueOr(type);
    if (!record.callback)
        return false;
    call(record.callback, event, record.callbackParameter);
    // Looked up again because the callback may have registered its type anew: a persistent
    // replacement is kept, and a record already removed does no harm.
    if (!eventCallbacksWithParam.valueOr(type).isPersistent)
        eventCallbacksWithParam.remove(type);
    return true;
}

// Events whose group callbacks compare equal share one entry. If types A and B have the same
// callback and both arrive in a reply, it is called once with both.
void collectForGroup(const std::string& type, const Shared<JSON>& event, List<CollectedGroup>& groups)
{
    const EventGroupDelegate callback = eventGroupCallbacks.valueOr(type);
    if (!callback)
        return;
    for (CollectedGroup& group : groups) {
        if (group.callback == callback) {
            group.events.set(type, event);
            return;
        }
    }
    groups.push_back({callback, {{type, event}}});
}

void dispatch(const Shared<JSON>& event, List<CollectedGroup>& groups)
{
    const std::string type = event->getString("type");
    checkFastUpdateAction(type);
    // The order decides who gets the event: a one-shot callback hides a persistent one for a
    // single event, and the next event of that type reaches the persistent one.
    const bool isTaken = checkEventCallbacks(type, event, eventCallbacksOneShot, true)
        || checkEventCallbacks(type, event, eventCallbacksPersistent, false) || checkCallbacksWithParam(type, event);
    if (!isTaken)
        collectForGroup(type, event, groups);
}

void forgetEventCallbacks()
{
    eventCallbacksOneShot.clear();
    eventCallbacksPersistent.clear();
    eventCallbacksWithParam.clear();
    eventGroupCallbacks.clear();
}

} // namespace

REGISTER_SHUTDOWN(forgetEventCallbacks);

// A second registration of a key in the same table replaces the first.
void Server::registerEventDelegate(const std::string& eventKey, EventDelegate callback, bool isPersistent)
{
    (isPersistent ? eventCallbacksPersistent : eventCallbacksOneShot).set(eventKey, callback.held());
}

void Server::registerEventDelegate(
    const std::string& eventKey, EventDelegateWithParam callback, Value callbackParameter, bool isPersistent)
{
    eventCallbacksWithParam.set(eventKey, {callback.held(), std::move(callbackParameter), isPersistent});
}

void Server::registerEventGroupDelegate(const List<std::string>& eventKeys, EventGroupDelegate callback)
{
    for (const std::string& eventKey : eventKeys)
        eventGroupCallbacks.set(eventKey, callback.held());
}

// Removes at most one registration. The flag only puts the persistent table first: when nothing is
// found there, the search goes on to the one-shot table and then to the one with parameters.
void Server::unregisterEventDelegate(const std::string& eventKey, bool isPersistent)
{
    if (isPersistent && eventCallbacksPersistent.remove(eventKey))
        return;
    if (!eventCallbacksOneShot.remove(eventKey))
        eventCallbacksWithParam.remove(eventKey);
}

void Server::dispatchEvents(const List<Shared<JSON>>& events)
{
    // Holds the whole reply while callbacks run, group callbacks included, and is emptied once
    // they are done.
    actionEvents = events;
    List<CollectedGroup> groups;
    for (const Shared<JSON>& event : events) {
        if (event)
            dispatch(event, groups);
    }
    for (const CollectedGroup& group : groups)
        call(group.callback, group.events);
    actionEvents.clear();
}

} // namespace casino
