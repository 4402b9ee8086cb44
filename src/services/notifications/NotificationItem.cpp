/*
 * Builds a local notification and converts it to the record that the device queue takes. The
 * constructor fixes the fire time, cleans the text and fills the user data; Queue() later copies
 * these into the record.
 */
#include "services/notifications/NotificationItem.h"

#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/QorvexLocalNotifications.h"

#include <regex>

namespace casino {

namespace {

// Line breaks are removed, not replaced, so "a\nb" becomes "ab" while "a \n b" becomes "a b". They
// must go before the blank runs are collapsed, or each would turn into a space.
std::string oneLine(std::string text)
{
    text = replaceAll(replaceAll(text, "\r\n", ""), "\n", "");
    static const std::regex blanks("\\s+");
    return std::regex_replace(text, blanks, " ");
}

std::string sessionQid()
{
    const auto& services = sdk::Packages::ServicesCommon;
    const sdk::SessionPtr session = services.get() ? services->Client()->Session() : nullptr;
    return session ? session->Qid.ToString() : std::string();
}

} // namespace

// In the initialisers the parameter hides the field of the same name: a delay of 60 at Unix second
// 1000 gives triggerTimeSeconds 1060 and originalTriggerTimeSeconds 60.
NotificationItem::NotificationItem(
    std::string subtype, std::string uniqueId, int64_t triggerTimeSeconds, std::string message)
    : subtype(std::move(subtype))
    , triggerTimeSeconds(NotificationManager::CurrentUnixSeconds() + triggerTimeSeconds)
    , originalTriggerTimeSeconds(triggerTimeSeconds)
    , message(oneLine(std::move(message)))
    , uniqueId(std::move(uniqueId))
    , _androidNotifId(androidUniqueId++)
{
    // The parameters were moved from above, so the fields have to be read through this->.
    userDataDict.set("subtype", this->subtype);
    userDataDict.set("uniqueId", this->uniqueId);
    // Empty when the services or the session are missing.
    userDataDict.set("sender", sessionQid());
    // A day a second short, so that a delay of whole days never rounds down.
    userDataDict.set("day", std::to_string(originalTriggerTimeSeconds / 86399));
}

void NotificationItem::Queue(int counter) const
{
    UILocalNotification record;
    // The record takes the absolute time as text, not the delay.
    record.firedateunixts = std::to_string(triggerTimeSeconds);
    // An empty text is replaced, so the record always has a body.
    record.alertBody = message.empty() ? "empty message" : message;
    record.alertTitle = Localize::getGameName(true);
    record.ticker = record.alertTitle;
    record.id = std::to_string(_androidNotifId);
    record.alertLaunchImage = "jxt_notification_icon";
    record.userInfo = userDataDict;
    record.hasAction = false;
    platform::logInfo(platform::formatText("PN> Queue {0}: {1}", record.alertTitle, record.alertBody));
    QorvexLocalNotifications::QueueNotification(record);
}

std::string NotificationItem::ToString() const
{
    return platform::formatText(
        "triggerTimeSeconds: {0}\noriginalTriggerTimeSeconds: {1}\nmessage: {2}\nuniqueId: {3}\nsubtype: {4}",
        triggerTimeSeconds, originalTriggerTimeSeconds, message, uniqueId, subtype);
}

} // namespace casino
