#pragma once

#include "core/Prelude.h"

namespace casino {

/// Opens a new machine to VIPs before everyone else.
class EarlyAccessDialog {
public:
    // TODO(vip): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
