#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces a new race to riches.
class RaceToRichesMOTDDialog {
public:
    // TODO(quests): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
