/*
 * Turns a player message into a dictionary and back, and joins its two adjustment lists into one.
 * ToDictionary and FromDictionary meet only in the keys they share, so a key changed in one must
 * change in the other. Both adjustment lists are optional, and an absent list is written
 * differently from an empty one.
 */
#include "economy/model/PlayerMessage.h"

#include "economy/core/DateUtils.h"
#include "economy/model/SerializingConstants.h"

namespace economy {

using Keys = SerializingConstants;

// The currency list comes before the good list here, and both have the same type, so swapped
// arguments still compile.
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

// Copies shared pointers, so the result is a new list whose records are still the message's own.
// With two good adjustments and one currency adjustment, the currency one lands at index 2; with
// neither list the result is empty.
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
    // Type and sender network are stored by enum name, not by number, so renaming an enum value
    // changes the stored form.
    JsonMap map = newJsonMap({{Keys::CODE, DictionaryUtils::ValueOf(Code)}, {Keys::TYPE, platform::enumName(Type)},
        {Keys::DATE, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(Date))},
        {Keys::TITLE, DictionaryUtils::ValueOf(Title)}, {Keys::MESSAGE, DictionaryUtils::ValueOf(Message)},
        {Keys::SENDER_SNID, platform::enumName(SenderSnid)}, {Keys::SENDER_QID, DictionaryUtils::ValueOf(SenderQid)},
        {Keys::ACKNOWLEDGED, IsAcknowledged}, {Keys::ECONOMY_DIGEST, DictionaryUtils::ValueOf(EconomyDigest)}});
    // An absent list leaves its key out of the map, while an empty list still writes it.
    if (CurrencyAdjustments)
        map->set(Keys::CURRENCY_ADJUSTMENTS, AccountAdjustmentRecord::ToDictionaries(*CurrencyAdjustments));
    if (GoodAdjustments)
        map->set(Keys::GOOD_ADJUSTMENTS, AccountAdjustmentRecord::ToDictionaries(*GoodAdjustments));
    return map;
}

std::shared_ptr<PlayerMessage> PlayerMessage::FromDictionary(const JsonMap& map)
{
    // A null map gives a null message, so callers must check the result before using it.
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
        AccountAdjustmentRecord::ListFromDictionary(map, Keys::CURRENCY_ADJUSTMENTS),
        AccountAdjustmentRecord::ListFromDictionary(map, Keys::GOOD_ADJUSTMENTS), acknowledged, digest);
}

} // namespace economy
