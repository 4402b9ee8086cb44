#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Tells the player of a bonus that they missed.
class BonusGameErrorDialog {
public:
    // TODO(bonus): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
