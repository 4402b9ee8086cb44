#pragma once

#include "tests/support/GameTest.h"

namespace casino {

/// Buys the economy library's first pack of coins while a losing spin of the machine is held on its way, so that the
/// store's grant is announced with the spin's reply, with the total that the server held before it took the wager;
/// confirms it and waits until the purchase has ended. Gives the credits that the store granted.
int64_t buyWhileASpinIsOnItsWay(GameTest& test, const std::string& machine);

} // namespace casino
