#include "economy/model/PlayerMessage.h"

#include "economy/core/DateUtils.h"
#include "economy/model/SerializingConstants.h"

namespace economy {

using platform::Value;
using Keys = SerializingConstants;

namespace {

JsonList adjustmentMaps(const PlayerMessage::Adjustments& adjustments)
{
    JsonList list = newJsonList();
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : adjustments)
        list->push_back(adjustment->ToDictionary());
    return list;
}

PlayerMessage::Adjustments readAdjustments(const JsonMap& map, const std::string& key)
{
    PlayerMessage::Adjustments adjustments;
    if (const JsonList list = DictionaryUtils::GetList(map, key)) {
        for (const Value& element : *list) {
            if (element.is<JsonMap>() && element.as<JsonMap>())
                adjustments.push_back(AccountAdjustmentRecord::FromDictionary(element.as<JsonMap>()));
        }
    }
    return adjustments;
}

} // namespace

PlayerMessage::PlayerMessage(Text code, PlayerMessageType type, platform::DateTime date, Text title, Text message,
    Snid senderSnid, Text senderQid, std::optional<Adjustments> currencyAdjustments,
    std::optional<Adjustments> goodAdjustments, bool acknowledged, Text economyDigest)
    : Type(type)
    , Code(std::move(code))
    , Date(date)
    , Title(std::move(title))
    , Message(std::move(message))
    , IsAcknowledged(acknowledged)
    , SenderSnid(senderSnid)
    , SenderQid(std::move(senderQid))
    , CurrencyAdjustments(std::move(currencyAdjustments))
    , GoodAdjustments(std::move(goodAdjustments))
    , EconomyDigest(std::move(economyDigest))
{
}

PlayerMessage::Adjustments PlayerMessage::getAllAdjustments() const
{
    Adjustments all;
    if (GoodAdjustments)
        all.insert(all.end(), GoodAdjustments->begin(), GoodAdjustments->end());
    if (CurrencyAdjustments)
        all.insert(all.end(), CurrencyAdjustments->begin(), CurrencyAdjustments->end());
    return all;
}

JsonMap PlayerMessage::ToDictionary() const
{
    JsonMap map = newJsonMap({{Keys::CODE, DictionaryUtils::ValueOf(Code)}, {Keys::TYPE, platform::enumName(Type)},
        {Keys::DATE, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(Date))},
        {Keys::TITLE, DictionaryUtils::ValueOf(Title)}, {Keys::MESSAGE, DictionaryUtils::ValueOf(Message)},
        {Keys::SENDER_SNID, platform::enumName(SenderSnid)}, {Keys::SENDER_QID, DictionaryUtils::ValueOf(SenderQid)},
        {Keys::ACKNOWLEDGED, IsAcknowledged}, {Keys::ECONOMY_DIGEST, DictionaryUtils::ValueOf(EconomyDigest)}});
    if (CurrencyAdjustments)
        map->set(Keys::CURRENCY_ADJUSTMENTS, adjustmentMaps(*CurrencyAdjustments));
    if (GoodAdjustments)
        map->set(Keys::GOOD_ADJUSTMENTS, adjustmentMaps(*GoodAdjustments));
    return map;
}

std::shared_ptr<PlayerMessage> PlayerMessage::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    const Text code = DictionaryUtils::GetString(map, Keys::CODE);
    const auto type = DictionaryUtils::GetEnum<PlayerMessageType>(map, Keys::TYPE);
    const platform::DateTime date = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, Keys::DATE));
    const Text title = DictionaryUtils::GetString(map, Keys::TITLE);
    const Text message = DictionaryUtils::GetString(map, Keys::MESSAGE);
    const auto senderSnid = DictionaryUtils::GetEnum<Snid>(map, Keys::SENDER_SNID);
    const Text senderQid = DictionaryUtils::GetString(map, Keys::SENDER_QID);
    const bool acknowledged = DictionaryUtils::GetBool(map, Keys::ACKNOWLEDGED);
    const Text digest = DictionaryUtils::GetString(map, Keys::ECONOMY_DIGEST);
    return std::make_shared<PlayerMessage>(code, type, date, title, message, senderSnid, senderQid,
        readAdjustments(map, Keys::CURRENCY_ADJUSTMENTS), readAdjustments(map, Keys::GOOD_ADJUSTMENTS), acknowledged,
        digest);
}

} // namespace economy
