/*
 * Asks the server which friends accept a push and sends the pushes once the answer is in. Each
 * send method passes ids and a callback to notificationCanSend(), which creates the action and
 * parks the callback in waitingCallback. canSendReceived() later turns the answer into members and
 * runs that callback. The push texts are therefore built at answer time, not when the send method
 * is called.
 */
#include "services/notifications/NotificationAction.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "server/Server.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationManager.h"

namespace casino {

namespace {

// Only the latest request's callback is kept, as the answer does not say which request it answers.
NotificationAction::NotificationCanSendCallback waitingCallback;

void canSendReceived(Shared<JSON> data)
{
    // The slot is emptied before the callback runs, so a callback that asks again can store a new
    // one without losing it. An answer without the expected object uses up the callback too,
    // without running it.
    const NotificationAction::NotificationCanSendCallback callback = std::exchange(waitingCallback, {});
    const Shared<JSON> canSend = data ? data->getJSON(NotificationAction::CAN_SEND_NOTIF) : nullptr;
    if (!canSend)
        return;
    List<Shared<SocialMember>> members;
    for (const std::string& qid : canSend->getKeyList()) {
        // The answer maps each id to a yes or no. In the sandbox a no is ignored, so every listed
        // id that belongs to a known member passes.
        if (!canSend->getBool(qid) && !Data::IsSandbox)
            continue;
        if (const Shared<SocialMember> member = SocialMember::findByQId(qid))
            members.push_back(member);
        else
            logWarning("Returned true to a Qid that wasn't really a friend : " + qid);
    }
    // Runs even when no member passed, so callbacks must cope with an empty list.
    if (callback)
        callback(members);
}

List<std::string> qidsOf(const List<Shared<SocialMember>>& members)
{
    List<std::string> qids;
    for (const Shared<SocialMember>& member : members)
        qids.push_back(member->qId);
    return qids;
}

std::string playerFullName()
{
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    return player && player->socialMember ? player->socialMember->fullName() : std::string();
}

} // namespace

REGISTER_RESET(NotificationAction);

void NotificationAction::resetStaticClassData()
{
    // An answer that arrives after a reset then finds no callback and sends nothing.
    waitingCallback = {};
}

void NotificationAction::notificationCanSend(const std::string& qid, NotificationCanSendCallback callback)
{
    // The explicit list selects the other overload. An empty id is dropped here, because a list
    // holding one empty string would pass the emptiness test there.
    if (!qid.empty())
        notificationCanSend(List<std::string>{qid}, std::move(callback));
}

void NotificationAction::notificationCanSend(const List<std::string>& qids, NotificationCanSendCallback callback)
{
    if (qids.empty() || !NotificationManager::RegisteredForPushNotifications)
        return;
    // The ids are set on the new action after construction; they must be there before
    // appendSpecificJSON() writes the request.
    makeShared<NotificationAction>(ActionPriority::HIGH, NOTIF_CAN_SEND)->qids = qids;
    waitingCallback = std::move(callback);
    Server::registerEventDelegate(NOTIF_CAN_SEND, &canSendReceived);
}

void NotificationAction::sendJackpotNotifications(const std::string& gameName)
{
    logInfo("PN> sendJackpotNotifications");
    notificationCanSend(qidsOf(SocialMember::friendPlayers), [](List<Shared<SocialMember>> members) {
        NotificationManager::Instance()->SocialPushNotification(members, NotificationEvents::Jackpot);
    });
}

void NotificationAction::sendStartPlayingNotifications(const std::string& gameName)
{
    // The game name is captured by value because the callback runs after this method has returned.
    notificationCanSend(qidsOf(SocialMember::friendPlayers), [gameName](List<Shared<SocialMember>> members) {
        // One message is picked per answer, so all friends get the same text. A pick without a key
        // means the catalogue has nothing of this type, and no push goes out.
        const NotificationMessage picked = NotificationInfo::getRandomMessage("notif_social_play");
        if (!picked.key)
            return;
        const std::string text = Localize::text(*picked.key, gameName);
        for (const Shared<SocialMember>& member : members)
            NotificationManager::Instance()->PushNotification(member, NotificationEvents::StartPlaying, text);
    });
}

void NotificationAction::sendCompletedChallenge(const Shared<SocialMember>& challenger)
{
    // The challenger is dereferenced below, so a null one ends the call first.
    if (!challenger)
        return;
    notificationCanSend(challenger->qId, [](List<Shared<SocialMember>> members) {
        const Shared<PlayerIdentity> player = PlayerIdentity::instance();
        const std::string firstName = player && player->socialMember ? player->socialMember->firstName : "";
        const std::string text = Localize::text("notif_challenge_complete_{0}", firstName);
        for (const Shared<SocialMember>& member : members) {
            // The challenger's id went through the server check like any other, but only a
            // Facebook member is sent this push.
            if (member && member->isFacebookMember())
                NotificationManager::Instance()->PushNotification(member, NotificationEvents::CompletedChallenge, text);
        }
    });
}

void NotificationAction::sendSpins(const List<Shared<SocialMember>>& friends)
{
    logInfo("PN> sendSpins");
    notificationCanSend(qidsOf(friends), [](List<Shared<SocialMember>> members) {
        NotificationManager::Instance()->SocialPushNotification(members, NotificationEvents::SendSpins);
    });
}

void NotificationAction::sendChallenges(const List<Shared<SocialMember>>& friends, const std::string& game)
{
    logInfo("PN> sendChallenges");
    notificationCanSend(qidsOf(friends), [game](List<Shared<SocialMember>> members) {
        // The full name fills {0} and the game {1}; without a known player the name is empty. The
        // whole list goes out in one call with this one text.
        const std::string text = Localize::text("notif_challenge_received_1_{0}_{1}", playerFullName(), game);
        NotificationManager::Instance()->PushNotification(members, NotificationEvents::SendChallenge, text);
    });
}

void NotificationAction::sendCoins(const List<Shared<SocialMember>>& friends)
{
    logInfo("PN> sendCoins");
    notificationCanSend(qidsOf(friends), [](List<Shared<SocialMember>> members) {
        NotificationManager::Instance()->SocialPushNotification(members, NotificationEvents::SendCoins);
    });
}

void NotificationAction::appendSpecificJSON(std::string& builder) const
{
    // The table names which properties each action type sends and is built once, while the ids are
    // passed anew for each action.
    static const PropertyTable propertiesLookup = {{NOTIF_CAN_SEND, {QIDS}}};
    appendListedProperties(builder, propertiesLookup, {{QIDS, std::vector<std::string>(qids.begin(), qids.end())}});
}

} // namespace casino
