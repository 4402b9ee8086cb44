/*
 * Gives one box of the streak row its day number and the look of a passed day, today or a coming
 * day, by comparing its place with the day of the bonus timer.
 */
#include "features/dailybonus/CollectBonusDayBox.h"

#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(CollectBonusDayBox, RuxoCoroutineBehaviour);

void CollectBonusDayBox::describe(Description<CollectBonusDayBox>& type)
{
    type.field("dayCount", &CollectBonusDayBox::dayCount)
        .field("score", &CollectBonusDayBox::score)
        .field("scoreInactive", &CollectBonusDayBox::scoreInactive)
        .field("dayText", &CollectBonusDayBox::dayText)
        .field("calendarSprite", &CollectBonusDayBox::calendarSprite)
        .field("textBlueColor", &CollectBonusDayBox::textBlueColor);
}

void CollectBonusDayBox::init(int dayNum)
{
    dayCount->setText(CommonText::formatNumber(dayNum + 1));
    const int day = DailyBonusGameTimer::current()->day();
    // On day 4 the boxes 0 to 2 are dimmed as passed, box 3 keeps its template look as today, and
    // boxes from 4 on lose the calendar mark and turn blue. Beyond DAY_LIMIT the limit is used
    // instead, so the last box goes on standing for today.
    if (dayNum < std::min(day, CollectBonusDialog::DAY_LIMIT) - 1) {
        CommonSceneObject::alphaSceneObject(calendarSprite, STREAK_ALPHA);
        dayText->setAlpha(STREAK_ALPHA);
        score->setAlpha(STREAK_ALPHA);
    } else if (dayNum >= day) {
        calendarSprite->setActive(false);
        score->setColor(textBlueColor);
        dayText->setColor(textBlueColor);
    }
}

} // namespace casino
