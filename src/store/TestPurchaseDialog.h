#pragma once

#include "core/Prelude.h"

namespace casino {

/// A tester's list of every credit package, each bought with a bonus of the tester's choice.
class TestPurchaseDialog {
public:
    static constexpr int MAX_PRICE_TIER = 200;

    // TODO(feature): queue the "test_purchases" dialog with its list of packages; until then nothing shows.
    static void showDialog() {}
};

} // namespace casino
