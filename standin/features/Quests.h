#pragma once

#include "standin/core/Calendar.h"

namespace standin {

class World;

namespace Quests {

/// The quest that runs now: the one that the live data names, between its dates, or else the calendar's. `index`
/// is the calendar's count of runs, or 0 for the live data's quest.
Calendar::Window current(const World& world);

/// The run of this quest that holds the present moment, if it is the quest running.
std::optional<Calendar::Window> runOf(const World& world, std::string_view quest);

/// Whether the live data names the quest itself, rather than leaving it to the calendar.
bool isNamedByLiveData(const World& world);

} // namespace Quests

} // namespace standin
