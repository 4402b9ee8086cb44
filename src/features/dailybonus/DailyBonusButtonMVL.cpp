/*
 * Chooses which of four scene groups the button shows, from two facts: whether the daily-bonus
 * timer has expired and whether the reduced-time event is active. Each update() works out the
 * wanted group and passes it to switchTo(), which swaps groups and rewrites the label only on a
 * change. Without a timer the button is left as it stands.
 */
#include "features/dailybonus/DailyBonusButtonMVL.h"

#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusButtonMVL, DailyBonusButton);

void DailyBonusButtonMVL::describe(Description<DailyBonusButtonMVL>& type)
{
    type.field("hyperCollectNowParent", &DailyBonusButtonMVL::hyperCollectNowParent)
        .field("hyperReadyInParent", &DailyBonusButtonMVL::hyperReadyInParent)
        .field("buttonLabel", &DailyBonusButtonMVL::buttonLabel);
}

void DailyBonusButtonMVL::setActive(bool isActive)
{
    // The base call comes first, so the hyper groups end up hidden whatever it did. If the event
    // is running, the next update() with a timer finds the wanted group inactive and shows it
    // again.
    DailyBonusButton::setActive(isActive);
    hyperCollectNowParent->setActive(false);
    hyperReadyInParent->setActive(false);
    buttonLabel->setText(Localize::text("daily_bonus_with_return"));
}

void DailyBonusButtonMVL::update()
{
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    if (!timer)
        return;
    const bool isHyper = DailyBonusReducedTimeEvent::isActive();
    if (timer->isExpired()) {
        // This text is fixed, so it is written only when the group changes; the countdown below
        // changes with time and is written on each call.
        if (switchTo(isHyper ? hyperCollectNowParent : collectNowParent, isHyper))
            timerLabel->setText(Localize::textUpper("collect_now"));
    } else {
        switchTo(isHyper ? hyperReadyInParent : readyInParent, isHyper);
        timerLabel->setText(timer->timeRemainingFormatted());
    }
}

bool DailyBonusButtonMVL::switchTo(const Ref<SceneObject>& wanted, bool isHyper)
{
    // Relies on one group showing at a time: when the wanted one is on, the others are not
    // checked.
    if (wanted->isActiveSelf())
        return false;
    for (const Ref<SceneObject>& group : {readyInParent, collectNowParent, hyperReadyInParent, hyperCollectNowParent})
        group->setActive(group == wanted);
    buttonLabel->setText(isHyper ? Localize::textUpper("hyperspeed_bonus") : Localize::text("daily_bonus_with_return"));
    return true;
}

} // namespace casino
