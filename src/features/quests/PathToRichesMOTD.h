#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces the path to riches.
class PathToRichesMOTD {
public:
    // TODO(quests): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey, bool isStartup) {}
};

} // namespace casino
