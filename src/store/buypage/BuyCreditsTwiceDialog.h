#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;
class PurchasablePackage;

/// Offers the package that was just bought once more.
class BuyCreditsTwiceDialog {
public:
    // TODO(rebuy upsell): not built yet; these members answer as an inactive feature would.
    static bool isPrimed() { return false; }
    static void showDialog(const Shared<Dict>& args) {}
    // TODO(rebuy upsell): nothing is offered again. Without a package this clears the offer.
    static void primeBuyTwice(const Shared<PurchasablePackage>& package, int bonusPercent) {}
};

} // namespace casino
