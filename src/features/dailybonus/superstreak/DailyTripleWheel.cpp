/*
 * Registers the triple wheel as a daily bonus game and leaves its field descriptions to
 * describeWheels.
 */
#include "features/dailybonus/superstreak/DailyTripleWheel.h"

#include "features/dailybonus/superstreak/DtwText.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DailyTripleWheel, DailyBonusGame);

void DailyTripleWheel::describe(Description<DailyTripleWheel>& type)
{
    describeWheels(type);
}

} // namespace casino
