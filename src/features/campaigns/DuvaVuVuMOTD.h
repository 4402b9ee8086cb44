#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces the themed lobby's campaign.
class DuvaVuVuMOTD {
public:
    // TODO(campaigns): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
