#pragma once

#include "features/dailybonus/superstreak/DailyBonusGame.h"
#include "features/dailybonus/superstreak/TripleWheelGame.h"

namespace casino {

/// The daily bonus's triple wheel, which plays to its end once started.
class DailyTripleWheel : public TripleWheelGame<DailyBonusGame> {
public:
    static void describe(Description<DailyTripleWheel>& type);
};

} // namespace casino
