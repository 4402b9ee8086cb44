/*
 * Gives typed access to the service's config by looking the key up in the raw map on each call, so
 * replacing the map takes effect at once. Nothing is range-checked here, so callers have to cope
 * with zero or negative numbers.
 */
#include "economy/core/EconomyGameConfigData.h"

#include "economy/core/DefaultRuntimeValues.h"

namespace economy {

// A null map becomes an empty one, since flag calls find on it without a null test.
EconomyGameConfigData::EconomyGameConfigData(JsonMap rawData, Text gameConfigSignature)
    : rawData(rawData ? std::move(rawData) : newJsonMap())
    , gameConfigSignature(std::move(gameConfigSignature))
{
}

JsonMap EconomyGameConfigData::ToDictionary() const
{
    return newJsonMap(
        {{"game_config", rawData}, {"game_config_signature", DictionaryUtils::ValueOf(gameConfigSignature)}});
}

// A JSON boolean true, the text "True" and a missing key all read as off.
bool EconomyGameConfigData::flag(const char* key) const
{
    const platform::Value* value = rawData->find(key);
    return value && value->is<std::string>() && value->as<std::string>() == "true";
}

int32_t EconomyGameConfigData::VirtualTransactionsMaxBatchSize() const
{
    return DictionaryUtils::OptInt(
        rawData, "virtual_transactions_max_batch_size", DefaultRuntimeValues::TRANSACTION_MAX_BATCH_SIZE);
}

int64_t EconomyGameConfigData::TransactionSenderInterval() const
{
    return DictionaryUtils::OptLong(
        rawData, "transaction_sender_interval", DefaultRuntimeValues::PERIODIC_TRANSACTION_SENDER_INTERVAL);
}

// A stored 0 comes back as 0 rather than as the default, and makes SendEventQueue send nothing.
int64_t EconomyGameConfigData::EventSerderInterval() const
{
    return DictionaryUtils::OptLong(
        rawData, "event_send_interval", DefaultRuntimeValues::PERIODIC_EVENT_SENDER_INTERVAL);
}

int32_t EconomyGameConfigData::VirtualTransactionsQueueSendTrigger() const
{
    return DictionaryUtils::OptInt(
        rawData, "virtual_transactions_queue_send_trigger", DefaultRuntimeValues::TRANSACTION_QUEUE_SEND_TRIGGER);
}

int32_t EconomyGameConfigData::TrackLogCountMaxBatchSize() const
{
    return DictionaryUtils::OptInt(
        rawData, "track_log_count_max_batch_size", DefaultRuntimeValues::TRACK_MAX_BATCH_SIZE);
}

int64_t EconomyGameConfigData::TrackLogCountSenderInterval() const
{
    return DictionaryUtils::OptLong(
        rawData, "track_log_count_sender_interval", DefaultRuntimeValues::TRACK_SENDER_INTERVAL);
}

} // namespace economy
