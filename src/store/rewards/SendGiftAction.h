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
