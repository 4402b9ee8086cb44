#include "store/rewards/SendFakeGiftAction.h"

#include "core/text/CommonText.h"
#include "server/ActionPriority.h"

namespace casino {

void SendFakeGiftAction::sendGift(int64_t qid, const std::string& gameDesignator, const std::string& bonusGameName)
{
    const auto action = makeShared<SendFakeGiftAction>(ActionPriority::IMMEDIATE, SEND_GIFT);
    action->giftType = "gift_bonus";
    action->qIds = {qid};
    action->message = "This is a gifted free spin game for " + gameDesignator + " sent from the dev panel";
    action->bonusGame = bonusGameName;
    action->slotsGame = gameDesignator;
}

void SendFakeGiftAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {
        {SEND_GIFT, {"gift_type", "message", "to", "bonus_game", "slots_game"}},
    };
    appendListedProperties(builder, propertiesLookup,
        {
            {"gift_type", giftType},
            {"message", message},
            {"to", CommonText::joinLongs(",", qIds)},
            {"bonus_game", bonusGame},
            {"slots_game", slotsGame},
        });
}

} // namespace casino
