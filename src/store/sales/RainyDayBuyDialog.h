#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Offers the rainy-day fund for sale.
class RainyDayBuyDialog {
public:
    // TODO(feature): show the offer; until then nothing shows.
    static void showDialog() {}
};

} // namespace casino
