#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that a purchase brings free charms.
class CharmWithBuyMOTDDialog {
public:
    // TODO(charms): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey, bool isTestMode) {}
};

} // namespace casino
