#pragma once

#include "core/Prelude.h"
#include "features/inbox/InboxDialog.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class Gift;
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

    static List<std::string> getCallbackFbIds(const OrderedMap<std::string, List<Args>>& args);
    static std::string getCallbackRequestId(const std::string& requestURL);

    static void resetStaticClassData();

    static inline List<Shared<Gift>> gifts;
    static inline bool _isRequestPending = false;

    /// The longest request data that the network takes.
    static constexpr int MAX_REQUEST_DATA_LENGTH = 255;

private:
    static void queueGift(const List<Shared<SocialMember>>& recipients, Args args,
        InboxDialog::PanelType inboxPanelType, const std::string& returnCreditsReason);
};

} // namespace casino
