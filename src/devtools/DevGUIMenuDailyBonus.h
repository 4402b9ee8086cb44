#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page that moves the daily bonus to another day, and opens the collect-bonus dialog
/// on a stored sample reply (the "Daily Triple Wheel" button: the dialog shows the day row and score boxes,
/// not the wheels, which belong to the super-streak bonus dialog).
class DevGUIMenuDailyBonus : public DevGUIMenu {
public:
    static constexpr int DAY_COUNT = 8;
    static constexpr const char* TRIPLE_WHEEL_DATA = "Test Data/DailyBonusGames/DailyTripleWheel";

    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
