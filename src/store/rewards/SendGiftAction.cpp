#include "store/rewards/SendGiftAction.h"

#include "core/text/CommonText.h"
#include "server/ActionPriority.h"
#include "store/rewards/Gift.h"

namespace casino {

namespace {

std::optional<std::string> argument(const Shared<Gift>& gift, const char* key)
{
    const std::string* value = gift->args.find(key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

} // namespace

void SendGiftAction::sendGift(const Shared<Gift>& gift, const std::string& requestId)
{
    const auto action = makeShared<SendGiftAction>(ActionPriority::IMMEDIATE, SEND_GIFT);
    action->giftType = argument(gift, "type");
    action->qIds = gift->successQids;
    action->message = argument(gift, "message");
    action->bonusGame = argument(gift, "bonus_game");
    action->slotsGame = argument(gift, "slots_game");
    action->paytableSet = argument(gift, "pay_table_set");
    action->score = argument(gift, "score");
    action->eventId = argument(gift, "event");
    action->charmKey = argument(gift, "charm_type");
    action->requestId = requestId;
}

void SendGiftAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {
        {SEND_GIFT,
            {GIFT_TYPE, MESSAGE, TO, REQUEST_ID, BONUS_GAME, SLOTS_GAME, PAY_TABLE_SET, SCORE, EVENT_ID, CHARM_KEY}},
    };
    appendListedProperties(builder, propertiesLookup,
        {
            {GIFT_TYPE, giftType},
            {MESSAGE, message},
            {TO, CommonText::joinLongs(",", qIds)},
            {REQUEST_ID, requestId},
            {BONUS_GAME, bonusGame},
            {SLOTS_GAME, slotsGame},
            {PAY_TABLE_SET, paytableSet},
            {SCORE, score},
            {EVENT_ID, eventId},
            {CHARM_KEY, charmKey},
        });
}

} // namespace casino
