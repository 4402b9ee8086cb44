#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"
#include "sdk/services/ServiceClientResult.h"
#include "sdk/util/Snid.h"
#include "services/notifications/NotificationEvents.h"
#include "services/notifications/NotificationInfo.h"
#include "services/notifications/NotificationItem.h"
#include "services/startup/IDependencyInitializer.h"

namespace casino {

class InitializationManager;
class SocialMember;

/// Owns the player's notification switches, registers the device for pushes, plans the local notifications each time
/// the app goes to the background and reports them when it comes back, and sends pushes to friends.
class NotificationManager : public Counted, public IDependencyInitializer {
public:
    static constexpr int kSecondsPerDay = 86400;
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kSecondsPerTwoHours = 7200;
    static constexpr const char* PushNotifAllowedKey = "CanPushNotif";
    static constexpr const char* PushNotifPromptedKey = "AskedForPushNotif";
    static constexpr const char* LocalNotifAllowedKey = "CanLocalNotif";
    static constexpr int BADGE_COUNT = 1;

    static Shared<NotificationManager> Instance();
    /// Whether Instance() has made the manager yet.
    static bool exists() { return created; }

    List<std::string> GetDependencies() const override { return {"AuthManager", "SocialManager"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "NotificationManager"; }

    static bool PushNotifsAllowed();
    static void setPushNotifsAllowed(bool allowed);
    static bool LocalNotifsAllowed();
    static void setLocalNotifsAllowed(bool allowed);
    static bool PushNotifsAnswered();
    bool InitialPrompt() const;
    static bool DevicePushNotifsEnabled() { return true; }
    bool DeviceBadgesEnabled() const { return true; }
    bool IsValidFacebookSession() const;

    static void PushNotifSoftPromptAccepted();
    static void ShowPushNotifSoftPrompt(bool initialGameLoad);
    void RegisterForPushNotifications();
    static void DeRegisterFromPN();

    /// Says yes at most once per throttle period, and only after enough triggers.
    bool canTriggerSoftPrompt();
    static void settingsPrompt();
    /// Counts the player's answer to the soft prompt, when one waits to be counted.
    void logSoftPromptAnswer();

    void pauseHandler(bool pause);
    static void logWhereResumed();
    void clearAllNotifications();
    void processUnpauseNotifications();
    void setBadgeNumber();
    void setAndroidBadgeCount(int count);

    static int64_t CurrentUnixSeconds();
    static void resetStaticClassData();

    // Pushes to other players.
    void PushNotification(
        const List<Shared<SocialMember>>& recipients, NotificationEvents notEvent, const std::string& message);
    void PushNotification(
        const Shared<SocialMember>& recipient, NotificationEvents notEvent, const std::string& message);
    void PushNotification(
        sdk::Snid destsnid, const std::string& destqid, NotificationEvents notEvent, const std::string& message);
    void PushNotification(sdk::Snid destsnid, const std::string& destqid, int eventType, const std::string& message);
    void SocialPushNotification(const List<Shared<SocialMember>>& recipients, NotificationEvents notEvent);
    void SendSocialPushNotification(const std::string& destqid, NotificationEvents notEvent);
    static void SendPushNotificationToQidCallback(const sdk::JsonReply& result);
    static void grantIncentiveCoins();

    // Local notifications.
    void populateNotifications();
    bool setNotification(const NotificationMessage& notifMess, int64_t triggerTimeSeconds);
    void addPriorityNotifications();
    void addSuperStreakBonusNotification();
    void addReactivationNotifications();
    void trackLocalNotification(const NotificationItem& item, bool unPause);
    /// Moves a time out of the night, and refuses one within two hours of another; not used by setNotification.
    int64_t scheduleTime(int64_t seconds);
    void testLocalNotifications(int seconds);

    static inline bool RegisterPNAttempted = false;
    static inline bool AllowEnv3PushNotifs = false;
    static inline int notifsAdded = 0;
    static inline bool RegisteredForPushNotifications = false;
    static inline bool asking = false;
    static inline int softStep = 0;
    static inline bool DayZero = false;
    /// Whether the reward for allowing push notifications is on offer, and whether the server found the player eligible
    /// for it: EnablePNPromptDialog asks the server and reads them under its own names, IS_INCENTIVE_ENABLED and
    /// IS_ELIGIBLE; registering grants the reward.
    static inline bool IS_PN_INCENTIVE_ENABLED = false;
    static inline bool IS_PN_INCENTIVE_ELIGIBLE = false;

    bool isInitialized = false;
    List<NotificationItem> _allSetNotifications;
    List<DateTime> _allLocalNotifTimes;
    bool connectionWatcherRunning = false;

private:
    void init();
    Routine ConnectionWatcher(int delaySeconds);
    void CheckConnectionAndRegisterPN();
    void ProcessPushNotificationRegistration();

    static inline bool created = false;
    static inline bool isCatalogueBuilt = false;
};

} // namespace casino
