#pragma once

#include "standin/core/Prelude.h"

#include <optional>

namespace standin {

class Player;
class World;

/// The live calendar: when each event runs, worked out from the server's clock alone, so that one ends and the next
/// begins as the clock moves, whether or not the server ran in between. Its schedules are in settings.calendar.
namespace Calendar {

/// One run of a schedule's entry. `index` counts the runs since the schedule's start, so it names a run for good.
struct Window {
    std::string name;
    int64_t index = 0;
    int64_t start = 0;
    int64_t end = 0;

    bool isOpen() const { return !name.empty(); }
    bool holds(int64_t time) const { return isOpen() && start <= time && time < end; }
};

/// Whether the calendar runs: settings.calendar.enabled. A quiet table turns it off, and every event with it.
bool isRunning(const World& world);

/// The schedule of that name in settings.calendar, null when there is none or the calendar is off.
const DataNode& schedule(const World& world, std::string_view name);

/// Of a schedule, the run that holds `time`. A schedule is `{"from": T, "rotation": [{"name": N, "seconds": S,
/// "repeat": R}]}`: from T on, each entry runs R (= 1) times for S seconds, one after another, and the rotation
/// starts again after its last. An entry without a name is a pause, whose window is not open. Before T, and for a
/// schedule without a rotation, no window is open.
Window windowAt(const DataNode& schedule, int64_t time);

/// The run of the named schedule now, not open when there is none.
Window current(const World& world, std::string_view name);

/// How long the player had been away before the login being answered; 0 on a first visit.
int64_t secondsAway(const Player& player);

} // namespace Calendar

} // namespace standin
