/*
 * Holds the last subscription state the server sent in static members and passes changes on to
 * whichever screens exist. setSubscriptionState replaces everything from a full payload, while
 * later status responses only refresh benefits already stored there. Two timers drive the rest:
 * one calls endSubscriptionNow when the subscription runs out, the other claims the daily bonus
 * once it is ready. A claim's outcome comes back through processAutoclaimOutcome, which credits
 * the player and asks for fresh benefit data. The guide after signup is a separate chain, from
 * playPostSignupFTUE through onHideShroud to revealEventCenterButton.
 */
#include "store/sales/SubscriptionManager.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/quests/PathToRiches.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/CreditAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/SubscriptionClaimAction.h"
#include "store/sales/SubscriptionEventCenterDialog.h"

namespace casino {

namespace {

// The signup guide moves the bar's subscription objects to this z while the shroud is up.
// onHideShroud then sets BAR_DEPTH, a fixed value and not one remembered from before.
constexpr float FTUE_DEPTH = -510;
constexpr float BAR_DEPTH = -5;

// Empty while there is no overlay, so callers test the result at each use.
Ref<OverlayTopJXT> topBar()
{
    const Held<Overlay> overlay = Overlay::instance();
    return overlay ? overlay->topJXT : Ref<OverlayTopJXT>();
}

void count(const char* phylum, const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount("dialog", "subscriptions", phylum, "", family, genus, 1);
}

/// A game reset keeps the subscription until the next login replaces it; a restart of the app does not.
void forgetSubscription()
{
    SubscriptionManager::forget();
}

} // namespace

REGISTER_SHUTDOWN(forgetSubscription);

void SubscriptionManager::forget()
{
    inboxAnimationQueued = false;
    autoCollectTimer.reset();
    // Back to five days, unlike setSubscriptionState, which falls back to 0 when live data is
    // absent.
    lapseSoonThreshold = DEFAULT_LAPSE_DAYS;
    lapseRecentThreshold = DEFAULT_LAPSE_DAYS;
    wasEverSubscriber = false;
    eventDict = {};
    subscriptionCoinPackage.clear();
    subscriptionTime.reset();
    subscriptionEndTimeStamp = 0;
    subscriber = false;
}

void SubscriptionManager::setSubscriptionState(const Shared<JSON>& data)
{
    // Cleared before the null test: an empty payload removes the benefits but leaves the
    // subscriber flag, the end stamp and the timer as they were.
    eventDict = {};
    if (!data)
        return;
    AssetBundleManager::cache("subscriptions", false);
    subscriber = data->getBool("is_subscriber");
    subscriptionCoinPackage = data->getString("coin_package");
    subscriptionEndTimeStamp = data->getInt("end_ts");
    subscriptionTime = makeShared<GameTimerRange>(GameTimer::currentTime(), subscriptionEndTimeStamp);
    subscriptionTime->registerFunction(&SubscriptionManager::endSubscriptionNow);

    const Shared<LiveData>& live = Data::liveData;
    // Both are in days. With 0, isLapsingSoon would need less than no time remaining, and the
    // window of hasLapsedRecently closes at the moment of the end, so neither renewal state shows.
    lapseSoonThreshold = live ? live->getInt("SUBSCRIPTIONS_CONTINUING_ACTIVATION_DAYS", 0) : 0;
    lapseRecentThreshold = live ? live->getInt("SUBSCRIPTIONS_REACTIVATION_DAYS", 0) : 0;
    // Kept as its own flag because endSubscriptionNow sets the stamp back to 0, after which the
    // stamp can no longer tell a former subscriber from someone who never joined.
    wasEverSubscriber = subscriptionEndTimeStamp != 0;

    for (const Shared<JSON>& benefit : data->getJsonArray("benefits")) {
        const auto event = makeShared<SubscriptionEvent>(benefit);
        // When the payload repeats a type, the first entry wins.
        if (!eventDict.contains(event->type))
            eventDict.set(event->type, event);
    }
}

// Updates the stored events in place, so holders of the same shared event see the new values. A
// type that is not stored is logged and skipped, not added. The screens are refreshed even when
// the response is empty.
void SubscriptionManager::onGetSubscriptionStatus(Shared<JSON> response)
{
    if (response) {
        for (const Shared<JSON>& benefit : response->getJsonArray("benefits")) {
            if (const Shared<SubscriptionEvent> event = getEventByType(SubscriptionEvent::parseType(benefit)))
                event->init(benefit);
        }
    }
    notifyBenefitsChanged();
}

void SubscriptionManager::notifyBenefitsChanged()
{
    if (const Held<SubscriptionEventCenterDialog> dialog = SubscriptionEventCenterDialog::instance)
        dialog->updateBenefits();
    if (const Ref<OverlayTopJXT> bar = topBar())
        bar->updateSubscriptionUI(0);
    if (const Held<MainLobbyJXT> lobby = MainLobby::jxt())
        lobby->updateSubscriptionItems();
}

Shared<SubscriptionEvent> SubscriptionManager::getEventByType(SubscriptionEvent::Type type)
{
    const Shared<SubscriptionEvent> event = findEvent(type);
    if (!event)
        logError("SubscriptionManager::getEventByType - TYPE " + platform::enumName(type) + " NOT FOUND");
    return event;
}

Shared<SubscriptionEvent> SubscriptionManager::findEvent(SubscriptionEvent::Type type)
{
    return eventDict.valueOr(type);
}

// Stricter than isSubscriber: the player must also be in the subscriptions experiment.
bool SubscriptionManager::isUserSubscriptionActive()
{
    return subscriber && ExperimentWrapper::Subscriptions::isInExperiment();
}

// With a threshold of 5 the limit is 5 * 86,400 = 432,000 seconds: four days left (345,600) counts
// as lapsing, exactly five days does not.
bool SubscriptionManager::isLapsingSoon()
{
    if (!subscriptionTime)
        return false;
    return subscriptionTime->isActive() && GameTimer::currentTime() < subscriptionEndTimeStamp
        && subscriptionTime->timeRemaining() < lapseSoonThreshold * SECONDS_PER_DAY && isUserSubscriptionActive();
}

// The end is taken from the timer because endSubscriptionNow zeroes the stamp but keeps the timer.
// With an end of 1,000,000 and a threshold of 5, this holds until just before 1,432,000. The
// zeroed stamp still passes the first comparison, since 0 is below the current time.
bool SubscriptionManager::hasLapsedRecently()
{
    const int now = GameTimer::currentTime();
    return wasEverSubscriber && subscriptionTime && subscriptionEndTimeStamp < now
        && now < subscriptionTime->endTimestamp + lapseRecentThreshold * SECONDS_PER_DAY;
}

// Claims at once if the bonus is ready, otherwise sets a timer for when it will be. Repeated calls
// are harmless while that timer runs, as they return before replacing it. The unused parameters
// let it serve as a timer callback.
void SubscriptionManager::setupAutoClaim(Shared<Dict>, Shared<GameTimerRange>)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<DailyBonusGameTimer> dailyBonus = player ? player->dailyBonusTimer : nullptr;
    if (!dailyBonus)
        return;
    if (dailyBonus->isExpired()) {
        onAutoClaimBonus();
        return;
    }
    if (autoCollectTimer && !autoCollectTimer->isExpired())
        return;
    if (const Held<DailyBonusButton> button = DailyBonusButton::instance())
        button->onAutoCollect(true);
    // The end is the current time plus what the bonus has left: 600 seconds left at time 10,000
    // gives 10,600.
    autoCollectTimer = makeShared<GameTimerRange>(0, GameTimer::currentTime() + dailyBonus->timeRemaining());
    autoCollectTimer->registerFunction(&SubscriptionManager::onAutoClaimBonus);
}

void SubscriptionManager::onAutoClaimBonus(Shared<Dict>, Shared<GameTimerRange>)
{
    // Set before the request goes out, so the flag is already in place when the outcome arrives.
    PathToRiches::isExpectingAutoCollect = true;
    CreditAction::claimTimerCredits(-1, "jxt_bonus", true);
}

// Needs a payload and a player with a bonus timer, as all are dereferenced directly. The bonus
// timer is restarted from the server's value, and the closing status request redraws the screens
// through onGetSubscriptionStatus.
void SubscriptionManager::processAutoclaimOutcome(const Shared<JSON>& data)
{
    const int64_t credits = data->getLong("credits");
    if (ExperimentWrapper::PathToRichesQuest::isInExperiment())
        PathToRiches::completeMilestoneEvent();
    SlotsPlayer::instance()->credits->add(credits, "Auto collect bonus", false, true);
    ToasterManager::addToaster(ToasterType::AUTOCOLLECT, Dict::create(D::AMOUNT, credits));
    SlotsPlayer::instance()->dailyBonusTimer->startTimer(data->getInt("next_collect"));
    // A subscriber's taps on the bonus are ignored while it collects itself, and the lobby's first-time guide to
    // collecting would find nothing ready: this collection counts as the player's first, as the collect dialog's does.
    CustomPlayerData::setValue(CustomPlayerData::FTUE_COLLECTED_DAILY_BONUS, true);
    SubscriptionClaimAction::getStatus(&SubscriptionManager::onGetSubscriptionStatus);
}

void SubscriptionManager::getSubscriptionStatus(Shared<Dict>, Shared<GameTimerRange>)
{
    SubscriptionClaimAction::getStatus({});
}

// The state is cleared before the screens are told, so whatever they read back is already the
// ended state. The timer and wasEverSubscriber are left alone because hasLapsedRecently depends on
// them.
void SubscriptionManager::endSubscriptionNow(Shared<Dict>, Shared<GameTimerRange>)
{
    subscriber = false;
    subscriptionEndTimeStamp = 0;
    eventDict = {};
    if (const Held<MainLobbyJXT> lobby = MainLobby::jxt())
        lobby->onSubscriptionStateChange(false);
    if (const Ref<OverlayTopJXT> bar = topBar())
        bar->updateSubscriptionUI(1);
    if (const Held<SubscriptionEventCenterDialog> dialog = SubscriptionEventCenterDialog::instance)
        dialog->init();
    if (const Held<DailyBonusButton> button = DailyBonusButton::instance())
        button->onAutoCollect(false);
}

void SubscriptionManager::setEndDay(int day)
{
    const int now = GameTimer::currentTime();
    // A day of 3 puts the end 259,200 seconds ahead; a negative day puts it in the past.
    subscriptionEndTimeStamp = now + day * SECONDS_PER_DAY;
    subscriptionTime = makeShared<GameTimerRange>(now, subscriptionEndTimeStamp);
}

void SubscriptionManager::playPostSignupFTUE()
{
    count("post_purchase_lobby_overlay", "", "view");
    if (const Held<Overlay> overlay = Overlay::instance())
        overlay->showShroud(&SubscriptionManager::onHideShroud);
    const Ref<OverlayTopJXT> bar = topBar();
    if (!bar)
        return;
    // The bar shows its disabled look during the guide, so that revealEventCenterButton has
    // something to switch to enabled once the shroud is gone.
    SafeSet::sceneObjectActive(bar->subscriptionEnabledState, false);
    SafeSet::sceneObjectActive(bar->subscriptionDisabledState, true);
    SafeSet::sceneObjectActive(bar->subscriptionFTUEParent, true);
    if (bar->subscriptionObjectsParent)
        CommonTransform::setZ(bar->subscriptionObjectsParent->transform(), FTUE_DEPTH);
}

void SubscriptionManager::onHideShroud()
{
    count("post_purchase_lobby_overlay", "away", "click");
    RoutineRunner::instance()->StartCoroutine(revealEventCenterButton());
    const Ref<OverlayTopJXT> bar = topBar();
    if (!bar)
        return;
    if (bar->subscriptionObjectsParent)
        CommonTransform::setZ(bar->subscriptionObjectsParent->transform(), BAR_DEPTH);
    SafeSet::sceneObjectActive(bar->subscriptionFTUEParent, false);
}

Routine SubscriptionManager::revealEventCenterButton()
{
    if (!topBar())
        co_return;
    if (topBar()->subscriptionButtonRevealAnimation)
        topBar()->subscriptionButtonRevealAnimation->play("on");
    co_yield RuxoWaitForSeconds(0.35f);
    // The bar is looked up again because it may have gone during the wait. The states are swapped
    // only now, 0.35 seconds into the reveal animation.
    if (const Ref<OverlayTopJXT> bar = topBar()) {
        SafeSet::sceneObjectActive(bar->subscriptionDisabledState, false);
        SafeSet::sceneObjectActive(bar->subscriptionEnabledState, true);
    }
}

} // namespace casino
