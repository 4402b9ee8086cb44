/*
 * Extends the lobby's bonus button with reduced-time styling, first-time guides and a
 * watch-to-earn offer. Each update follows the bonus timer, restyles the button when the
 * reduced-time event starts or ends, and offers a guide if the lobby is idle. The video offer runs
 * apart from this in a polling routine that update starts once and that watchToEarnRoutineActive
 * keeps alive. The guide and the offer share the space: while the guide is up, the offer is
 * withdrawn. A click on the guide ends in the same collectNowClicked as the ordinary button.
 */
#include "features/dailybonus/DailyBonusButtonJXT.h"

#include "app/Glb.h"
#include "core/animation/CommonAnimation.h"
#include "core/data/CustomPlayerData.h"
#include "core/scene/colors/CommonColor.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/GameExperience.h"
#include "lobby/overlay/Overlay.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionManager.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusButtonJXT, DailyBonusButton);

namespace {

// The genus tells the two events apart: "view" when the offer appears and "click" when it is
// taken.
void countWatchToEarn(const char* genus)
{
    StatsManager::Instance()->LogCount("bottom_nav", "w2e", "", "", "w2e_view", genus);
}

} // namespace

void DailyBonusButtonJXT::describe(Description<DailyBonusButtonJXT>& type)
{
    type.method("onDailyBonusFTUEClicked", &DailyBonusButtonJXT::onDailyBonusFTUEClicked)
        .method("w2eClicked", &DailyBonusButtonJXT::w2eClicked)
        .field("ftueDailyBonusButton", &DailyBonusButtonJXT::ftueDailyBonusButton)
        .field("bonusActiveButtonSprites", &DailyBonusButtonJXT::bonusActiveButtonSprites)
        .field("bonusInactiveButtonSprites", &DailyBonusButtonJXT::bonusInactiveButtonSprites)
        .field("bonusActiveGlowSprites", &DailyBonusButtonJXT::bonusActiveGlowSprites)
        .field("buttonLabels", &DailyBonusButtonJXT::buttonLabels)
        .field("normalStyle", &DailyBonusButtonJXT::normalStyle)
        .field("reducedTimeStyle", &DailyBonusButtonJXT::reducedTimeStyle)
        .field("watchToEarnButton", &DailyBonusButtonJXT::watchToEarnButton)
        .field("watchToEarnAnimator", &DailyBonusButtonJXT::watchToEarnAnimator)
        .field("watchToEarnLabel", &DailyBonusButtonJXT::watchToEarnLabel)
        .field("W2E_IN_ANIMATION_DELAY", &DailyBonusButtonJXT::W2E_IN_ANIMATION_DELAY)
        .field("W2E_POLL_RATE", &DailyBonusButtonJXT::W2E_POLL_RATE);
}

void DailyBonusButtonJXT::onAutoCollect(bool isActive)
{
    for (const Ref<RichText>& label : buttonLabels) {
        if (label)
            label->sceneObject()->setActive(!isActive);
    }
    // Comes after the loop so that the countdown stays visible even if timerLabel is also among
    // the labels just hidden.
    timerLabel->sceneObject()->setActive(true);
}

void DailyBonusButtonJXT::onCreate()
{
    bonusString = "jxt_bonus";
    ftueDailyBonusButton->setActive(false);
    // Each look is switched on in turn while the sprites are styled. The order matters: ending on
    // false leaves the countdown showing, which the base onCreate then sets once more.
    for (const bool isReady : {true, false}) {
        setActive(isReady);
        changeButtonSprites(DailyBonusReducedTimeEvent::isActive());
    }
    DailyBonusButton::onCreate();
    if (const Shared<SubscriptionEvent> event = pendingAutoCollect(); event && event->isActive())
        onAutoCollect(true);
}

void DailyBonusButtonJXT::update()
{
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    if (!timer)
        return;
    // The second test limits the switch to the moment of expiry; without it the look would be set
    // again on each update while the bonus waits to be collected.
    if (timer->isExpired() && !isCollectNow())
        setActive(true);
    if (readyInParent->isActiveSelf())
        timerLabel->setText(timer->timeRemainingFormatted());

    followReducedTimeEvent();
    offerFirstTimeGuides();
    // The guide and its shroud are drawn over everything, so a dialog that opens meanwhile, such as the one asking
    // whether to quit, dismisses them as a tap on the shroud would.
    if (ftueDailyBonusButton->isActiveSelf() && Dialog::isShowing())
        Overlay::instance()->hideShroud();
    // The flag is raised before the routine starts, so the next update cannot start a second
    // cycler beside it.
    if (!watchToEarnRoutineActive) {
        watchToEarnRoutineActive = true;
        StartCoroutine(watchToEarnCycler());
    }
}

// Restyles both looks, whichever is visible, so a later setActive needs no restyling of its own.
void DailyBonusButtonJXT::changeButtonSprites(bool isReducedTime)
{
    for (const Ref<Sprite>& sprite : bonusActiveButtonSprites)
        sprite->setSpriteName(isReducedTime ? REDUCED_TIME_ACTIVE_SPRITE : ACTIVE_SPRITE);
    for (const Ref<Sprite>& sprite : bonusInactiveButtonSprites)
        sprite->setSpriteName(isReducedTime ? REDUCED_TIME_INACTIVE_SPRITE : INACTIVE_SPRITE);
    for (const Ref<Sprite>& sprite : bonusActiveGlowSprites)
        sprite->setColor(CommonColor::colorFromHex(isReducedTime ? REDUCED_TIME_ACTIVE_GLOW_COLOR : ACTIVE_GLOW_COLOR));
    // The style label only lends its material, which is shared with the button's labels; their
    // texts stay their own.
    const Ref<RichText>& style = isReducedTime ? reducedTimeStyle : normalStyle;
    for (const Ref<RichText>& label : buttonLabels)
        label->setSharedMaterial(style->sharedMaterial());
}

void DailyBonusButtonJXT::followReducedTimeEvent()
{
    const bool isReducedTime = DailyBonusReducedTimeEvent::isActive();
    // The rest runs only when the event starts or ends, which keeps the automatic-collection timer
    // from being rebuilt on each update.
    if (isReducedTime == wasDailyBonusReducedTimeEvent)
        return;
    changeButtonSprites(isReducedTime);
    if (pendingAutoCollect()) {
        // The running timer was set up under the previous waiting time. It is cleared before the
        // reference is dropped, and setupAutoClaim comes last so that it finds no timer in place.
        if (SubscriptionManager::autoCollectTimer)
            SubscriptionManager::autoCollectTimer->clearEvent();
        SubscriptionManager::autoCollectTimer.reset();
        SubscriptionManager::setupAutoClaim();
    }
    wasDailyBonusReducedTimeEvent = isReducedTime;
}

void DailyBonusButtonJXT::offerFirstTimeGuides()
{
    // A guide needs an idle lobby, at least one spin made and no game that a promotion is already
    // pointing to.
    if (!Glb::isNothingHappening() || GameExperience::totalSpinCount <= 0
        || !MOTDFramework::callToActionGameKey.empty())
        return;
    // A waiting game-unlock guide goes first. The daily bonus guide is not marked as shown in that
    // case, so it can still come on a later update.
    if (FTUEGameUnlockDialog::hasFtueWaiting())
        FTUEGameUnlockDialog::showQueuedFtue();
    else if (!CustomPlayerData::getBool(CustomPlayerData::FTUE_COLLECTED_DAILY_BONUS))
        showDailyBonusFtue();
}

void DailyBonusButtonJXT::showDailyBonusFtue()
{
    // Recorded before the timer is checked, so the guide gets a single try. Recorded afterwards, a
    // bonus that is not ready would bring this method back, and its warning with it, on each idle
    // update.
    CustomPlayerData::setValue(CustomPlayerData::FTUE_COLLECTED_DAILY_BONUS, true);
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    if (!timer || !timer->isExpired()) {
        logWarning("Trying to show Daily Bonus FTUE when there is no Daily Bonus to collect right now.");
        return;
    }
    ftueDailyBonusButton->setActive(true);
    Overlay::instance()->showShroud({this, &DailyBonusButtonJXT::onDailyBonusShroudFTUEClicked});
}

// Hides only the guide. It serves as the shroud's tap handler and as the first step of a click on
// the guide itself.
void DailyBonusButtonJXT::onDailyBonusShroudFTUEClicked()
{
    if (ftueDailyBonusButton)
        ftueDailyBonusButton->setActive(false);
}

void DailyBonusButtonJXT::onDailyBonusFTUEClicked()
{
    onDailyBonusShroudFTUEClicked();
    // A click on the guide does not go through the shroud, so the shroud is lowered here before
    // collecting. The usual checks in collectNowClicked still apply.
    Overlay::instance()->hideShroud();
    collectNowClicked();
}

void DailyBonusButtonJXT::w2eClicked()
{
    countWatchToEarn("click");
    WatchToEarn::watchVideo("lobby", true);
}

Routine DailyBonusButtonJXT::watchToEarnCycler()
{
    // Gives the loop a known start: the offer is off and isUsingWatchToEarnButton agrees, whatever
    // the animator showed before.
    showWatchToEarn(false);
    co_yield RuxoWaitForSeconds(W2E_IN_ANIMATION_DELAY);
    while (watchToEarnRoutineActive) {
        // Checked afresh on each poll, so the offer leaves when the guide opens and can return
        // after it closes, at the latest one polling interval later.
        const bool mayShow = WatchToEarn::isEnabled()
            && ExperimentWrapper::WatchToEarn::shouldShowDailyBonusLobbyButton()
            && !ftueDailyBonusButton->isActiveSelf();
        // Acts only on a change. If three polls in a row allow the offer, the first plays the
        // animation and counts a view, and the other two do nothing.
        if (mayShow != isUsingWatchToEarnButton)
            showWatchToEarn(mayShow);
        co_yield RuxoWaitForSeconds(W2E_POLL_RATE);
    }
    showWatchToEarn(false);
}

void DailyBonusButtonJXT::showWatchToEarn(bool isShown)
{
    if (isShown) {
        // The amount is written only as the offer comes in, so a reward that changes while it is
        // showing appears the next time.
        watchToEarnLabel->setText(CreditsEconomy::convertCreditsAbbreviated(WatchToEarn::rewardAmount, true, 1));
        countWatchToEarn("view");
    }
    // Not waited for, so the flag below changes at once and the next poll compares against the
    // state asked for, even if the animation is still playing.
    StartCoroutine(
        CommonAnimation::playAnimAndWait(watchToEarnAnimator, isShown ? W2E_IN_ANIMATION : W2E_OFF_ANIMATION));
    isUsingWatchToEarnButton = isShown;
}

} // namespace casino
