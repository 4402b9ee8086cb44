#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells the player how a watched video went: sorry when it could not be rewarded, thanks while its coins are coming.
class WatchToEarnNotifyDialog {
public:
    // TODO(feature): queue the sorry notice; until then nothing shows.
    static void showSorry() {}
    // TODO(feature): queue the thanks notice; until then nothing shows.
    static void showThanks() {}
};

} // namespace casino
