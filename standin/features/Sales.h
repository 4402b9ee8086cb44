#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
}

/// The limited-time sales among the login's deals ("braq"), by deal type.
namespace standin::Sales {

/// The login's deals as the server sends them to the player now: each group's deals by type, with their windows.
DataNode deals(Player& player);

/// Whether a deal of that type is on at the time: from its start, up to and not including its end. The client reads
/// the same window from the same keys: a family's own "<prefix>_start_date" and "<prefix>_end_date" (a family whose
/// keys are missing never opens), else "start_date" or "popcorn_sale_start_date" and their ends.
bool isOn(int dealType, const DataNode& parameters, int64_t now);

} // namespace standin::Sales
