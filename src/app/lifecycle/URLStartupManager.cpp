/*
 * Carries a launch link through three stages: checkForLaunchData moves it into the settings,
 * parsePlayerPrefURL turns it into pairs and blanks the setting, and processActions runs the pairs
 * once an Overlay exists. Pairs that come too early stay in actionParams until a later check.
 * After the actions, the same pairs tell where the visit came from.
 */
#include "app/lifecycle/URLStartupManager.h"

#include "app/player/SlotsPlayer.h"
#include "features/inbox/InboxDialog.h"
#include "features/promotions/DoSomething.h"
#include "lobby/overlay/Overlay.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/device/LaunchLink.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "services/startup/InitializationManager.h"
#include "store/rewards/RewardAction.h"
#include <utility>

namespace casino {

namespace {

constexpr const char* storedUrlKey = "launchURL";

Shared<URLStartupManager> manager;

void forgetUrlManager()
{
    manager = nullptr;
}

std::string valueOf(
    const URLStartupManager::Parameters& parameters, const std::string& key, const std::string& fallback = {})
{
    // A key that is present with an empty value gives that empty value and not the fallback.
    const std::string* value = parameters.find(key);
    return value ? *value : fallback;
}

void runAction(const std::string& key, const std::string& value)
{
    // Keys that match nothing here, such as src or aff, are passed over and read afterwards by
    // logVisitURL.
    if (key == "rewardKey" || key == "reward_key")
        RewardAction::validateReward(value);
    else if (key == "app_request_type" && value == "user_to_user")
        InboxDialog::showDialog(InboxDialog::Tab::NONE);
    else if (key == "destination")
        DoSomething::now(value);
}

} // namespace

REGISTER_SHUTDOWN(forgetUrlManager);

Shared<URLStartupManager> URLStartupManager::Instance()
{
    if (!manager)
        manager = makeShared<URLStartupManager>();
    return manager;
}

void URLStartupManager::Initialize(InitializationManager& mgr)
{
    // At startup the link is only stored, so initialization can be reported complete at once.
    checkForLaunchData();
    mgr.InitializationComplete(this);
}

void URLStartupManager::pauseHandler(bool paused)
{
    if (!paused && SlotsPlayer::isLoggedIn)
        checkUrl();
}

void URLStartupManager::checkForLaunchData()
{
    const std::string url = LaunchLink::current();
    // Forgotten as soon as it is read, so that the next resume does not take the same link for a
    // new one.
    LaunchLink::forget();
    // An empty link must not overwrite one that was stored earlier and is still to be parsed.
    if (!url.empty())
        Settings::setString(storedUrlKey, url);
}

void URLStartupManager::checkUrl()
{
    checkForLaunchData();
    if (const std::string url = Settings::getString(storedUrlKey); url != oldURL) {
        parsePlayerPrefURL();
        // The copy was taken before parsing blanked the setting, so this keeps the link itself and
        // not an empty string.
        oldURL = url;
    }
    if (!actionParams.empty() && Overlay::instance())
        processActions();
}

void URLStartupManager::parsePlayerPrefURL()
{
    const std::string url = unescapeFormField(Settings::getString(storedUrlKey));
    // Returning here leaves actionParams as they are, so pairs still waiting for the Overlay are
    // not lost.
    if (url.empty())
        return;
    Crittercism::LeaveBreadcrumb("Launch URL: " + url);
    actionParams = parametersOf(url);
    Settings::setString(storedUrlKey, "");
}

URLStartupManager::Parameters URLStartupManager::parametersOf(const std::string& url)
{
    const size_t mark = url.find('?');
    const size_t queryStart = mark == 0 || mark == std::string::npos ? url.size() : mark;
    const std::string path = replaceAll(replaceAll(url.substr(0, queryStart), "marivelle://", ""), "jaxtrelle://", "");

    Parameters parameters;
    const List<std::string> segments = split(path, '/');
    // Segments are taken two at a time, and a last one without a partner is dropped: a/b/c gives
    // only a=b.
    for (int i = 0; i + 1 < segments.count(); i += 2) {
        if (!segments[i].empty() && !segments[i + 1].empty())
            parameters.set(segments[i], segments[i + 1]);
    }
    for (const std::string& piece : splitAny(url.substr(queryStart), "?&#")) {
        if (const List<std::string> pair = split(piece, '='); pair.count() == 2)
            parameters.set(pair[0], pair[1]);
    }
    return parameters;
}

void URLStartupManager::processActions()
{
    // Emptied before any action runs, so an action that leads back to checkUrl does not run the
    // same pairs again.
    const Parameters parameters = std::exchange(actionParams, {});
    for (const auto& [key, value] : parameters) {
        CustomLog::Log::log("Process action name: " + key + " -- value: " + value);
        runAction(key, value);
    }
    logVisitURL(parameters);
}

void URLStartupManager::logVisitURL(const Parameters& parameters)
{
    // src goes before fb_action_types, and aff before fb_source. A link that has crt but none of
    // these four is not logged.
    const std::string source = valueOf(parameters, "src", valueOf(parameters, "fb_action_types"));
    const std::string kingdom = valueOf(parameters, "aff", valueOf(parameters, "fb_source"));
    const std::string phylum = valueOf(parameters, "crt", "other");
    if (source.empty() && kingdom.empty())
        return;

    // A link with only aff goes out on the channel "direct", while a source of a%3Ab is logged as
    // a:b.
    const std::string channel = source.empty() ? "direct" : replaceAll(source, "%3A", ":");
    StatsManager::Instance()->LogVisit(channel, 0, 0, true, kingdom, phylum, "", "", phylum);
}

} // namespace casino
