#include "store/rewards/WatchToEarn.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/data/RefreshableData.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "devtools/DevGUIMenuAdServices.h"
#include "features/dailybonus/WatchToEarnCollectDialog.h"
#include "features/dailybonus/WatchToEarnNotifyDialog.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "services/ads/SupersonicAdManager.h"
#include "services/ads/WatchToEarnLinks.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/QdkManager.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarnAction.h"

namespace casino {

REGISTER_RESET(WatchToEarn);

namespace {

/// How many credited grants are remembered against a second delivery.
constexpr int REMEMBERED_GRANTS = 16;

void devLog(const std::string& message)
{
    if (Data::debugMode)
        DevGUIMenuAdServices::w2eLog(message);
}

bool isTestMode()
{
    return Data::debugMode && DevGUIMenuAdServices::superSonicTestMode;
}

/// A fresh count of the player's ads when the inventory's time to live has run out.
void readRefreshedInventory(const JSON& fields, const std::string& key)
{
    if (const int inventory = fields.getInt(key, -1); inventory >= 0)
        WatchToEarn::inventory = inventory;
}

void readRefreshedRewardAmount(const JSON& fields, const std::string& key)
{
    constexpr int64_t smallestReward = 2;
    if (const int64_t reward = fields.getLong(key, -1); reward >= smallestReward)
        WatchToEarn::rewardAmount = reward;
}

} // namespace

REGISTER_REFRESHED_FIELD("mobile_w2e_inventory", readRefreshedInventory);
REGISTER_REFRESHED_FIELD("mobile_w2e_reward_amount", readRefreshedRewardAmount);

void WatchToEarn::initializeAdAgencies()
{
    shouldServerLog = platform::Random::value() > samplingThreshold;
    const Shared<QdkManager> qdk = QdkManager::Instance();
    if (ExperimentWrapper::WatchToEarn::isInExperiment() && qdk && qdk->Qsession())
        SupersonicAdManager::Instance()->PerformInit();
    // The handler stays while grants may be owed, so that each of several videos watched in a row is collected.
    Server::registerEventDelegate(REWARD_GRANT, &WatchToEarn::collectCredits, true);
}

bool WatchToEarn::isInitialized()
{
    return isTestMode() || SupersonicAdManager::isInitialized();
}

bool WatchToEarn::isAdAvailable()
{
    return isTestMode() || SupersonicAdManager::isAdAvailable();
}

bool WatchToEarn::isEnabled()
{
    return isServerEnabled && isInitialized() && isAdAvailable() && inventory > 0;
}

bool WatchToEarn::initWatchToEarnUI(const Ref<SceneObject>& watchToEarnButton, const Ref<SceneObject>& collectButton,
    const Ref<RichText>& watchToEarnLabel, bool shouldShow)
{
    if (!watchToEarnButton || !isEnabled() || !shouldShow) {
        if (watchToEarnButton)
            watchToEarnButton->setActive(false);
        if (collectButton)
            CommonTransform::setX(collectButton->transform(), 0);
        return false;
    }
    watchToEarnButton->setActive(true);
    if (watchToEarnLabel)
        watchToEarnLabel->setText(
            Localize::text("w2e_get_coins", CreditsEconomy::convertCreditsAbbreviated(rewardAmount, true, 1)));
    return true;
}

void WatchToEarn::watchVideo(const std::string& src, bool playAudio)
{
    if (!isEnabled()) {
        WatchToEarnNotifyDialog::showSorry();
        return;
    }
    devLog("Starting w2e video from : " + src);
    lastKnownSrc = src;
    if (playAudio)
        Audio::play("W2EWatchMoreButton");
    SupersonicAdManager::Instance()->showRewardedVideo();
    WatchToEarnAction::statsCall("started");
}

void WatchToEarn::watchVideoClickHandler(
    const std::string& kingdom, const std::string& gameKey, const std::string& statSrc)
{
    StatsManager::Instance()->LogCount("dialog", kingdom, "", gameKey, "w2e", "click", 1);
    watchVideo(statSrc, true);
}

void WatchToEarn::markVideoWatched()
{
    Crittercism::LeaveBreadcrumb("WatchToEarn markVideoWatched");
    --inventory;
    Server::registerEventDelegate(REWARD_GRANT, &WatchToEarn::collectCredits, true);
    WatchToEarnAction::statsCall("completed");
    devLog("Video marked as watched");
    RoutineRunner::instance()->StartCoroutine(waitForCollectDialog());
}

Routine WatchToEarn::waitForCollectDialog()
{
    const int number = ++waitNumber;
    isWaitingForCollectDialog = true;
    devLog("waiting for collect dialog");
    const bool isQuick = Data::debugMode && DevGUIMenuAdServices::useOneSecondCoinsComingDelay;
    co_yield WaitSeconds{isQuick ? 1.0f : COINS_COMING_DIALOG_SPAWN_DELAY};
    if (number != waitNumber)
        co_return;
    if (isWaitingForCollectDialog) {
        devLog("wait time exceeded showing coins will be coming dialog");
        WatchToEarnNotifyDialog::showThanks();
    }
    isWaitingForCollectDialog = false;
}

void WatchToEarn::collectCredits(Shared<JSON> data)
{
    if (!data)
        return;
    const std::string event = data->getString("event");
    const int64_t amount = data->getLong("creditAmount");
    isWaitingForCollectDialog = false;
    devLog("collect credits recieved " + data->toString());
    if (amount <= 0 || collectedEvents.contains(event))
        return;
    collectedEvents.push_back(event);
    if (collectedEvents.count() > REMEMBERED_GRANTS)
        collectedEvents.removeAt(0);
    Crittercism::LeaveBreadcrumb("WatchToEarn collectCredits: " + std::to_string(amount));
    SlotsPlayer::instance()->credits->add(amount, "watch to earn", true, true);
    WatchToEarnAction::acceptCoinGrant(event);
    WatchToEarnCollectDialog::showDialog(amount);
}

void WatchToEarn::logStat(bool isFailure)
{
    StatsManager::Instance()->LogCount("w2e", "inventory", "ad_provider_supersonic",
        "server_inventory_" + std::to_string(inventory), isAdAvailable() ? "yes" : "no",
        std::string("is_failure_") + (isFailure ? "True" : "False"), 1);
}

void WatchToEarn::resetStaticClassData()
{
    lastKnownSrc.clear();
    isWaitingForCollectDialog = false;
    collectedEvents.clear();
    ++waitNumber;
}

void WatchToEarnLinks::logStat(bool isFailure)
{
    WatchToEarn::logStat(isFailure);
}

void WatchToEarnLinks::videoWatched()
{
    WatchToEarn::markVideoWatched();
}

bool WatchToEarnLinks::shouldServerLog()
{
    return WatchToEarn::shouldServerLog;
}

} // namespace casino
