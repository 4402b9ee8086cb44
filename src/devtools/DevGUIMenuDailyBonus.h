#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page that moves the daily bonus to another day, and shows the triple wheel's dialog.
class DevGUIMenuDailyBonus : public DevGUIMenu {
public:
    static constexpr int DAY_COUNT = 8;
    static constexpr const char* TRIPLE_WHEEL_DATA = "Test Data/DailyBonusGames/DailyTripleWheel";

    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
