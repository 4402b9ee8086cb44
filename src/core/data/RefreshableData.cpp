#include "core/data/RefreshableData.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "platform/base/Strings.h"
#include "server/Server.h"
#include "server/actions/PlayerAction.h"
#include "store/rewards/WatchToEarn.h"

#include <algorithm>
#include <limits>

namespace casino {

namespace {

/// Runs out no later than the first data timer, so that the check of every frame need not look at them all.
Shared<GameTimer> waitingTimer;

void forgetPendingRefreshes()
{
    RefreshableData::pendingRefreshTimers().clear();
    waitingTimer = nullptr;
}

void resumeGroup(const std::string& name, int timeToLive)
{
    if (timeToLive < 0)
        return;
    const RefreshableData::RefreshableDataTimer* pending = RefreshableData::pendingRefreshTimers().find(name);
    if (!pending) {
        logError("for some reason the key: " + name + " was not in the pending list");
        return;
    }
    RefreshableData::timers().set(name, {name, makeShared<GameTimer>(timeToLive), pending->variables});
    RefreshableData::pendingRefreshTimers().remove(name);
}

void applyField(const JSON& fields, const std::string& key)
{
    constexpr int64_t smallestReward = 2;
    if (containsText(key, "_ttl")) {
        resumeGroup(key, fields.getInt(key, -1));
    } else if (key == "mobile_w2e_inventory") {
        if (const int inventory = fields.getInt(key, -1); inventory >= 0)
            WatchToEarn::inventory = inventory;
    } else if (key == "mobile_w2e_reward_amount") {
        if (const int64_t reward = fields.getLong(key, -1); reward >= smallestReward)
            WatchToEarn::rewardAmount = reward;
    } else {
        logWarning("Receiving data for key,value pair: " + key + "-----" + fields.getString(key));
        logWarning("There is no specific case for it, so it is not being processed");
    }
}

} // namespace

REGISTER_RESET(RefreshableData);
REGISTER_SHUTDOWN(forgetPendingRefreshes);

RefreshableData::Timers& RefreshableData::timers()
{
    static Timers running;
    return running;
}

RefreshableData::Timers& RefreshableData::pendingRefreshTimers()
{
    static Timers pending;
    return pending;
}

void RefreshableData::setDataTimer(const std::string& name, int timeToLive, const List<std::string>& vars)
{
    if (!timers().contains(name))
        timers().set(name, {name, nullptr, vars});
    timers().at(name).timer = makeShared<GameTimer>(timeToLive);
    checkWaitTimer();
}

bool RefreshableData::hasExpired(const RefreshableDataTimer& timer)
{
    return timer.timer->isExpired();
}

void RefreshableData::checkWaitTimer()
{
    if (timers().empty()) {
        waitingTimer = nullptr;
        return;
    }

    int soonest = std::numeric_limits<int>::max();
    for (const auto& [name, group] : timers())
        soonest = std::min(soonest, group.timer->timeRemaining());
    if (!waitingTimer || waitingTimer->isExpired() || soonest < waitingTimer->timeRemaining())
        waitingTimer = makeShared<GameTimer>(soonest);
}

void RefreshableData::update()
{
    if (!waitingTimer || !waitingTimer->isExpired())
        return;

    List<std::string> fields;
    for (const RefreshableDataTimer& group : timers().values()) {
        if (!hasExpired(group))
            continue;
        fields.push_back(group.name);
        fields.append(group.variables);
        timers().remove(group.name);
        pendingRefreshTimers().set(group.name, group);
    }

    if (!pendingRefreshTimers().empty())
        PlayerAction::refreshData(fields);
    checkWaitTimer();
}

void RefreshableData::onRefreshData(Shared<JSON> data)
{
    Server::unregisterEventDelegate("refresh_data", false);
    const Shared<JSON> fields = data->getJSON("field_data");
    if (!fields)
        return;
    for (const std::string& key : fields->getKeyList())
        applyField(*fields, key);
    checkWaitTimer();
}

void RefreshableData::resetStaticClassData()
{
    timers().clear();
}

} // namespace casino
