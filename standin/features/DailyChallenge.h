#pragma once

#include "standin/core/Player.h"

/// The day's challenge: a count of one task in one machine, which pays its award once.
namespace standin::DailyChallenge {

/// Adds the challenge's progress to a "quests_update" event while it is the current quest.
void addProgress(Player& player, DataNode& update);

} // namespace standin::DailyChallenge
