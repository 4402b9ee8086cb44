#pragma once

#include "core/Prelude.h"

namespace casino {

/// The daily race's message: today's prize and yesterday's winner.
class DailyRaceMOTD {
public:
    // TODO(races): show the message. Until then nothing opens.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
