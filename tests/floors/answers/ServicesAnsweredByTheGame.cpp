// What the game's services ask of the game, answered as they would be with no game up: the server's events go to no
// dialog and its requests name no data version, the sounds know no machine and no developer panel listens, a tapped
// link runs nothing, no dialog stands in front of the interface, there is no player, no login screen, no inbox, no
// machine, no package and no campaign, and no purchase can be made.

#include "media/assets/DisplayAsset.h"
#include "media/audio/AudioTracking.h"
#include "media/audio/GameSounds.h"
#include "media/text/links/SdfTextHyperLinker.h"
#include "sdk/logging/CustomLog.h"
#include "sdk/services/Packages.h"
#include "server/DataVersions.h"
#include "server/ServerEventTargets.h"
#include "services/ads/WatchToEarnLinks.h"
#include "services/experiments/ExperimentLinks.h"
#include "services/identity/LoginScreen.h"
#include "services/identity/PlayerIdentity.h"
#include "services/notifications/NotificationLinks.h"
#include "services/support/HelpShift.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchLinks.h"

namespace casino {

// The payload is dropped unread, here and in the other empty bodies that take data, so even a null
// pointer would do no harm.
void ServerEventTargets::showSuperStreakBonus(const Shared<JSON>& data) {}

void ServerEventTargets::showCollectBonus(const Shared<JSON>& data) {}

// This agrees with showCollectBonus above: as that keeps nothing, the answer stays false even
// straight after a call to it.
bool ServerEventTargets::isCollectBonusShown()
{
    return false;
}

void ServerEventTargets::processAutoclaimOutcome(const Shared<JSON>& data) {}

void ServerEventTargets::addBonusEventIdentifier(const std::string& name, int gameNum) {}

void ServerEventTargets::showMissedBonusSummary(const Shared<JSON>& data) {}

void ServerEventTargets::showMissedPurchaseMultiplier(const Shared<JSON>& data) {}

void ServerEventTargets::markTimerActionCalled() {}

std::string DataVersions::gameData()
{
    // ServicesAlone.cpp compares this with "0" and exits with 1 on any other text, so the two have
    // to change together.
    return "0";
}

std::string DataVersions::globalData()
{
    // Unlike gameData, this gives an empty string, so the two answers don't compare equal.
    return {};
}

std::string GameSounds::gameKeyPath(const std::string& gameKey)
{
    return {};
}

const OrderedMap<std::string, std::string>* GameSounds::soundMap(const std::string& gameKey)
{
    // Null says that there is no map at all, which differs from a pointer to an empty map, and a
    // caller has to test it before looking up a sound.
    return nullptr;
}

bool AudioTracking::isTracking()
{
    return false;
}

void AudioTracking::logAudioNotFound(const std::string& key) {}

// The arguments are neither read nor kept, so a call leaves no trace whether or not the caller
// asked isTracking first.
void AudioTracking::logAudioPlay(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
    float relativePitch, float relativeDelay, float loops)
{
}

void AudioTracking::logAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error) {}

void AudioTracking::trackAudioCheck(const Ref<PlayingAudio>& playingAudio) {}

void AudioTracking::trackAbort(const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio) {}

void AudioTracking::trackStop(const Ref<PlayingAudio>& playingAudio) {}

const Shader* DisplayAsset::optionShader()
{
    return nullptr;
}

void SdfTextHyperLinker::runAction(const std::string& action) {}

Ref<SceneObject> WidgetExt::dialogAnchor()
{
    return nullptr;
}

void WidgetExt::switchBackKey(bool on) {}

Ref<SceneObject> TouchLinks::openDialog()
{
    return nullptr;
}

void TouchLinks::togglePanel() {}

void TouchLinks::toggleMachineTestPanel() {}

Shared<PlayerIdentity> PlayerIdentity::instance()
{
    return nullptr;
}

// The callback is dropped without being called, so a caller that goes on only once it is answered
// would never go on here.
void PlayerIdentity::facebookLogin(AnswerDelegate originatorCallback) {}

void LoginScreen::show() {}

// Control simply returns to the caller and nothing restarts.
void LoginScreen::loginFailedPromptRestart() {}

void LoginScreen::logDeviceMapping(std::optional<int64_t> networkId, std::optional<int64_t> userId) {}

void NotificationLinks::announceIncentiveCredits(int64_t amount) {}

int NotificationLinks::inboxCount()
{
    return 0;
}

std::optional<std::string> NotificationLinks::gameName(const std::string& gameKey)
{
    // No value is given for any key, which a caller can tell apart from a name that is present but
    // empty.
    return std::nullopt;
}

int ExperimentLinks::loveWeekLength()
{
    // A caller that divides by this length has to rule out zero first.
    return 0;
}

Shared<PurchasablePackage> ExperimentLinks::packageNamed(const std::string& keyName)
{
    return nullptr;
}

std::optional<std::string> ExperimentLinks::earlyAccessGameKey()
{
    // An empty string here would count as a value and pass for a key.
    return std::nullopt;
}

void HelpShift::validateReward(const std::string& rewardKey) {}

void WatchToEarnLinks::logStat(bool isFailure) {}

void WatchToEarnLinks::videoWatched() {}

bool WatchToEarnLinks::shouldServerLog()
{
    return false;
}

void WatchToEarnLinks::offersChanged() {}

void WatchToEarnLinks::debugLog(const std::string& text) {}

} // namespace casino

// These last definitions stand outside casino because sdk and CustomLog are declared at global
// scope, and a qualified definition has to stand in a namespace that encloses its declaration.
bool sdk::Packages::PaymentsManagerEnabled()
{
    return false;
}

bool sdk::Packages::PaymentsFirstLoad()
{
    return false;
}

bool sdk::Packages::PaymentsPurchaseInProgress()
{
    return false;
}

void CustomLog::Log::sendReport(const std::string& subject, const std::string& body) {}
