// The local notifications planned each time the app goes to the background, and their reports.

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/QdkManager.h"
#include "services/notifications/NotificationManager.h"

#include <cstdlib>

namespace casino {

namespace {

// Turns the message list in the login data into local notifications and reports them to analytics.
// populateNotifications has to run after login data arrives, since the planners draw their
// messages from what it stores in NotificationInfo. The hourly bonus, super streak and
// reactivation planners work out a delay in seconds from now and pass it to setNotification, which
// queues the item, keeps it in _allSetNotifications and tracks it as scheduled.
constexpr const char* hourlyBonusType = "notif_hourly_bonus_jxt";
constexpr const char* superStreakType = "notif_super_streak_jxt";
constexpr const char* reactivationType = "notif_react_jxt";
constexpr const char* superStreakExpiryKey = "super_streak_expiration_time";
// Days of absence counted from the moment of planning. Day 0 is a special case that fires after
// two hours and only while DayZero is set.
constexpr int reactivationDays[] = {0, 1, 2, 7, 14, 30, 60};

// Matches by substring, so suffixed variants pass. A new family has to be added here too, or
// populateNotifications drops its entries.
bool isKeptFamily(const std::string& type)
{
    return containsText(type, "notif_react") || containsText(type, "notif_hourly_bonus")
        || containsText(type, "notif_super_streak");
}

// The first reactivation day a message may be used for. With min 7 it fits days 7, 14, 30 and 60;
// without options it fits every day.
int minimumDay(const NotificationMessage& message)
{
    return message.options ? message.options->getInt("min", 0) : 0;
}

} // namespace

void NotificationManager::populateNotifications()
{
    // Returning before login data exists leaves the flag unset, so a later call can still build
    // the catalogue. Once built, further calls do nothing and entries are not added twice.
    if (!Data::login || isCatalogueBuilt)
        return;
    for (const Shared<JSON>& entry : Data::login->getJsonArray("mobile_notifs.properties")) {
        if (!entry)
            continue;
        const std::string type = entry->getString("notif_type", "");
        const std::string key = entry->getString("loc_key", "");
        const std::string optionsText = entry->getString("options", "");
        Shared<JSON> options;
        if (!optionsText.empty()) {
            options = JSON::parse(optionsText);
            // Only options that parse can disable an entry. Unreadable options keep the entry,
            // which is then stored with null options and so has no minimum day.
            if (options && options->isValid() && options->getBool("disabled"))
                continue;
        }
        std::string message;
        if (!NotificationInfo::getNotificationMessage(key, message) || !isKeptFamily(type))
            continue;
        NotificationInfo::addInfo(type, key, message, options && options->isValid() ? options : nullptr);
    }
    isCatalogueBuilt = true;
}

// Takes a delay, not a clock time. Zero is accepted, a negative delay or a missing type is
// refused, and true means the item was queued and recorded.
bool NotificationManager::setNotification(const NotificationMessage& notifMess, int64_t triggerTimeSeconds)
{
    logInfo(formatText("PN> add Local Notification( {0}, {1})", notifMess.key.value_or(""), triggerTimeSeconds));
    if (notifMess.notifType.value_or("").empty()) {
        logInfo("NotificationManager -- setNotification -- notifType is null or empty, aborting");
        return false;
    }
    if (triggerTimeSeconds < 0) {
        logInfo("NotificationManager -- setNotification -- triggerTimeSeconds after scheduling is <0, aborting.");
        return false;
    }
    const NotificationItem item(
        *notifMess.notifType, notifMess.key.value_or(""), triggerTimeSeconds, notifMess.message.value_or(""));
    // Counted up before queueing, so the item gets a number of its own rather than the previous
    // item's.
    ++notifsAdded;
    item.Queue(notifsAdded);
    _allSetNotifications.push_back(item);
    trackLocalNotification(item, false);
    return true;
}

void NotificationManager::addPriorityNotifications()
{
    const bool isInExperiment = ExperimentWrapper::LocalNotificationHourlyBonus::isInExperiment();
    if (Data::debugMode)
        logInfo(formatText("PN> ExperimentWrapper.LocalNotificationHourlyBonus.isInExperiment {0}", isInExperiment));
    // The experiment gates the super streak notification as well as the hourly bonus one.
    if (!isInExperiment)
        return;
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    // A missing timer skips only the hourly bonus; the super streak is still tried.
    if (const Shared<GameTimer> timer = player ? player->dailyBonusCountdown() : nullptr)
        setNotification(NotificationInfo::getRandomMessage(hourlyBonusType), timer->timeRemaining());
    addSuperStreakBonusNotification();
}

// Plans a reminder a configurable number of hours before the streak expires, for players on daily
// bonus day 7 or later.
void NotificationManager::addSuperStreakBonusNotification()
{
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    if (!Data::liveData || !player || player->dailyBonusDay() < 7)
        return;
    const int expiry = Settings::getInt(superStreakExpiryKey, -1);
    const int now = GameTimer::currentTime();
    // An expiry in the past is reset to -1, the same value that a missing setting reads as, so a
    // stale streak is not considered again.
    if (expiry < now) {
        Settings::setInt(superStreakExpiryKey, -1);
        return;
    }
    if (expiry < 0)
        return;
    const int offset = Data::liveData->getInt("LOCAL_NOTIF_SUPER_STREAK_HOURLY_OFFSET", 8);
    if (offset < 0)
        return;
    if (Data::debugMode)
        logInfo(formatText("PN> SuperStreak LocalNotif Hourly Offest: {0}", offset));
    // With an offset of 8 hours, a streak ending in 36000 seconds gives 36000 - 28800 = 7200. One
    // ending in 20000 seconds gives -8800, so the reminder moment has passed and nothing is set.
    const int64_t delay = static_cast<int64_t>(expiry) - offset * kSecondsPerHour - now;
    if (delay < 1)
        return;
    setNotification(NotificationInfo::getRandomMessage(superStreakType), delay);
    if (Data::debugMode)
        logInfo(formatText("PN> SuperStreak LocalNotif Hourly Offest: {0} in {1} seconds", offset, delay));
}

// Plans at most one message for each listed day. The pool is shared by all the days and a chosen
// message leaves it, so no entry is used twice in one call.
void NotificationManager::addReactivationNotifications()
{
    List<NotificationMessage> pool = NotificationInfo::getAllMessagesOfType(reactivationType);
    if (pool.empty()) {
        logWarning("PN> No valid reactivation notifications found.");
        return;
    }
    for (const int day : reactivationDays) {
        if (day == 0 && !DayZero)
            continue;
        // Draws are random and may hit the same unsuitable message again, so they are capped at
        // the pool size. With three messages left a day gets three draws, and it stays without a
        // notification if none of them fits.
        const int attempts = pool.count();
        for (int attempt = 0; attempt < attempts && !pool.empty(); ++attempt) {
            const int index = Random::range(0, pool.count());
            if (minimumDay(pool[index]) > day)
                continue;
            // Copied before the removal, which would otherwise pull the element away from under a
            // reference.
            const NotificationMessage chosen = pool[index];
            pool.removeAt(index);
            int64_t delay = static_cast<int64_t>(day) * kSecondsPerDay;
            if (day == 0) {
                // Cleared only once a day 0 message has been found, so a later call plans no
                // second one unless the flag is set again.
                DayZero = false;
                delay = kSecondsPerTwoHours;
            }
            setNotification(chosen, delay);
            break;
        }
    }
}

// Called with unPause false when an item is planned, and with true to report what became of it.
void NotificationManager::trackLocalNotification(const NotificationItem& item, bool unPause)
{
    const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
    if (!session) {
        logError("NotificationManager -- trackLocalNotification -- QSession is null so not sending logMessage");
        return;
    }
    std::string status = "scheduled";
    // triggerTimeSeconds is compared as Unix time: if it is still ahead the notification had not
    // fired and counts as canceled, otherwise as sent. originalTriggerTimeSeconds below is a
    // delay.
    if (unPause)
        status = item.triggerTimeSeconds > CurrentUnixSeconds() ? "canceled" : "sent";
    const int toQid = std::atoi(session->Qid.ToString().c_str());
    const DateTime fireTime =
        Time::utcNow().toLocalTime().addSeconds(static_cast<double>(item.originalTriggerTimeSeconds));
    StatsManager::Instance()->LogMessage(
        "local_pn", status, toQid, item.subtype, item.uniqueId, "", "", fireTime.toString("h:mm tt"));
}

// Both refusals come back negative: a negative input is returned unchanged, a clash gives -1.
int64_t NotificationManager::scheduleTime(int64_t seconds)
{
    if (seconds < 0) {
        logWarning(
            "NotificationManager -- scheduleTime -- attempting to schedule a notification with negative seconds.");
        return seconds;
    }
    const DateTime now = Time::utcNow().toLocalTime();
    const DateTime target = now.addSeconds(static_cast<double>(seconds));
    int64_t adjusted = seconds;
    // Hours 0 to 6 move to the 7 o'clock hour and 23 to the same hour next morning, keeping the
    // minutes. 03:20 gains 4 hours and becomes 07:20; 23:40 gains 1 + 7 hours and becomes 07:40.
    if (target.hour() <= 6)
        adjusted += static_cast<int64_t>(7 - target.hour()) * kSecondsPerHour;
    else if (target.hour() == 23)
        adjusted += static_cast<int64_t>(24 - target.hour()) * kSecondsPerHour + 25200;
    for (const DateTime& reserved : _allLocalNotifTimes) {
        if (std::abs((reserved - target).totalSeconds()) < kSecondsPerTwoHours)
            return -1;
    }
    // The moved time is what gets reserved, and only after acceptance, so a refused request takes
    // up no slot.
    _allLocalNotifTimes.push_back(now.addSeconds(static_cast<double>(adjusted)));
    return adjusted;
}

void NotificationManager::testLocalNotifications(int seconds)
{
    // The catalogue has to be filled first, or there may be no hourly bonus message to draw.
    populateNotifications();
    const NotificationMessage message = NotificationInfo::getRandomMessage(hourlyBonusType);
    if (!message.notifType) {
        if (Data::debugMode)
            logInfo(formatText("PN> test local notif unable to be added {0}", hourlyBonusType));
        return;
    }
    const bool added = setNotification(message, seconds);
    if (Data::debugMode) {
        logInfo(added ? formatText("PN> test local notif added {0}", hourlyBonusType)
                      : formatText("PN> test local notif FAILED to be added {0}, reason should be logged above",
                            hourlyBonusType));
    }
}

} // namespace casino
