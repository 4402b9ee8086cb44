#pragma once

#include "core/Prelude.h"

namespace casino {

/// Invites the player to a machine that is open for a while before its level.
class SneakPreviewMOTD {
public:
    // TODO(game unlock): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
