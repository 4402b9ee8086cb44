/*
 * Runs rewarded videos over the platform's RewardedVideo and turns its events into game state.
 * PerformInit registers the static listeners, then requests initialization with the current
 * player's qId; the answer comes to a listener, which sets the flags behind isAdAvailable().
 * Further events update availability, pass a watched video on to WatchToEarnLinks, and mute or
 * restore the sound. The state is static, as the listeners run without an instance, and is cleared
 * at shutdown rather than by a game reset.
 */
#include "services/ads/SupersonicAdManager.h"
#include "services/ads/WatchToEarnLinks.h"

#include "core/data/Data.h"
#include "media/audio/Audio.h"
#include "platform/device/RewardedVideo.h"
#include "platform/math/Color.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

// Empty when there is no player or the player has no social member yet; PerformInit takes that as
// a reason not to initialize.
std::string playerQid()
{
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    return player && player->socialMember ? player->socialMember->qId : std::string();
}

void debugLog(const std::string& text)
{
    if (!Data::debugMode)
        return;
    logInfo(text);
    WatchToEarnLinks::debugLog(text);
}

// The log text is built only when server logging is on, from the ids last sent, so a call made
// before initialization reports "notyet" for both.
void sampledInfo(const std::string& name, const std::string& functionName, const std::string& title = {})
{
    if (WatchToEarnLinks::shouldServerLog())
        Server::sendLogInfo(name, SupersonicAdManager::generateServerLog(functionName, title, ""));
}

void logStat(bool isFailure)
{
    WatchToEarnLinks::logStat(isFailure);
}

void refreshCarousel()
{
    WatchToEarnLinks::offersChanged();
}

} // namespace

// Nothing here belongs to a session: the advertiser's state lasts as long as the app.
static void forgetAdState()
{
    SupersonicAdManager::resetStaticClassData();
}

REGISTER_SHUTDOWN(forgetAdState);

Shared<SupersonicAdManager> SupersonicAdManager::Instance()
{
    static const Shared<SupersonicAdManager> instance = makeShared<SupersonicAdManager>();
    return instance;
}

// Puts back the values the header starts with, including the ids that generateServerLog reports.
void SupersonicAdManager::resetStaticClassData()
{
    SUPERSONIC_APP_KEY = "NOTYET";
    SUPERSONIC_UNIQUE_ID = initAppKeySent = initIdSent = "notyet";
    _isInitialized = _isAdAvailable = false;
    initExtraData = {};
    viewLimit = -1;
    oldMusicMuted = oldSoundMuted = false;
}

void SupersonicAdManager::enableListeners()
{
    RewardedVideo& video = RewardedVideo::current();
    // A later login registers again; an earlier registration must not answer twice.
    video.initSucceeded.remove(&RewardedVideoInitSuccess);
    video.initSucceeded.add(&RewardedVideoInitSuccess);
    video.initFailed.remove(&RewardedVideoInitFail);
    video.initFailed.add(&RewardedVideoInitFail);
    video.availabilityChanged.remove(&RewardedVideoAvailabilityChange);
    video.availabilityChanged.add(&RewardedVideoAvailabilityChange);
    video.rewarded.remove(&RewardedVideoAdCredited);
    video.rewarded.add(&RewardedVideoAdCredited);
    video.closed.remove(&RewardedVideoDidClose);
    video.closed.add(&RewardedVideoDidClose);
    video.opened.remove(&RewardedVideoDidOpen);
    video.opened.add(&RewardedVideoDidOpen);
    video.ended.remove(&RewardedVideoEnd);
    video.ended.add(&RewardedVideoEnd);
    video.started.remove(&RewardedVideoStart);
    video.started.add(&RewardedVideoStart);
}

void SupersonicAdManager::PerformInit()
{
    RewardedVideo::current().start();
    // Listeners go in before initialize() is called, so that its success or failure cannot arrive
    // unheard.
    enableListeners();
    Crittercism::LeaveBreadcrumb("Supersonic init");
    OrderedMap<std::string, std::string> extraData = {{"custom_client", "android"}};
    Crittercism::LeaveBreadcrumb("Supersonic initRewardedVideo");
    const std::string qid = playerQid();
    // Without an id the ids already recorded as sent stay as they were, and the listeners just
    // registered stay in place.
    if (qid.empty()) {
        logError("No qdk user id found, cancelling Supersonic init.");
        return;
    }
    SUPERSONIC_UNIQUE_ID = qid;
    RewardedVideo::current().initialize(SUPERSONIC_APP_KEY, SUPERSONIC_UNIQUE_ID);
    // Separate copies record what was really sent, since the two public fields can be changed
    // afterwards. They must be set before sampledInfo below, which writes them into its log text.
    initAppKeySent = SUPERSONIC_APP_KEY;
    initIdSent = SUPERSONIC_UNIQUE_ID;
    // These entries go only into the server log, as "[data_key_custom_client=android]"; the
    // initialize() call does not receive them.
    initExtraData = std::move(extraData);
    logInfo("Supersonic.initRewardedVideo client: android");
    sampledInfo("SS_PerformInit", "PerformInit", "Initializing Supersonic SDK");
}

// Does not consult isAdAvailable(), so checking it is up to the caller. The outcome comes back
// through the listeners and not from this call.
void SupersonicAdManager::showRewardedVideo()
{
    Crittercism::LeaveBreadcrumb("Supersonic ShowAd");
    debugLog("Calling super sonic api to play video : ");
    RewardedVideo::current().show();
    sampledInfo("supersonicShowAd", "ShowAd", "Supersonic Showing Ad");
}

// Joins bracketed "[key=value]" parts behind the title. With the title "T" and the function "F"
// the text starts "T[functionName=F][adManager=Supersonic]", goes on with the sent ids and the
// extra data, and ends with the caller's extra text unchanged.
std::string SupersonicAdManager::generateServerLog(
    const std::string& functionName, const std::string& title, const std::string& extra)
{
    std::string text = title + "[functionName=" + functionName + "][adManager=Supersonic][init_app_id=" + initAppKeySent
        + "][init_unique_id=" + initIdSent + "]";
    for (const auto& [key, value] : initExtraData)
        text += "[data_key_" + key + "=" + value + "]";
    return text + extra;
}

void SupersonicAdManager::RewardedVideoInitSuccess()
{
    // The player can change between the request and its answer. The id from the latest PerformInit
    // must therefore still be the current player's, or videos stay off for this player.
    if (SUPERSONIC_UNIQUE_ID == playerQid()) {
        StatsManager::Instance()->LogCount("w2e", "adrequest", "finish", "", "yes", "", 1);
        logInfo("RewardedVideoInitSuccess");
        _isInitialized = true;
        // A video is presumed to be on offer from here until an availability event says otherwise.
        _isAdAvailable = true;
        logStat(false);
    } else {
        logStat(true);
        logError("QIDs from supersonic and current user do not match, turning w2e off");
        // Clearing this flag alone is enough, because isAdAvailable() needs both flags.
        _isInitialized = false;
    }
    sampledInfo("SS_RewardedVideoInitSuccess", "RewardedVideoInitSuccess");
    refreshCarousel();
}

void SupersonicAdManager::RewardedVideoInitFail(std::string description)
{
    StatsManager::Instance()->LogCount("w2e", "adrequest", "finish", "", "no", description, 1);
    debugLog("VIDEO FAIL: " + description);
    logStat(true);
    _isInitialized = false;
    CustomLog::Log::log("RewardedVideoInitFail " + description, Color::red());
    logError("RewardedVideoInitFail " + description);
    // Failures go to the server without asking shouldServerLog(), unlike the sampled events.
    Server::sendLogError(
        generateServerLog("RewardedVideoInitFail", description, "[errorError.GetDescription=" + description + "]"));
    logError(description);
    refreshCarousel();
}

void SupersonicAdManager::RewardedVideoAvailabilityChange(bool doVideosExist)
{
    // The flag keeps its former value until the end of the method, so logStat runs only when
    // availability flips. The analytics counts below run on each event, repeated or not.
    if (doVideosExist) {
        if (!_isAdAvailable)
            logStat(true);
        StatsManager::Instance()->LogCount("w2e", "adrequest", "start", "", "yes", "", 1);
        sampledInfo("SS_RewardedVideoMoreOffers", "RewardedVideoMoreOffers");
        CustomLog::Log::log("RewardedVideoMoreOffers", Color::green());
    } else {
        StatsManager::Instance()->LogCount("w2e", "adrequest", "start", "", "no", "", 1);
        if (_isAdAvailable)
            logStat(false);
        sampledInfo("SS_RewardedVideoNoMoreOffers", "RewardedVideoNoMoreOffers");
        logInfo("RewardedVideoNoMoreOffers");
        CustomLog::Log::log("RewardedVideoNoMoreOffers", Color::red());
    }
    // Must come after the comparisons above and before the carousel is refreshed, as the
    // carousel's slide follows whether a video is on offer.
    _isAdAvailable = doVideosExist;
    refreshCarousel();
}

void SupersonicAdManager::RewardedVideoAdCredited()
{
    WatchToEarnLinks::videoWatched();
}

void SupersonicAdManager::RewardedVideoDidOpen()
{
    debugLog("Video did open!");
    // The player's own settings are saved before muting; in the reverse order the close would
    // restore silence. This relies on each open being followed by its close before the next open.
    oldMusicMuted = Audio::muteMusic();
    oldSoundMuted = Audio::muteSound();
    Audio::setMuteMusic(true);
    Audio::setMuteSound(true);
}

void SupersonicAdManager::RewardedVideoDidClose()
{
    debugLog("Video did close!");
    // Restores what was saved at the opening, so a player who had muted only the music gets the
    // sounds back and keeps the music off.
    Audio::setMuteMusic(oldMusicMuted);
    Audio::setMuteSound(oldSoundMuted);
    refreshCarousel();
}

} // namespace casino
