/*
 * Runs push registration, the permission flags, the soft prompt's limits and the local
 * notifications around a pause. Registration goes from RegisterForPushNotifications() through
 * ConnectionWatcher(), which waits for a session, and CheckConnectionAndRegisterPN(), which waits
 * for the network, to ProcessPushNotificationRegistration(). pauseHandler() plans notifications
 * when the game pauses and reports and clears them when it resumes. Permissions and prompt
 * counters live in Settings, while the registration flags last only for the run.
 */
#include "services/notifications/NotificationManager.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/game/DialogRequests.h"
#include "core/game/LoadingScreen.h"
#include "core/game/ScreenShown.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/device/Notifications.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/json/Json.h"
#include "sdk/net/INetStatus.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "server/Server.h"
#include "services/StoredTime.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/QdkManager.h"
#include "services/notifications/NotificationLinks.h"
#include "services/notifications/QorvexLocalNotifications.h"
#include "services/notifications/QorvexPushNotification.h"
#include "services/startup/InitializationManager.h"

#include <cmath>

namespace casino {

namespace {

constexpr const char* softPromptTimeKey = "soft_notification_prompt";
constexpr const char* softPromptTriggerKey = "soft_notification_prompt_trigger_counter";
constexpr const char* softPromptCapKey = "soft_notification_prompt_cap_counter";

// Saves at once, so the player's choice does not depend on a later save.
void storeFlag(const char* key, bool value)
{
    Settings::setInt(key, value ? 1 : 0);
    Settings::save();
}

std::string nowText()
{
    return Time::utcNow().toString();
}

/// Push registration is tried once in a run of the game, and a reset keeps what that found; the next engine of the
/// same process is a new run, and tries again.
void forgetPushRegistration()
{
    NotificationManager::RegisterPNAttempted = false;
    NotificationManager::RegisteredForPushNotifications = false;
}

} // namespace

REGISTER_RESET(NotificationManager);
REGISTER_SHUTDOWN(forgetPushRegistration);

Shared<NotificationManager> NotificationManager::Instance()
{
    // The initialiser runs once, on the first call. init() must not call Instance(), as that would
    // re-enter the initialisation of this static.
    static const Shared<NotificationManager> instance = [] {
        auto manager = makeShared<NotificationManager>();
        // Lets logSoftPromptAnswer() see whether a manager exists without creating one.
        created = true;
        manager->init();
        return manager;
    }();
    return instance;
}

void NotificationManager::init()
{
    QorvexLocalNotifications::ClearNotifications();
    QorvexLocalNotifications::CancelAllLocalNotifications();
}

void NotificationManager::Initialize(InitializationManager& mgr)
{
    // Registers at startup only if the player has already allowed pushes.
    if (PushNotifsAllowed()) {
        if (Data::debugMode) {
            logWarning("PN> Registering for push notifications in initialize");
            if (AppSettings::serverLogPushNotifications)
                Server::sendLogInfo("PN", "Registering for push notifications in initialize");
        }
        RegisterForPushNotifications();
    }
    StatsManager::Instance()->LogCount("pn_enablement", "Enabled", "", "", "", "", 1);
    // The value is written only when it differs, which spares a save on later starts.
    if (Settings::getInt("LastNotifValue", -1) != 1) {
        Settings::setInt("LastNotifValue", 1);
        Settings::save();
    }
    // Completion is reported without waiting for the registration, which goes on in a coroutine
    // and may need a session and a network first.
    mgr.InitializationComplete(this);
    // Until this is set, pauseHandler() ignores pauses and resumes.
    isInitialized = true;
}

bool NotificationManager::PushNotifsAllowed()
{
    // Push is off until it is granted (default 0) and local is on until it is turned off (default
    // 1). Push needs both, so turning local notifications off also blocks push.
    return Settings::getInt(PushNotifAllowedKey, 0) == 1 && LocalNotifsAllowed();
}

void NotificationManager::setPushNotifsAllowed(bool allowed)
{
    storeFlag(PushNotifAllowedKey, allowed);
}

bool NotificationManager::LocalNotifsAllowed()
{
    return Settings::getInt(LocalNotifAllowedKey, 1) == 1;
}

void NotificationManager::setLocalNotifsAllowed(bool allowed)
{
    storeFlag(LocalNotifAllowedKey, allowed);
}

bool NotificationManager::PushNotifsAnswered()
{
    // Each soft step has its own answered flag, stored under the key with the step number
    // appended; InitialPrompt() reads the key without a number. Allowed pushes count as answered
    // at any step.
    return PushNotifsAllowed() || Settings::getInt(PushNotifPromptedKey + std::to_string(softStep), 0) == 1;
}

bool NotificationManager::InitialPrompt() const
{
    return Settings::getInt(PushNotifPromptedKey, 0) == 0;
}

bool NotificationManager::IsValidFacebookSession() const
{
    const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
    if (!session)
        return false;
    // atoi gives 0 for empty or non-numeric text, so such an id is treated as no session.
    const int qid = std::atoi(session->Qid.ToString().c_str());
    return qid != 0 && session->Snid == sdk::Snid::Facebook;
}

void NotificationManager::PushNotifSoftPromptAccepted()
{
    Settings::setInt(PushNotifAllowedKey, 1);
    // The flag just set is not enough on its own: with local notifications off this is still false
    // and nothing is registered.
    if (PushNotifsAllowed())
        Instance()->RegisterForPushNotifications();
}

void NotificationManager::ShowPushNotifSoftPrompt(bool initialGameLoad)
{
    // Opens no dialog itself; on the initial load it starts the registration if local
    // notifications are allowed, whether or not push is.
    if (LocalNotifsAllowed() && initialGameLoad)
        Instance()->RegisterForPushNotifications();
}

void NotificationManager::RegisterForPushNotifications()
{
    logInfo("PN> ====IN register for push notifications");
    if (AppSettings::serverLogPushNotifications)
        Server::sendLogInfo("PN", "IN register for push notifications");
    // RegisterPNAttempted is set only when the request goes out. Until then a repeated call gets
    // past this test and is stopped by connectionWatcherRunning in ConnectionWatcher().
    if (RegisteredForPushNotifications || RegisterPNAttempted)
        return;
    logInfo("PN> ====IN register for push notifications before starting connection watcher");
    if (AppSettings::serverLogPushNotifications)
        Server::sendLogInfo("PN", "IN register for push notifications before starting connection watcher");
    RoutineRunner::instance()->StartCoroutine(ConnectionWatcher(0));
}

Routine NotificationManager::ConnectionWatcher(int delaySeconds)
{
    // Keeps a single watcher going. The flag stays set after this routine ends and is cleared only
    // once the network wait in CheckConnectionAndRegisterPN() is over.
    if (connectionWatcherRunning)
        co_return;
    connectionWatcherRunning = true;
    if (delaySeconds > 0)
        co_yield RuxoWaitForSeconds(static_cast<float>(delaySeconds));
    // Checks for a session every 3 seconds with no limit, since the steps that follow are meant to
    // run with one.
    while (!QdkManager::Instance()->Qsession())
        co_yield RuxoWaitForSeconds(3);
    CheckConnectionAndRegisterPN();
}

void NotificationManager::CheckConnectionAndRegisterPN()
{
    logInfo("PN> ====In check connection and register PN");
    const std::shared_ptr<sdk::INetStatus> status = sdk::Packages::Net->NetStatus();
    // The lambda holds its own share of the status, which keeps it alive until the wait ends.
    status->WaitUntilOnline().ContinueWith([status](const sdk::Task<>&) {
        const Shared<NotificationManager> self = Instance();
        // Must be cleared before the watcher is started again below, or the new one would return
        // at once.
        self->connectionWatcherRunning = false;
        // The connection may be gone again by the time this runs, so it is tested once more; if it
        // is, the whole wait starts over after 3 seconds.
        if (status->IsOnline())
            self->ProcessPushNotificationRegistration();
        else
            RoutineRunner::instance()->StartCoroutine(self->ConnectionWatcher(3));
    });
}

void NotificationManager::ProcessPushNotificationRegistration()
{
    // Set before the outcome is known, so a failed request is not repeated in this run.
    RegisterPNAttempted = true;
    if (Data::debugMode) {
        logInfo("PN> Attempting to register of for Push Notifications");
        if (AppSettings::serverLogPushNotifications)
            Server::sendLogInfo("PN", "Attempting to register of for Push Notifications");
    }
    QorvexPushNotification::RegisterForRemoteNotifications(
        sdk::QorvexConstants::PushNotifSenderId,
        [](const std::optional<sdk::JsonObject>& data, const std::optional<std::string>& errorMessage) {
            // A failed registration is no registration: say so, and leave the flag down so that nothing is sent.
            if (errorMessage) {
                logError("PN> Failure while registering for PN: " + *errorMessage);
                if (AppSettings::serverLogPushNotifications)
                    Server::sendLogInfo("PN", "Failure while registering for PN: " + *errorMessage);
                return;
            }
            if (IS_PN_INCENTIVE_ENABLED)
                grantIncentiveCoins();
            // NotificationAction::notificationCanSend() sends nothing until this is true.
            RegisteredForPushNotifications = true;
            if (Data::debugMode) {
                const std::string text = data ? sdk::Json::Serialize(*data) : "null";
                logInfo("PN> Registered for PN successfully: " + text);
                if (AppSettings::serverLogPushNotifications)
                    Server::sendLogInfo("PN", "Registered for PN successfully: " + text);
            }
        },
        false);
}

void NotificationManager::DeRegisterFromPN()
{
    QorvexPushNotification::RemoveDeviceContactForQid([](const sdk::VelkResponse& response) {
        if (!response.Error())
            logInfo("PN> Removed Device (deregister) from PN contact");
        else
            logInfo("PN> error while attempting to remove device (deregister) contact: True");
    });
}

// More than a query: a true result also records the prompt, so call it once and only when the
// prompt will follow.
bool NotificationManager::canTriggerSoftPrompt()
{
    if (!ExperimentWrapper::PushNotificationSoftPrompt::isInExperiment() || PushNotifsAllowed())
        return false;
    // Without a readable stored time a default DateTime stands in for the last prompt.
    const DateTime lastPrompt =
        StoredTime::fromFileTimeText(Settings::getString(softPromptTimeKey)).value_or(DateTime());
    const int triggers = Settings::getInt(softPromptTriggerKey, 0);
    const int cap = Settings::getInt(softPromptCapKey, 1);
    const auto hoursSince = static_cast<float>((Time::utcNow() - lastPrompt).totalHours());
    // The cap counter starts at 1 and the test is >=, so a limit of 3 allows two prompts, at
    // counter 1 and 2. The throttle in hours must have passed and enough triggers must have been
    // counted as well.
    if (cap >= AppSettings::PUSH_NOTIF_SOFT_PROMPT_CAP
        || hoursSince < static_cast<float>(AppSettings::PUSH_NOTIF_SOFT_PROMPT_THROTTLE)
        || triggers < AppSettings::PUSH_NOTIF_SOFT_PROMPT_FREQUENCY)
        return false;
    Settings::setString(softPromptTimeKey, StoredTime::toFileTimeText(Time::utcNow()));
    Settings::setInt(softPromptCapKey, cap + 1);
    // Triggers are counted afresh after each prompt, so the next one needs the full number again.
    Settings::setInt(softPromptTriggerKey, 0);
    return true;
}

void NotificationManager::settingsPrompt()
{
    DialogRequests::showGeneric(Dict::create(D::TITLE, Localize::text("notifications"), D::MESSAGE,
                                    Localize::text("enable_notifs_in_settings")),
        true);
}

void NotificationManager::logSoftPromptAnswer()
{
    // created is tested first, and nothing here calls Instance(), so logging never brings a
    // manager into being.
    if (!created || !asking || !PushNotifsAnswered())
        return;
    StatsManager::Instance()->LogCount(
        "dialog", "notifications", "soft_prompt", PushNotifsAllowed() ? "ok" : "not_now", "", "click", 1);
    // Ends the question, so that one answer is logged only once.
    asking = false;
}

void NotificationManager::pauseHandler(bool pause)
{
    if (!isInitialized)
        return;
    if (pause) {
        Crittercism::LeaveBreadcrumb("GAME PAUSED -- " + nowText());
        // Comes before the planning, so the lists start empty, and before setBadgeNumber(), whose
        // notifsAdded value it would otherwise reset to 0.
        clearAllNotifications();
        // The badge is set even when local notifications are turned off.
        setBadgeNumber();
        if (LocalNotifsAllowed()) {
            populateNotifications();
            addPriorityNotifications();
            addReactivationNotifications();
        }
        return;
    }
    logWhereResumed();
    Crittercism::LeaveBreadcrumb("GAME UNPAUSED -- " + nowText());
    // Cancels on the device only. clearAllNotifications() would not do here, as it empties the
    // list that processUnpauseNotifications() still has to report.
    QorvexLocalNotifications::CancelAllLocalNotifications();
    processUnpauseNotifications();
}

// The first matching screen wins, with the base game ahead of loading and the lobbies. On any
// other screen nothing is logged.
void NotificationManager::logWhereResumed()
{
    std::string phylum;
    std::string klass;
    if (ScreenShown::isBaseGame()) {
        phylum = "game";
        klass = StatsManager::getGameName();
    } else if (LoadingScreen::isLoading()) {
        phylum = LoadingScreen::isDownloading() ? "game_download" : "game_load";
        // Only the optional's presence is tested, so a lobby at scroll position 0 still counts and
        // is logged as "0".
        klass = StatsManager::getGameName();
    } else if (const std::optional<int> lobbyScroll = ScreenShown::lobbyScroll()) {
        phylum = "lobby";
        klass = std::to_string(*lobbyScroll);
    } else if (const std::optional<int> vipLobbyScroll = ScreenShown::vipLobbyScroll()) {
        phylum = "vip_room";
        klass = std::to_string(*vipLobbyScroll);
    } else {
        return;
    }
    StatsManager::Instance()->LogCount("start_session", "game_resume", phylum, klass, "", "", 1);
}

void NotificationManager::clearAllNotifications()
{
    notifsAdded = 0;
    _allSetNotifications.clear();
    _allLocalNotifTimes.clear();
    QorvexLocalNotifications::ClearNotifications();
    QorvexLocalNotifications::CancelAllLocalNotifications();
}

void NotificationManager::processUnpauseNotifications()
{
    for (int i = 0; i < _allSetNotifications.count(); ++i)
        trackLocalNotification(_allSetNotifications[i], true);
    // Emptied after the report, so another resume without a pause between reports nothing twice.
    _allSetNotifications.clear();
    _allLocalNotifTimes.clear();
}

void NotificationManager::setBadgeNumber()
{
    const int inboxCount = NotificationLinks::inboxCount();
    if (inboxCount > 0)
        return setAndroidBadgeCount(inboxCount);
    // With an empty inbox the badge shows 1 and notifsAdded starts at BADGE_COUNT; with inbox
    // items the badge shows their number and notifsAdded stays at the 0 set by
    // clearAllNotifications().
    notifsAdded = BADGE_COUNT;
    setAndroidBadgeCount(1);
}

void NotificationManager::setAndroidBadgeCount(int count)
{
    platform::Notifications& device = platform::Notifications::current();
    if (count < 1) {
        device.clearBadge();
        count = 1;
    }
    device.setBadge(count);
}

int64_t NotificationManager::CurrentUnixSeconds()
{
    // Rounds to the nearest second, so 1000.5 gives 1001. NotificationItem adds its delay to this
    // value.
    return std::llround(Time::unixSeconds());
}

void NotificationManager::resetStaticClassData()
{
    // The flag goes down together with the list, so that an emptied catalogue is not taken for a
    // built one.
    isCatalogueBuilt = false;
    NotificationInfo::clearAllInfo();
}

} // namespace casino
