/*
 * Paints one day of the streak strip by comparing the day's number with the static `today`, which
 * all boxes share. setToday fills that value from the player's timer and has to run before init,
 * which reads it for the colours, background and checkmark. init then looks up the day's payout
 * and shows it through bonusText, which a subclass can override.
 */
#include "features/dailybonus/superstreak/DbsDayBox.h"

#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "core/time/GlobalTimer.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "services/identity/SocialMember.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(DbsDayBox, RuxoCoroutineBehaviour);

REGISTER_RESET(DbsDayBox);

void DbsDayBox::describe(Description<DbsDayBox>& type)
{
    type.field("backgroundSprite", &DbsDayBox::backgroundSprite)
        .field("dayLabel", &DbsDayBox::dayLabel)
        .field("multiplierLabel", &DbsDayBox::multiplierLabel)
        .field("checkmarkSprite", &DbsDayBox::checkmarkSprite)
        .field("animSpot", &DbsDayBox::animSpot)
        .field("throwAnchor", &DbsDayBox::throwAnchor)
        .field("dayLabelYesterdayColor", &DbsDayBox::dayLabelYesterdayColor)
        .field("multiplierLabelYesterdayColor", &DbsDayBox::multiplierLabelYesterdayColor)
        .field("dayLabelTodayColor", &DbsDayBox::dayLabelTodayColor)
        .field("multiplierLabelTodayColor", &DbsDayBox::multiplierLabelTodayColor)
        .field("dayLabelTomorrowColor", &DbsDayBox::dayLabelTomorrowColor)
        .field("multiplierLabelTomorrowColor", &DbsDayBox::multiplierLabelTomorrowColor);
}

int DbsDayBox::streakDay()
{
    // A timer that has never counted a day stands for the first one.
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    return std::max(1, timer ? timer->day() : 1);
}

void DbsDayBox::setToday()
{
    const int day = streakDay();
    // Day 7 stays 7, so the last box shows as today's; day 12 becomes 8, which is past every box,
    // so all seven show as collected.
    today = day > NUMBER_OF_DAYS ? NUMBER_OF_DAYS + 1 : day;
}

void DbsDayBox::init(int iDay)
{
    // With `today` at 3, iDay 1 gives n = 2 and is collected, iDay 2 gives 3 and is today's, and
    // iDay 3 gives 4 and is still to come.
    const int n = iDay + 1;
    const bool isCollected = n < today;
    const bool isToday = n == today;
    dayLabel->setColor(isCollected ? dayLabelYesterdayColor : isToday ? dayLabelTodayColor : dayLabelTomorrowColor);
    multiplierLabel->setColor(isCollected ? multiplierLabelYesterdayColor
            : isToday                     ? multiplierLabelTodayColor
                                          : multiplierLabelTomorrowColor);
    backgroundSprite->setSpriteName(isCollected ? "Date Collected" : isToday ? "Date Active" : "Date Inactive");
    checkmarkSprite->sceneObject()->setActive(isCollected);

    // The field keeps the index from 0, while the label and the payout lookup use n, which counts
    // from 1.
    day = iDay;
    dayLabel->setText(Localize::textUpper("day_{0}", n));
    // A day without a payout in the table pays nothing, rather than the table's "none".
    const int level = SlotsPlayer::instance()->socialMember->experienceLevel;
    bonus = std::max<int64_t>(0, GlobalTimer::findPayout(TIMER_KEY, level, n));
    // bonusText reads `bonus`, so the payout has to be stored first.
    multiplierLabel->setText(bonusText());
}

std::string DbsDayBox::bonusText() const
{
    return CommonText::formatNumber(bonus);
}

} // namespace casino
