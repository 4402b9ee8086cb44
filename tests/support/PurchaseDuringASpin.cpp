/*
 * Holds a losing spin's request open, buys a pack meanwhile, then releases the spin and sees the
 * purchase through to its end.
 */
#include "tests/support/PurchaseDuringASpin.h"

#include "server/Server.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/PurchasablePackage.h"

namespace casino {

int64_t buyWhileASpinIsOnItsWay(GameTest& test, const std::string& machine)
{
    test.waitFor("the economy library", [] { return NewEconomyManager::PurchasesEnabled(); });
    const int64_t before = test.server.credits();
    test.server.disturb({.kind = standin::Disturbance::Kind::Slow, .action = "slots_spin15", .seconds = 600});
    test.server.force(machine, "loss");
    test.tap("Go/Spin");
    // Switched off while the spin is held, and back on only after calm().
    test.waitsForNetwork = false;
    test.waitFor("the spin on its way", [] { return Server::waitingForActionsResponse; });
    PurchasablePackage::find("coins_5")->makePurchase();
    test.tap("Sheet/Buy");
    test.waitFor("the store's grant", [&] { return test.server.credits() > before; });
    // Measured before calm() releases the spin, so that its wager stays out of the difference:
    // 1000 before and 6000 now gives 5000.
    const int64_t granted = test.server.credits() - before;
    test.server.calm();
    test.waitsForNetwork = true;
    test.waitForDialog("buy_credits_confirm");
    test.tap("Sizer/Ok");
    test.waitFor("the purchase to end", [] { return !NewEconomyManager::isPurchaseInProgress(); });
    return granted;
}

} // namespace casino
