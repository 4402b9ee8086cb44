#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells the player that a machine's free preview is over.
class PreviewExpiredDialog {
public:
    // TODO(unlocks): not built yet; these members answer as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
