#pragma once

#include "core/Prelude.h"

namespace casino {

class BRAQSale;

/// Shows a targeted sale.
class BRAQSaleDialog {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<BRAQSale>& sale, const std::string& motdKey = {}) {}
};

} // namespace casino
