#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces the machine whose jackpots are shared by several games.
class MultiProgressiveMOTD {
public:
    // TODO(multi-progressive message): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
