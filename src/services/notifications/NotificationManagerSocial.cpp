// Pushes to other players, and the reward for allowing pushes.

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayerResource.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "server/Server.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/IncentivizedPushNotificationAction.h"
#include "services/notifications/NotificationLinks.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/QorvexPushNotification.h"

#include <charconv>

namespace casino {

namespace {

// Sends pushes to other players by two routes and grants the reward for allowing pushes. The
// PushNotification overloads narrow a list or a member down to a qid and send the caller's own
// text, while SocialPushNotification sends an event whose template id comes from live data. Both
// routes need RegisteredForPushNotifications, which is checked in the overload taking an event and
// in the SocialPushNotification loop, not in the methods that do the sending. They share recordFor
// for the common fields and one callback that logs failures.
const char* templateKeyOf(NotificationEvents event)
{
    switch (event) {
    case NotificationEvents::RequestCoins:
        return "SOCIAL_NOTIF_TEMPLATE_REQUEST_COINS";
    case NotificationEvents::RequestCoinsGranted:
        return "SOCIAL_NOTIF_TEMPLATE_REQUEST_COINS_GRANTED";
    case NotificationEvents::SendCoins:
        return "SOCIAL_NOTIF_TEMPLATE_SEND_COINS";
    case NotificationEvents::SendSpins:
        return "SOCIAL_NOTIF_TEMPLATE_SEND_SPINS";
    case NotificationEvents::Jackpot:
        return "SOCIAL_NOTIF_TEMPLATE_JACKPOT";
    case NotificationEvents::StartPlaying:
        return "SOCIAL_NOTIF_TEMPLATE_STARTPLAYING";
    default:
        return nullptr;
    }
}

// The whole text has to be a number that fits: "123" gives 123, while "12a", an empty text or an
// overflowing value gives 0.
int64_t qidNumber(const std::string& qid)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(qid.data(), qid.data() + qid.size(), value);
    return error == std::errc() && end == qid.data() + qid.size() ? value : 0;
}

// Empty when there is no player or no social member, so the sender name may be blank.
std::string playerFullName()
{
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    return player && player->socialMember ? player->socialMember->fullName() : std::string();
}

// Builds the part both routes have in common. The qid goes into appData as the original text, even
// where qidNumber would turn it into 0.
PushNotification recordFor(const std::string& destqid, sdk::JsonObject message)
{
    PushNotification push;
    push.message = std::move(message);
    push.appData = {{"qid", destqid}, {"snID", "Facebook"}, {"title", Localize::getGameName(true)}};
    // AllowEnv3PushNotifs switches the sandbox mark off in a sandbox build; outside the sandbox it
    // changes nothing.
    push.sandbox = Data::IsSandbox && !NotificationManager::AllowEnv3PushNotifs;
    return push;
}

} // namespace

void NotificationManager::PushNotification(
    const List<Shared<SocialMember>>& recipients, NotificationEvents notEvent, const std::string& message)
{
    for (const Shared<SocialMember>& member : recipients) {
        logInfo(formatText("PN> PushNotification {0} {1} {2}", member->qId, enumName(notEvent), message));
        PushNotification(member, notEvent, message);
    }
}

// Members are addressed by their qId and always under the Facebook network id.
void NotificationManager::PushNotification(
    const Shared<SocialMember>& recipient, NotificationEvents notEvent, const std::string& message)
{
    if (!recipient)
        return;
    logInfo("PN> PushNotification Snid.Facebook Facebook");
    PushNotification(sdk::Snid::Facebook, recipient->qId, notEvent, message);
}

void NotificationManager::PushNotification(
    sdk::Snid destsnid, const std::string& destqid, NotificationEvents notEvent, const std::string& message)
{
    if (!exists())
        return;
    // The flag concerns this device's own registration, not the recipient's: a player who has not
    // registered sends nothing.
    if (!RegisteredForPushNotifications) {
        if (Data::debugMode)
            logInfo(formatText("PN> Can't send Push Notification {0} - {1}", enumName(notEvent), message));
        return;
    }
    logInfo(formatText("PN> Sending Push Notification {0} {1} {2} {3}", toText(destsnid), destqid,
        static_cast<int>(notEvent), message));
    // The cast selects the overload taking an int. Passing notEvent itself would pick this same
    // method again and recurse without end.
    PushNotification(destsnid, destqid, static_cast<int>(notEvent), message);
}

// Sends without checking registration, so callers that need the check go through the overload
// taking an event. eventType and destsnid are only logged here and do not reach the payload.
void NotificationManager::PushNotification(
    sdk::Snid destsnid, const std::string& destqid, int eventType, const std::string& message)
{
    logInfo(formatText("PN> PushNotification {0} {1} {2} {3}", toText(destsnid), destqid, eventType, message));
    const sdk::JsonObject params = {{"contents", message}, {"subject", ""}};
    // Template id "-1" goes with literal text in contents, in place of a configured template.
    const sdk::JsonObject body = {{"locale", "en_US"}, {"template_id", "-1"}, {"params", params}};
    QorvexPushNotification::SendPushNotificationToQid(
        qidNumber(destqid), recordFor(destqid, body), &SendPushNotificationToQidCallback);
}

void NotificationManager::SocialPushNotification(
    const List<Shared<SocialMember>>& recipients, NotificationEvents notEvent)
{
    for (const Shared<SocialMember>& member : recipients) {
        if (!exists())
            continue;
        if (!RegisteredForPushNotifications) {
            if (Data::debugMode)
                logInfo("PN> Can't send Push Notification " + enumName(notEvent));
            // The flag is the same for every recipient, so the first refusal ends the whole list.
            return;
        }
        logInfo(formatText("PN> Sending Push Notification {0} {1}", member->qId, enumName(notEvent)));
        SendSocialPushNotification(member->qId, notEvent);
    }
}

// Sends one event to one player without checking registration; SocialPushNotification does that
// before calling.
void NotificationManager::SendSocialPushNotification(const std::string& destqid, NotificationEvents notEvent)
{
    sdk::JsonObject params = {{"SENDER_NAME", playerFullName()}};
    std::string templateId = "-1";
    if (const char* templateKey = templateKeyOf(notEvent)) {
        // Live data supplies the id as text. It is trimmed so that stray spaces in the
        // configuration do not become part of the id, and it falls back to "-1" when the key or
        // live data is absent.
        templateId = Data::liveData ? trim(Data::liveData->getString(templateKey, "-1")) : "-1";
    } else {
        // Events for which templateKeyOf returns null carry their own text: the game name for
        // players, or a visible error in debug mode so that the missing mapping is noticed.
        params.set("contents",
            Data::debugMode ? "ERROR: Missing template for Social Notif " + enumName(notEvent)
                            : Localize::getGameName(true));
        params.set("subject", "");
    }
    const sdk::JsonObject body = {{"locale", "en_US"}, {"template_id", templateId}, {"params", params}};
    // The struct keyword is needed because inside this class the plain name PushNotification finds
    // the member functions, which hide the type.
    struct PushNotification push = recordFor(destqid, body);
    // Only this route tells the receiving side which event it was; recordFor does not add it.
    push.appData.set("NotificationEvent", enumName(notEvent));
    QorvexPushNotification::SendPushNotificationToQid(qidNumber(destqid), push, &SendPushNotificationToQidCallback);
}

// Shared by both routes. Success ends here, and a failure is only logged: nothing is sent again.
void NotificationManager::SendPushNotificationToQidCallback(const sdk::JsonReply& result)
{
    if (Data::debugMode)
        logInfo(formatText("PN> SendPushNotificationToQidCallback IsSuccessful? {0}", result.PeekSuccessful()));
    if (result.PeekSuccessful())
        return;
    // A failed reply may carry no response, in which case that part of the message stays empty.
    const std::string response = result.Response ? toText(result.Response) : std::string();
    const std::string message =
        formatText("PN> Push Notification send failed, Error Message: {0} Error: {1}", response, result.ToString());
    // The setting governs only the report to the server; the local error log is written either
    // way.
    if (AppSettings::serverLogPushNotifications)
        Server::sendLogError(message, "NotificationManager.SendPushNotificationToQidCallback");
    logError(message);
}

void NotificationManager::grantIncentiveCoins()
{
    // The server pays the reward once to each account and its reply says what it paid, so that is what the player is
    // shown: a second device, or an account paid already, is shown nothing that is not paid.
    IncentivizedPushNotificationAction::grantIncentive([](Shared<JSON> reply) {
        // A missing reply counts as 0 credits, so it neither changes the balance nor announces
        // anything.
        const int64_t amount = reply ? reply->getLong("credits") : 0;
        const Shared<PlayerIdentity> player = PlayerIdentity::instance();
        if (amount <= 0 || !player || !player->credits)
            return;
        player->credits->add(amount, "Incentivized PN enable", true, true);
        // The registration answers after the prompt that named the reward has gone.
        NotificationLinks::announceIncentiveCredits(amount);
    });
    // Cleared whatever the reply says, so the offer ends for this session's flag even when nothing
    // was paid.
    IS_PN_INCENTIVE_ELIGIBLE = false;
}

} // namespace casino
