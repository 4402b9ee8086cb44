#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces the tournaments.
class TournamentsMOTD {
public:
    // TODO(races): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
