#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Pays out the bonus for a long streak.
class SuperStreakBonusDialog {
public:
    // TODO(super streak): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<JSON>& data) {}
};

} // namespace casino
