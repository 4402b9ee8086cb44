#pragma once

#include "features/dailybonus/superstreak/SuperStreakDailyBonusGame.h"
#include "features/dailybonus/superstreak/TripleWheelGame.h"

namespace casino {

/// The super streak's triple wheel, which the player may bring to its result at once.
class SuperStreakTripleWheel : public TripleWheelGame<SuperStreakDailyBonusGame> {
public:
    static void describe(Description<SuperStreakTripleWheel>& type);

    void EndNow() override;

protected:
    bool holdsWheelsWhenDone() const override { return true; }
};

} // namespace casino
