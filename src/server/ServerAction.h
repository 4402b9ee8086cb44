#pragma once

#include "core/json/JsonValue.h"
#include "server/ActionPriority.h"
#include "server/EventDelegate.h"

namespace casino {

/// One request to the game server's logic, and the queue that sends such requests in batches.
///
/// Making an action with makeShared() queues it. Its fields are read only when the batch goes out, so they may be set
/// afterwards. See server/actions/RequestAction.cpp for the shape of a subclass.
class ServerAction : public Counted {
public:
    /// For each action type, the names of its properties in the order in which they are written.
    using PropertyTable = OrderedMap<std::string, List<std::string>>;
    /// An action's fields by property name. A value of none is left out of the batch.
    using PropertyValues = JsonFields;

    static constexpr int THRESHOLD_ACTIONS = 1000;
    static constexpr float SERVER_UPDATE_HIGH_PRIORITY = 1;
    static constexpr float SERVER_UPDATE_NORMAL_PRIORITY = 5;
    static constexpr float SERVER_UPDATE_LOW_PRIORITY = 20;
    static constexpr float SERVER_UPDATE_NO_PRIORITY = 60;
    static constexpr float SERVER_FAST_UPDATE_TIME = 2;
    static constexpr float SERVER_FAST_UPDATE_PERIOD = 30;

    ServerAction(ActionPriority priority, std::string type);

    /// The login's first sort order that the account takes: actions from now on, and those queued but not sent, are
    /// numbered from there on when this device's own have fallen behind it, as another device's of the account have.
    static void continueSortOrdersFrom(int first);
    /// Sends the queued actions if they are due, or at once when forced. Only one batch is ever in flight.
    static void processPendingActions(bool force = false);
    static int pendingActionCount();
    static std::string getBatchString();
    /// Ends when nothing is queued and nothing is in flight.
    static Routine waitForActionBatch();
    /// Posts what is queued without waiting for a reply.
    static void flushActionsForExit();

    /// Polls the server every few seconds until an event of this type arrives, or for a short while if it is empty.
    static void setFastUpdateMode(const std::string& targetEventType = {});
    static void clearFastUpdateMode();
    static std::string fastUpdateActionEventType();
    static void setFastUpdateActionEventType(const std::string& eventType);

    static void resetStaticClassData();

    /// While this is off, queued actions are dropped.
    static inline bool enableCommunication = true;

    int sortOrder;
    std::string type;

protected:
    /// Appends the action's own properties, each as `,"name":value`.
    virtual void appendSpecificJSON(std::string& builder) const;

    /// Appends the properties that the table lists for this action's type.
    void appendListedProperties(std::string& builder, const PropertyTable& table, const PropertyValues& values) const;
    static void appendPropertyJSON(std::string& builder, const std::string& property, const JsonValue& value);
    /// For a value that is JSON text already.
    static void appendPropertyLiteralJSON(std::string& builder, const std::string& property, const std::string& value);

private:
    void appendCommonJSON(std::string& builder) const;
};

} // namespace casino
