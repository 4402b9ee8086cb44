/*
 * Sends immediate-priority requests about a linked network, the VIP status and the level. Methods
 * that expect an answer queue their action and then call sendAndAwait, which registers the
 * caller's callback under an event name and asks for processing; the others ask for processing
 * directly. The event name is chosen per request and need not equal the action's type.
 */
#include "server/actions/NetworkAction.h"

#include "server/Server.h"

namespace casino {

namespace {

constexpr const char* GET_STATE = "network_get_state";
constexpr const char* CONNECT = "network_connect";
constexpr const char* DISCONNECT = "network_disconnect";
constexpr const char* RESEND_AUTHORIZATION = "network_resend_authorization";
constexpr const char* CANCEL_PENDING = "network_cancel_pending_authorization";
constexpr const char* GET_VIP_STATUS = "get_vip_status";
constexpr const char* GET_LEVEL = "get_game_level";
constexpr const char* SET_LEVEL = "set_game_level";
constexpr const char* ACCEPT_INCENTIVE = "network_connect_accept_incentive";

Shared<NetworkAction> queue(const char* type)
{
    return makeShared<NetworkAction>(ActionPriority::IMMEDIATE, type);
}

// Registers the callback before processing is requested, so that an answer cannot arrive ahead of
// its delegate. The caller must have queued its action already, or this processing request would
// not cover it.
void sendAndAwait(const char* eventType, const EventDelegate& callback)
{
    Server::registerEventDelegate(eventType, callback);
    ServerAction::processPendingActions(true);
}

} // namespace

void NetworkAction::getNetworkState(EventDelegate callback)
{
    queue(GET_STATE);
    // The answer is awaited as "network_state", although the action sent is "network_get_state".
    sendAndAwait(NETWORK_STATE, callback);
}

void NetworkAction::connectNetwork(const std::string& email, EventDelegate callback)
{
    queue(CONNECT)->email = email;
    sendAndAwait(CONNECT, callback);
}

void NetworkAction::disconnectNetwork(EventDelegate callback)
{
    queue(DISCONNECT);
    sendAndAwait(DISCONNECT, callback);
}

void NetworkAction::networkResendAuthorization(EventDelegate callback)
{
    queue(RESEND_AUTHORIZATION);
    // Resending has no event name of its own here: the callback is registered under
    // "network_connect", the same name that connectNetwork uses.
    sendAndAwait(CONNECT, callback);
}

void NetworkAction::cancelPendingNetwork(EventDelegate callback)
{
    queue(CANCEL_PENDING);
    sendAndAwait(CANCEL_PENDING, callback);
}

void NetworkAction::getVipStatus()
{
    queue(GET_VIP_STATUS);
    processPendingActions(true);
}

void NetworkAction::getVipLevel(EventDelegate callback)
{
    queue(GET_LEVEL);
    // The answer's event is "game_level", while the request's type is "get_game_level".
    sendAndAwait("game_level", callback);
}

void NetworkAction::setVipLevel(int level)
{
    // The level travels as text, so 5 is stored as "5".
    queue(SET_LEVEL)->level = std::to_string(level);
    processPendingActions(true);
}

void NetworkAction::acceptIncentiveCredits(const std::string& eventId)
{
    queue(ACCEPT_INCENTIVE)->eventId = eventId;
    processPendingActions(true);
}

void NetworkAction::appendSpecificJSON(std::string& builder) const
{
    // Types without parameters still have an entry, with an empty list; a new action type needs
    // its own entry here.
    static const PropertyTable propertiesLookup = {
        {CONNECT, {"email"}},
        {SET_LEVEL, {"level"}},
        {ACCEPT_INCENTIVE, {"event"}},
        {GET_STATE, {}},
        {DISCONNECT, {}},
        {RESEND_AUTHORIZATION, {}},
        {CANCEL_PENDING, {}},
        {GET_VIP_STATUS, {}},
        {GET_LEVEL, {}},
    };
    appendListedProperties(builder, propertiesLookup, {{"email", email}, {"level", level}, {"event", eventId}});
}

} // namespace casino
