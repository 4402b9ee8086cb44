#pragma once

#include "core/Prelude.h"
#include "features/inbox/InboxDialog.h"
#include "platform/base/OrderedMap.h"
#include "store/rewards/Gift.h"

namespace casino {

class JSON;
class SocialMember;

/// Sends gifts and requests to friends: one social-network request at a time, after which the server is told whom
/// it reached.
class Gifts {
public:
    struct RequestType {
        static constexpr const char* SEND_CREDITS = "send_credits";
        static constexpr const char* SEND_GIFT_BONUS = "send_gift_bonus";
        static constexpr const char* ASK_FOR_CREDITS = "ask_for_credits";
        static constexpr const char* SEND_CHARM = "send_charm";
    };
    using Args = OrderedMap<std::string, std::string>;

    static void sendCredits(const List<Shared<SocialMember>>& recipients, const std::string& message,
        bool acceptAndThank, const std::string& qtrackSource, bool isInboxInvite);
    static void answerWithCredits(const List<Shared<SocialMember>>& recipients, const std::string& message,
        const std::string& qtrackSource, const std::string& eventId);
    static void sendSpinsBonus(const List<Shared<SocialMember>>& recipients, const std::string& message,
        const std::string& bonusGame, const std::string& slotsGame, const std::string& paytableSet);
    static void sendCharm(
        const List<Shared<SocialMember>>& recipients, const std::string& message, const std::string& charmType);
    static void askForCredits(
        const List<Shared<SocialMember>>& recipients, const std::string& message, const std::string& tabName);

    static void addSendGift(
        const List<Shared<SocialMember>>& recipients, Args args, InboxDialog::PanelType inboxPanelType);
    static void sendNextGiftRequest();
    static void giftRequestCompleteCallback(List<std::string> successIds);
    static void requestErrorCallback(const std::string& errorMsg);

    /// How many more friends may be sent a charm today: the day's limit less the charms sent today in this visit, or
    /// none once the server has refused one past the limit. A new visit's friend list says who can still take one.
    static int charmGiftsLeftToday();
    /// Counts charms sent to friends; once the day's are spent, no friend is offered one again today.
    static void countCharmGifts(int friends);
    static void registerEventDelegates();
    /// The server's answer to gifts it did not deliver.
    static void giftRefused(Shared<JSON> data);

    static List<std::string> getCallbackFbIds(const OrderedMap<std::string, List<Args>>& args);
    static std::string getCallbackRequestId(const std::string& requestURL);

    static void resetStaticClassData();

    static inline List<Shared<Gift>> gifts;
    static inline bool _isRequestPending = false;
    /// The charms sent today, and the day (in days of the server's clock) that they count.
    static inline int charmGiftsSent = 0;
    static inline int64_t charmGiftsDay = -1;

    /// The longest request data that the network takes.
    static constexpr int MAX_REQUEST_DATA_LENGTH = 255;

private:
    static void queueGift(const List<Shared<SocialMember>>& recipients, Args args,
        InboxDialog::PanelType inboxPanelType, Gift::PayBack payBack);
};

} // namespace casino
