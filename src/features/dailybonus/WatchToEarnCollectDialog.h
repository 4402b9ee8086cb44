#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Collects the credits of a watched advertisement.
class WatchToEarnCollectDialog {
public:
    // TODO(feature): show the collection and credit it; until then nothing shows.
    static void showDialog(int64_t credits) {}
};

} // namespace casino
