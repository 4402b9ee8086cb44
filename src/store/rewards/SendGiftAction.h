#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

class Gift;

/// Tells the server whom a gift reached on the social network, so that it can deliver it to their inboxes.
class SendGiftAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr const char* SEND_GIFT = "send_gift";
    static constexpr const char* GIFT_TYPE = "gift_type";
    static constexpr const char* MESSAGE = "message";
    static constexpr const char* TO = "to";
    static constexpr const char* REQUEST_ID = "request_id";
    static constexpr const char* BONUS_GAME = "bonus_game";
    static constexpr const char* SLOTS_GAME = "slots_game";
    static constexpr const char* PAY_TABLE_SET = "pay_table_set";
    static constexpr const char* SCORE = "score";
    static constexpr const char* EVENT_ID = "event";
    static constexpr const char* CHARM_KEY = "charm_type";

    static void sendGift(const Shared<Gift>& gift, const std::string& requestId);

    std::optional<std::string> giftType;
    std::optional<std::string> message;
    List<int64_t> qIds;
    std::optional<std::string> requestId;
    std::optional<std::string> bonusGame;
    std::optional<std::string> slotsGame;
    std::optional<std::string> paytableSet;
    std::optional<std::string> score;
    std::optional<std::string> eventId;
    std::optional<std::string> charmKey;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
