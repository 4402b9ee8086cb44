#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces an experience multiplier.
class XPMultiplierDialog {
public:
    // TODO(XP multiplier): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog() {}
    static std::string getMultiplierString(int multiplier, bool isShort) { return {}; }
};

} // namespace casino
