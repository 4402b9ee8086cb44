/*
 * Sends gifts and requests to friends one at a time and settles the credits the sender gets back.
 * Each kind of send fills an argument table and hands it to queueGift, which may take a turn from
 * the credit allowance and appends the gift to a shared queue. sendNextGiftRequest sends the front
 * gift if no request is pending, and the gift stays in front until a callback removes it. Success
 * reports it to the server and pays the sender; failure returns the turn and lets friends be tried
 * again. Charms are counted apart, against a daily limit.
 */
#include "store/rewards/Gifts.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/inbox/InboxDialog.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/Qid.h"
#include "server/Server.h"
#include "services/identity/SocialManager.h"
#include "services/identity/SocialMember.h"
#include "store/rewards/Gift.h"
#include "store/rewards/SendGiftAction.h"

#include <algorithm>

namespace casino {

namespace {

// A missing argument reads as empty, because not every kind of send sets "subcategory" or
// "creative", which the statistics ask for.
std::string argumentOf(const Shared<Gift>& gift, const char* key)
{
    return gift->args.valueOr(key, "");
}

constexpr int secondsPerDay = 86400;

int64_t today()
{
    // Integer division gives a day number that changes every 86400 seconds: 86399 is day 0 and
    // 86400 is day 1.
    return GameTimer::currentTime() / secondsPerDay;
}

/// The top bar counts the credits up behind whatever the player does next, so they are told as they land: on the
/// inbox that sent them, whose dialog would hold a toast back until it closed, or else by a toast saying what they
/// were for. The send that the batch given carries is what the server pays back for.
void payTheSenderBack(Gift::PayBack payBack, int sendBatch)
{
    const bool isAnswer = payBack == Gift::PayBack::ANSWERING;
    SlotsPlayer::instance()->credits->addClaimed(
        Glb::CREDIT_SEND_RETURN_AMOUNT, sendBatch, isAnswer ? "answer credits gift" : "send credits gift", true, true);
    const char* toast = isAnswer             ? "credits_back_for_answering_{0}"
        : payBack == Gift::PayBack::INVITING ? "credits_back_for_inviting_{0}"
                                             : "credits_back_for_sending_{0}";
    if (!InboxDialog::tellCreditsLanding(Glb::CREDIT_SEND_RETURN_AMOUNT))
        ToasterManager::announceCredits(toast, Glb::CREDIT_SEND_RETURN_AMOUNT);
}

} // namespace

REGISTER_RESET(Gifts);

// The source sets both the statistics and the toast: "neighbor" is logged as neighbor /
// all_friends and thanked as an invitation, while any other source becomes the subcategory of
// gift_coin. isInboxInvite only picks the panel, which later decides how requestErrorCallback
// treats a failure.
void Gifts::sendCredits(const List<Shared<SocialMember>>& recipients, const std::string& message, bool acceptAndThank,
    const std::string& qtrackSource, bool isInboxInvite)
{
    const bool isNeighbor = qtrackSource == "neighbor";
    Args args;
    args.set("type", RequestType::SEND_CREDITS);
    args.set("message", message);
    args.set("gift_credit_type", acceptAndThank ? "thank_you_credits" : "gifting_credits");
    args.set("channel", "request");
    args.set("category", isNeighbor ? "neighbor" : "gift_coin");
    args.set("subcategory", isNeighbor ? "all_friends" : qtrackSource);
    queueGift(recipients, std::move(args),
        isInboxInvite ? InboxDialog::PanelType::INVITE : InboxDialog::PanelType::HELP,
        isNeighbor ? Gift::PayBack::INVITING : Gift::PayBack::SENDING);
}

// Pays back as an answer whatever the source is, so the sender sees the text for answering even
// for "neighbor".
void Gifts::answerWithCredits(const List<Shared<SocialMember>>& recipients, const std::string& message,
    const std::string& qtrackSource, const std::string& eventId)
{
    Args args;
    args.set("type", RequestType::SEND_CREDITS);
    args.set("message", message);
    args.set("event", eventId);
    args.set("channel", "request");
    if (qtrackSource == "neighbor") {
        args.set("category", "neighbor");
    } else {
        args.set("category", "gift_coin");
        args.set("subcategory", qtrackSource);
    }
    queueGift(recipients, std::move(args), InboxDialog::PanelType::ASK_FOR_CREDITS, Gift::PayBack::ANSWERING);
}

// Goes through addSendGift, so it neither uses the credit allowance nor pays anything back.
void Gifts::sendSpinsBonus(const List<Shared<SocialMember>>& recipients, const std::string& message,
    const std::string& bonusGame, const std::string& slotsGame, const std::string& paytableSet)
{
    Args args;
    args.set("type", RequestType::SEND_GIFT_BONUS);
    args.set("message", message);
    args.set("bonus_game", bonusGame);
    args.set("slots_game", slotsGame);
    args.set("pay_table_set", paytableSet);
    args.set("channel", "request");
    args.set("category", "gift_bonus_spin");
    addSendGift(recipients, std::move(args), InboxDialog::PanelType::NONE);
}

void Gifts::sendCharm(
    const List<Shared<SocialMember>>& recipients, const std::string& message, const std::string& charmType)
{
    Args args;
    args.set("type", RequestType::SEND_CHARM);
    args.set("message", message);
    args.set("charm_type", charmType);
    args.set("channel", "request");
    args.set("category", "gift_charm");
    addSendGift(recipients, std::move(args), InboxDialog::PanelType::NONE);
    // Counted when queued, not when the network answers, so charmGiftsLeftToday is already lower
    // for the next send.
    countCharmGifts(recipients.count());
}

// A count from another day is ignored here without being reset; countCharmGifts does that on the
// next send. The count can pass the limit, hence the floor: with a limit of 10, 8 sent and 3 more
// leave 0, not -1.
int Gifts::charmGiftsLeftToday()
{
    if (charmGiftsDay != today())
        return Glb::CHARM_SEND_LIMIT;
    return std::max(0, Glb::CHARM_SEND_LIMIT - charmGiftsSent);
}

void Gifts::countCharmGifts(int friends)
{
    // The old count must go before the new gifts are added, or yesterday's charms would use up
    // today's limit.
    if (charmGiftsDay != today()) {
        charmGiftsDay = today();
        charmGiftsSent = 0;
    }
    charmGiftsSent += friends;
    if (charmGiftsLeftToday() > 0)
        return;
    // With nothing left, charms are switched off for every friend, not just for those who were
    // sent one.
    for (const Shared<SocialMember>& member : SocialMember::allFriends)
        member->canSendCharms = false;
}

void Gifts::registerEventDelegates()
{
    Server::registerEventDelegate("send_gift_refused", &Gifts::giftRefused, true);
}

void Gifts::giftRefused(Shared<JSON> data)
{
    if (!data)
        return;
    logInfo("Gifts not delivered: " + data->toString());
    // Only charms have a limit of the player's own; a refusal means that today's were spent before this visit counted.
    if (data->getString("gift_type") != RequestType::SEND_CHARM || data->getString("reason") != "daily_limit")
        return;
    // Adding the whole limit leaves nothing for today whatever was counted before, and also
    // switches charms off for all friends.
    countCharmGifts(Glb::CHARM_SEND_LIMIT);
    // The selector took the charm as sent, so the player hears which friends it did not reach.
    List<std::string> names;
    // Ids that match no known member are left out, and if none match there is no dialog.
    for (const std::string& qid : split(data->getString("to"), ',', EmptyParts::Drop)) {
        if (const Shared<SocialMember> member = SocialMember::findByQId(qid))
            names.push_back(member->firstName);
    }
    if (names.empty())
        return;
    // The last name is set apart for the "and". A, B and C become "A, B" and "C", while a single
    // name is used as it is.
    std::string who = names.back();
    if (names.count() > 1) {
        names.removeAt(names.count() - 1);
        who = Localize::text("names_{0}_and_{1}", join(names, ", "), who);
    }
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("charm_gifts_spent"), D::MESSAGE,
        Localize::text("charm_gifts_not_sent_{0}_{1}", who, Glb::CHARM_SEND_LIMIT)));
}

void Gifts::askForCredits(
    const List<Shared<SocialMember>>& recipients, const std::string& message, const std::string& tabName)
{
    Args args;
    args.set("type", RequestType::ASK_FOR_CREDITS);
    args.set("message", message);
    args.set("inbox", "true");
    args.set("channel", "request");
    args.set("category", "ask_for_credits");
    args.set("subcategory", tabName);
    args.set("creative", "bottom_nav");
    addSendGift(recipients, std::move(args), InboxDialog::PanelType::NONE);
}

void Gifts::addSendGift(const List<Shared<SocialMember>>& recipients, Args args, InboxDialog::PanelType inboxPanelType)
{
    queueGift(recipients, std::move(args), inboxPanelType, Gift::PayBack::NONE);
}

// The single way into the queue. The gift must be complete before it is pushed, because
// sendNextGiftRequest may send it at once.
void Gifts::queueGift(const List<Shared<SocialMember>>& recipients, Args args, InboxDialog::PanelType inboxPanelType,
    Gift::PayBack payBack)
{
    if (recipients.empty()) {
        logWarning("Tried to send a gift without any recipients.");
        return;
    }
    const auto gift = makeShared<Gift>();
    gift->inboxPanelType = inboxPanelType;
    gift->args = std::move(args);
    // Each credit send pays the sender back while the day's allowance lasts. The server pays only for a send that it
    // hears of, so the credits wait for that, and a send that fails gives its turn back.
    if (const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        payBack != Gift::PayBack::NONE && player->creditSendLimit >= 1) {
        // The turn is taken when the gift is queued, so waiting gifts cannot share one. With one
        // turn left and two sends queued, the first is paid back and the second keeps NONE. That
        // mark also tells the failure paths whether there is a turn to return.
        --player->creditSendLimit;
        gift->payBack = payBack;
    }
    gift->setRecipients(recipients);
    gifts.push_back(gift);
    sendNextGiftRequest();
}

void Gifts::sendNextGiftRequest()
{
    // A gift queued during a request just waits; giftRequestCompleteCallback calls this again when
    // the request succeeds.
    if (gifts.empty() || _isRequestPending)
        return;
    const Shared<Gift> gift = gifts.front();
    // Set before the request goes out because the callbacks clear it; set afterwards, it could
    // stay on if one of them ran during the call.
    _isRequestPending = true;
    // Added before the arguments are turned into JSON, so that it counts towards the length.
    if (!gift->args.contains("sendkey"))
        gift->args.set("sendkey", "");

    const std::string data = JSON::createJsonString("", JsonValue(gift->args));
    // The size is made an int before the subtraction, so a request within the limit gives a zero
    // or negative excess instead of wrapping round.
    if (const int excess = static_cast<int>(data.size()) - MAX_REQUEST_DATA_LENGTH; excess >= 1) {
        std::string& message = gift->args["message"];
        // The message is the only part that may be shortened. If removing all of it would not be
        // enough, the gift is dropped.
        if (static_cast<int>(message.size()) < excess) {
            logWarning("Gift request data is too long, and message is too long to truncate to make it fit: " + data);
            // It can never be sent, so it leaves the queue as a failed request would, and the next one may go.
            if (gift->payBack != Gift::PayBack::NONE)
                ++SlotsPlayer::instance()->creditSendLimit;
            gifts.removeAt(0);
            // Must be cleared before the call below, which would otherwise return at its first
            // check and leave the queue waiting.
            _isRequestPending = false;
            sendNextGiftRequest();
            return;
        }
        // A request 30 bytes over with a 100-byte message keeps 70 bytes of it. The message is a
        // reference into the gift's arguments, so the shorter text is also what is sent below.
        message.resize(message.size() - excess);
    }

    List<sdk::Snuid> ids;
    for (const std::string& id : gift->fbIds)
        ids.push_back(sdk::Snuid(id));
    SocialManager::Instance()->SendRequestToFriends(ids, gift->args, gift->args.valueOr("message", ""),
        Delegate<void(List<std::string>)>(&giftRequestCompleteCallback),
        Delegate<void()>([] { requestErrorCallback("Could not SendRequestToFriends"); }));
}

// Finishes the front gift, which is the one the pending request was sent for. The order matters:
// recipients first, then the server, the payment, the queue and the next request.
void Gifts::giftRequestCompleteCallback(List<std::string> successIds)
{
    if (gifts.empty()) {
        logWarning("No Gift was found in the queue to process in the Facebook callback!");
        return;
    }
    // This copy of the pointer keeps the gift alive after it leaves the queue, since the
    // statistics still read it.
    const Shared<Gift> gift = gifts.front();
    // Fills in the numeric ids that the log line and the statistics below use.
    gift->setSuccessfulRecipients(successIds);
    logInfo("Gift reached " + join(successIds, ",") + " of " + join(gift->fbIds, ",") + ", players "
        + join(gift->successQidsStr, ","));

    // The send runs inside batchOf, so the credits paid back can be tied to the batch that carried
    // it.
    const int sendBatch = CreditLedger::batchOf([&gift] { SendGiftAction::sendGift(gift, ""); });
    if (gift->payBack != Gift::PayBack::NONE)
        payTheSenderBack(gift->payBack, sendBatch);
    Settings::setString("requestResultURL", "");
    gifts.removeAt(0);
    // Cleared after the gift has left the queue, so that the call at the end takes the next gift
    // and does not send this one twice.
    _isRequestPending = false;

    StatsManager::Instance()->LogMessage(argumentOf(gift, "channel"), "", gift->successQids,
        argumentOf(gift, "category"), argumentOf(gift, "subcategory"), argumentOf(gift, "creative"), "", "");
    sendNextGiftRequest();
}

// Undoes what the send assumed. The turn is returned only if this gift took one, and the friends
// become available again for the same kind of send.
void Gifts::requestErrorCallback(const std::string& errorMsg)
{
    logInfo("Gift Request error: " + errorMsg);
    if (!gifts.empty()) {
        const Shared<Gift> gift = gifts.front();
        if (gift->payBack != Gift::PayBack::NONE)
            ++SlotsPlayer::instance()->creditSendLimit;
        // Invitations from the inbox are handed back to the dialog by network id, if it is still
        // open, and the members' flags are left alone.
        if (gift->inboxPanelType == InboxDialog::PanelType::INVITE) {
            if (InboxDialog::isOpen())
                InboxDialog::inviteErrorCallback(gift->fbIds);
        } else {
            const std::string type = argumentOf(gift, "type");
            for (const std::string& id : gift->fbIds) {
                const Shared<SocialMember> member = SocialMember::find(id);
                if (!member)
                    continue;
                if (type == RequestType::SEND_CREDITS)
                    member->canSendCredits = true;
                else if (type == RequestType::SEND_GIFT_BONUS)
                    member->canSendBonus = true;
                else if (type == RequestType::ASK_FOR_CREDITS)
                    member->canAskForCredits = true;
            }
        }
        // The failed gift is removed and not retried. Its friends had to be read from it first.
        gifts.removeAt(0);
    }
    if (const auto bottom = MainLobbyBottomOverlayMVL::instance())
        bottom->resetAllGiftNotifications();
    _isRequestPending = false;
}

// Flattens all the lists into one, in order. Each entry gives one id, so duplicates stay and an
// entry without "snUid" gives an empty string.
List<std::string> Gifts::getCallbackFbIds(const OrderedMap<std::string, List<Args>>& args)
{
    List<std::string> ids;
    for (const auto& [key, list] : args) {
        for (const Args& entry : list)
            ids.push_back(entry.valueOr("snUid", ""));
    }
    return ids;
}

// Takes the value after "request=" up to the next "&": "page?request=12&to=5" gives "12". A
// missing or empty value gives the text "ERROR", which callers must check for.
std::string Gifts::getCallbackRequestId(const std::string& requestURL)
{
    logInfo("Request URL:" + requestURL);
    const std::size_t start = requestURL.find("request=");
    if (start == std::string::npos)
        return "ERROR";
    // Without a following parameter the id runs to the end of the address.
    const std::size_t end = requestURL.find('&', start);
    const std::string parameter = requestURL.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t equals = parameter.find('=');
    const std::string id = parameter.substr(equals + 1);
    return id.empty() ? "ERROR" : id;
}

// Gifts still waiting are dropped, so a late success callback that finds the queue empty only logs
// a warning. Day -1 matches no real day, so the full charm limit is available again.
void Gifts::resetStaticClassData()
{
    gifts = {};
    _isRequestPending = false;
    charmGiftsSent = 0;
    charmGiftsDay = -1;
}

} // namespace casino
