/*
 * Keeps groups of server values fresh by moving each group between a running and a pending table.
 * setDataTimer() starts a countdown; once it has run out, update() moves the group to the pending
 * table and asks the server for its fields. onRefreshData() hands each field of the reply to its
 * registered reader, and a group's new time to live puts the group back among the running ones.
 * One shared waiting timer lets update() return at once while nothing is due.
 */
#include "core/data/RefreshableData.h"

#include "core/data/ServerLink.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "platform/base/Strings.h"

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

// Restarts a pending group with the variables it was parked with. A negative time leaves the group
// pending, without a countdown.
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
    // Removed only after the new entry is stored, since the pointer read above points into this
    // table.
    RefreshableData::pendingRefreshTimers().remove(name);
}

/// They outlast a game reset, since each is registered once as the program starts.
OrderedMap<std::string, RefreshableData::FieldReader>& fieldReaders()
{
    // Built on first use, because readers register from other files' static initialisers, whose
    // order between files is not fixed.
    static OrderedMap<std::string, RefreshableData::FieldReader> readers;
    return readers;
}

void applyField(const JSON& fields, const std::string& key)
{
    // A key containing "_ttl" is always taken for a group's name, so a reader registered under
    // such a key would not be called.
    if (containsText(key, "_ttl")) {
        resumeGroup(key, fields.getInt(key, -1));
    } else if (const RefreshableData::FieldReader* read = fieldReaders().find(key)) {
        (*read)(fields, key);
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

// A group that is already counting down gets a new timer but keeps its earlier variable list. The
// null timer of a new entry must be replaced before checkWaitTimer() reads it.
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
    // The waiting timer is only ever shortened while it runs. With groups at 60 and 300 left it is
    // set to 60; if the first group is then restarted at 500, it still runs out after 60, and the
    // check in update() sets it again to the 240 that the second has left.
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
        // The group's own name is asked for as well, since the value that comes back under it is
        // the time to live that restarts the countdown.
        fields.push_back(group.name);
        fields.append(group.variables);
        timers().remove(group.name);
        pendingRefreshTimers().set(group.name, group);
    }

    if (!pendingRefreshTimers().empty())
        ServerLink::refreshFields(fields);
    checkWaitTimer();
}

void RefreshableData::onRefreshData(Shared<JSON> data)
{
    ServerLink::refreshArrived();
    const Shared<JSON> fields = data->getJSON("field_data");
    if (!fields)
        return;
    for (const std::string& key : fields->getKeyList())
        applyField(*fields, key);
    // A group resumed above may run out before the waiting timer does, or there may be no waiting
    // timer because every group was pending.
    checkWaitTimer();
}

void RefreshableData::resetStaticClassData()
{
    timers().clear();
}

bool RefreshableData::addFieldReader(const std::string& key, FieldReader read)
{
    if (fieldReaders().contains(key))
        throw Fault("Two readers of the refreshed field " + key);
    fieldReaders().set(key, read);
    return true;
}

} // namespace casino
