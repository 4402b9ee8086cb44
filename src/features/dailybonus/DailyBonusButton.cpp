/*
 * Switches the lobby button between its countdown and collect looks and sends the claim for the
 * daily bonus. The visible look is itself the state: isCollectNow reads it back from the scene
 * object instead of a separate flag. A click is ignored while a subscription still has automatic
 * collections to make or the timer waits for a new time. Otherwise it stores the super streak's
 * expiry, claims the credits and logs the click.
 */
#include "features/dailybonus/DailyBonusButton.h"

#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "platform/base/Format.h"
#include "platform/base/StaticHeld.h"
#include "platform/engine/Random.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/CreditAction.h"
#include "services/GameCenterManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionManager.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusButton, RuxoCoroutineBehaviour);

REGISTER_RESET(DailyBonusButton);

namespace {

constexpr int secondsPerDay = 86400;
constexpr int payoutCount = 6;

StaticHeld<DailyBonusButton> currentButton;

} // namespace

void DailyBonusButton::describe(Description<DailyBonusButton>& type)
{
    type.method("collectNowClicked", &DailyBonusButton::collectNowClicked)
        .field("collectNowParent", &DailyBonusButton::collectNowParent)
        .field("readyInParent", &DailyBonusButton::readyInParent)
        .field("timerLabel", &DailyBonusButton::timerLabel);
}

Held<DailyBonusButton> DailyBonusButton::instance()
{
    return currentButton;
}

void DailyBonusButton::resetStaticClassData()
{
    // The static reference lasts beyond a single button, so it is dropped on reset and set again
    // by the next onCreate.
    currentButton = nullptr;
}

bool DailyBonusButton::isCollectNow() const
{
    return collectNowParent->isActiveSelf();
}

// Both looks are set together, so that exactly one of them is switched on after each call.
void DailyBonusButton::setActive(bool isActive)
{
    readyInParent->setActive(!isActive);
    collectNowParent->setActive(isActive);
}

void DailyBonusButton::collectNowClicked()
{
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    // The collect look stays up until the reply comes, and must not ask a second time.
    if (pendingAutoCollect() || timer->isWaitingForNewTime)
        return;

    WidgetExt::disableAllMouseInput();
    if (SlotsPlayer::isGoogleUser())
        GameCenterManager::reportProgress(SlotsPlayer::googleAchievements.at("achievement_bonus_hunter"), 100);
    // Stored as a moment, not a duration: the current time in seconds plus 86400, one day after
    // this click.
    Settings::setInt("super_streak_expiration_time", GameTimer::currentTime() + secondsPerDay);

    // Up to day 7 the claim carries -1, meaning no number was drawn. From day 8 one is drawn with
    // bounds 1 and 7, the upper bound being one past payoutCount.
    const int payoutNumber = timer->day() > CollectBonusDialog::DAY_LIMIT ? Random::range(1, payoutCount + 1) : -1;
    CreditAction::claimTimerCredits(payoutNumber, bonusString, false);
    StatsManager::Instance()->LogCount(
        "bottom_nav", "daily_bonus", "", "", formatText("day_{0}", timer->day()), "click");
}

void DailyBonusButton::onCreate()
{
    // The button created last is the one that instance() returns.
    currentButton = this;
    setActive(false);
}

Shared<SubscriptionEvent> DailyBonusButton::pendingAutoCollect()
{
    if (!ExperimentWrapper::Subscriptions::isInExperiment())
        return nullptr;
    const auto event = SubscriptionManager::findEvent(SubscriptionEvent::Type::AUTO_COLLECT);
    // An event whose collections are used up counts as none, so callers need only test the result
    // for null.
    return event && event->hasAutoCollectsRemaining() ? event : nullptr;
}

} // namespace casino
