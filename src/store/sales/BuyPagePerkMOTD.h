#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces, or says goodbye to, the buy page's perk.
class BuyPagePerkMOTD {
public:
    // TODO(sales): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(bool isEventExpiryDialog, const std::string& motdKey) {}
};

} // namespace casino
