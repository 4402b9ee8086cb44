#include "server/ServerAction.h"

#include "core/data/CreditLedger.h"
#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "core/json/JsonValue.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Settings.h"
#include "server/ActionPriority.h"
#include "server/Server.h"
#include "services/identity/PlayerIdentity.h"

#include <algorithm>

namespace casino {

namespace {

struct Queue {
    List<Shared<ServerAction>> pendingActions;
    ActionPriority batchPriority = ActionPriority::NONE;
    int nextActionSortOrder = 1;
    /// The sort orders up to this one are set aside in the settings for this run.
    int sortOrdersReserved = 0;
    /// The last send, or the last rise of the batch's priority.
    float lastBatchTime = 0;
    /// The last send, or the last action of the batch's own priority.
    float lastActionTime = 0;
    /// When fast-update mode began, while it is on.
    std::optional<float> fastUpdateTimer;
    std::string fastUpdateActionEventType;
} queue;

struct BatchTimes {
    float quietTime;
    float longestWait;
};

BatchTimes timesOf(ActionPriority priority)
{
    switch (priority) {
    case ActionPriority::HIGH:
        return {ServerAction::SERVER_UPDATE_HIGH_PRIORITY, ServerAction::SERVER_UPDATE_NORMAL_PRIORITY};
    case ActionPriority::NORMAL:
        return {ServerAction::SERVER_UPDATE_NORMAL_PRIORITY, ServerAction::SERVER_UPDATE_LOW_PRIORITY};
    case ActionPriority::LOW:
        return {ServerAction::SERVER_UPDATE_LOW_PRIORITY, ServerAction::SERVER_UPDATE_NO_PRIORITY};
    default:
        return {ServerAction::SERVER_UPDATE_NO_PRIORITY, ServerAction::SERVER_UPDATE_NO_PRIORITY};
    }
}

/// An empty batch can be due too: its reply is the only way for the server's own events to arrive.
bool isBatchDue()
{
    const float sinceBatch = Time::realTime() - queue.lastBatchTime;
    const float sinceAction = Time::realTime() - queue.lastActionTime;
    const BatchTimes times = timesOf(queue.batchPriority);
    return queue.batchPriority == ActionPriority::IMMEDIATE || sinceAction > times.quietTime
        || sinceBatch > times.longestWait || queue.pendingActions.count() > ServerAction::THRESHOLD_ACTIONS
        || (queue.fastUpdateTimer && sinceBatch > ServerAction::SERVER_FAST_UPDATE_TIME);
}

bool hasFastUpdateRunOut()
{
    const float period = ServerAction::SERVER_FAST_UPDATE_PERIOD / (queue.fastUpdateActionEventType.empty() ? 2 : 1);
    return queue.fastUpdateTimer && Time::realTime() - *queue.fastUpdateTimer > period;
}

void sendBatch()
{
    std::string batch = ServerAction::getBatchString();
    queue.lastBatchTime = queue.lastActionTime = Time::realTime();
    queue.batchPriority = ActionPriority::NONE;
    queue.pendingActions.clear();
    CreditLedger::batchSent();
    RoutineRunner::instance()->StartCoroutine(Server::postActions(std::move(batch)));

    if (hasFastUpdateRunOut())
        ServerAction::clearFastUpdateMode();
}

void logQueue()
{
    std::string dump =
        formatText("Dumping Pending ServerAction list, count = {0}", queue.pendingActions.count()) + '\n';
    for (const Shared<ServerAction>& action : queue.pendingActions)
        dump += formatText("{0}) {1}", action->sortOrder, action->type) + '\n';
    logInfo(formatText("PN> {0}", dump));
}

constexpr std::string_view sortOrderKey = "ServerAction.nextSortOrder";
constexpr int sortOrderBlock = 1000;

/// Sets aside the sort orders below `end` for this run.
void reserveSortOrdersBelow(int end)
{
    queue.sortOrdersReserved = end;
    Settings::setInt(sortOrderKey, end);
    Settings::save();
}

/// The server knows a batch again by its text, and takes none whose sort orders do not rise above those it has applied
/// for the account, across runs too, so sort orders go on rising from one run to the next. They are set aside a block
/// at a time, and a run that stops early leaves the rest of its block unused.
int takeSortOrder()
{
    if (queue.nextActionSortOrder >= queue.sortOrdersReserved) {
        queue.nextActionSortOrder = std::max(queue.nextActionSortOrder, Settings::getInt(sortOrderKey, 1));
        reserveSortOrdersBelow(queue.nextActionSortOrder + sortOrderBlock);
    }
    return queue.nextActionSortOrder++;
}

void forgetActionQueue()
{
    queue = {};
}

} // namespace

REGISTER_RESET(ServerAction);
REGISTER_SHUTDOWN(forgetActionQueue);

ServerAction::ServerAction(ActionPriority priority, std::string type)
    : sortOrder(takeSortOrder())
    , type(std::move(type))
{
    if (priority > queue.batchPriority) {
        queue.batchPriority = priority;
        queue.lastBatchTime = Time::realTime();
    }
    if (priority == queue.batchPriority)
        queue.lastActionTime = Time::realTime();

    // Sort orders only grow, so appending keeps the queue sorted.
    queue.pendingActions.push_back(this);
    CreditLedger::requestQueued();
    if (Data::debugMode)
        logQueue();
}

void ServerAction::continueSortOrdersFrom(int first)
{
    // The actions still queued have not been sent: they keep their order, numbered from the account's first on.
    int next = first;
    for (const Shared<ServerAction>& action : queue.pendingActions) {
        action->sortOrder = std::max(action->sortOrder, next);
        next = action->sortOrder + 1;
    }
    if (next <= queue.nextActionSortOrder)
        return;
    queue.nextActionSortOrder = next;
    // Before the run's first action the settings' own are read as well, at the first action.
    if (queue.sortOrdersReserved > 0 && next >= queue.sortOrdersReserved)
        reserveSortOrdersBelow(next + sortOrderBlock);
}

void ServerAction::processPendingActions(bool force)
{
    if (!enableCommunication || !PlayerIdentity::isLoggedIn) {
        queue.pendingActions.clear();
        return;
    }
    if (Server::waitingForActionsResponse)
        return;
    if (force || !Server::actionEvents.empty() || isBatchDue())
        sendBatch();
}

int ServerAction::pendingActionCount()
{
    return queue.pendingActions.count();
}

std::string ServerAction::getBatchString()
{
    std::string builder = R"({"actions":[)";
    for (const Shared<ServerAction>& action : queue.pendingActions) {
        builder += builder.back() == '[' ? "{" : ",{";
        action->appendCommonJSON(builder);
        action->appendSpecificJSON(builder);
        builder += '}';
    }
    return builder + "]}";
}

Routine ServerAction::waitForActionBatch()
{
    constexpr float checkInterval = 0.1f;
    while (Server::waitingForActionsResponse || pendingActionCount() > 0) {
        if (!Server::waitingForActionsResponse)
            processPendingActions(true);
        co_yield WaitSeconds{checkInterval};
    }
}

void ServerAction::flushActionsForExit()
{
    if (Server::waitingForActionsResponse || queue.pendingActions.empty())
        return;

    const std::string batch = getBatchString();
    queue.pendingActions.clear();
    if (const auto form = Server::collectActionElements(batch, false))
        Server::rememberOrphanWWW(Server::getRequestWWW(Server::absoluteUrl(AppSettings::actionUrl), form));
    else
        logError("ServerAction.flushActionsForExit() failed to collect action elements.");
}

void ServerAction::setFastUpdateMode(const std::string& targetEventType)
{
    queue.fastUpdateTimer = Time::realTime();
    setFastUpdateActionEventType(targetEventType);
}

void ServerAction::clearFastUpdateMode()
{
    queue.fastUpdateTimer.reset();
    queue.fastUpdateActionEventType.clear();
}

std::string ServerAction::fastUpdateActionEventType()
{
    return queue.fastUpdateTimer ? queue.fastUpdateActionEventType : "";
}

void ServerAction::setFastUpdateActionEventType(const std::string& eventType)
{
    queue.fastUpdateActionEventType = eventType;
}

void ServerAction::resetStaticClassData()
{
    queue.pendingActions.clear();
    enableCommunication = true;
}

void ServerAction::appendCommonJSON(std::string& builder) const
{
    builder += R"("sort_order":)" + std::to_string(sortOrder) + R"(,"type":")" + type + '"';
}

void ServerAction::appendSpecificJSON(std::string&) const {}

void ServerAction::appendListedProperties(
    std::string& builder, const PropertyTable& table, const PropertyValues& values) const
{
    const List<std::string>* properties = table.find(type);
    if (!properties) {
        logError("No properties defined for action: " + type);
        return;
    }
    for (const std::string& property : *properties) {
        if (const JsonValue* value = values.find(property))
            appendPropertyJSON(builder, property, *value);
        else
            logWarning("Unknown property for action: " + type + ", " + property);
    }
}

void ServerAction::appendPropertyJSON(std::string& builder, const std::string& property, const JsonValue& value)
{
    if (!value.isNull())
        builder += ',' + JSON::createJsonString(property, value);
}

void ServerAction::appendPropertyLiteralJSON(
    std::string& builder, const std::string& property, const std::string& value)
{
    builder += ",\"" + property + "\":" + value;
}

} // namespace casino
