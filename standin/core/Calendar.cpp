#include "standin/core/Calendar.h"

#include "standin/core/Player.h"
#include "standin/core/World.h"

namespace standin::Calendar {

bool isRunning(const World& world)
{
    return world.content.setting("calendar")["enabled"].asBool();
}

const DataNode& schedule(const World& world, std::string_view name)
{
    static const DataNode none;
    return isRunning(world) ? world.content.setting("calendar")[name] : none;
}

Window windowAt(const DataNode& schedule, int64_t time)
{
    const DataNode& rotation = schedule["rotation"];
    const int64_t from = schedule["from"].asLong();
    int64_t runsPerTurn = 0;
    int64_t turn = 0;
    for (const DataNode& entry : rotation.items()) {
        const int64_t seconds = entry["seconds"].asLong();
        if (seconds <= 0)
            continue;
        runsPerTurn += entry["repeat"].asLong(1);
        turn += seconds * entry["repeat"].asLong(1);
    }
    if (turn <= 0 || time < from)
        return {};
    const int64_t turnsDone = (time - from) / turn;
    int64_t start = from + turnsDone * turn;
    int64_t index = turnsDone * runsPerTurn;
    for (const DataNode& entry : rotation.items()) {
        const int64_t seconds = entry["seconds"].asLong();
        if (seconds <= 0)
            continue;
        const int64_t repeat = entry["repeat"].asLong(1);
        if (time < start + seconds * repeat) {
            const int64_t run = (time - start) / seconds;
            start += run * seconds;
            return {entry["name"].asString(), index + run, start, start + seconds};
        }
        start += seconds * repeat;
        index += repeat;
    }
    return {};
}

Window current(const World& world, std::string_view name)
{
    return windowAt(schedule(world, name), world.now());
}

int64_t secondsAway(const Player& player)
{
    const DataNode& last = player.record.get("logged_in_at");
    return last.isNull() ? 0 : player.world.now() - last.asLong();
}

} // namespace standin::Calendar
