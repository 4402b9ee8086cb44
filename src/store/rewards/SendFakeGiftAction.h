#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// A tester's way to have the server deliver a gifted free-spins game to a player, with no social request.
class SendFakeGiftAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr const char* SEND_GIFT = "send_gift_fake";

    static void sendGift(int64_t qid, const std::string& gameDesignator, const std::string& bonusGameName);

    std::optional<std::string> giftType;
    std::optional<std::string> message;
    List<int64_t> qIds;
    std::optional<std::string> bonusGame;
    std::optional<std::string> slotsGame;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
