/*
 * Turns the "sku" array of the global data into one shared record for each key name, kept in a
 * table that lookups read until a reset empties it. The reader registered at the bottom fills the
 * table, so a lookup made before it has run finds nothing.
 */
#include "app/edition/GlobalSkuData.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"

namespace casino {

namespace {
OrderedMap<std::string, Shared<GlobalSkuData>> all;
}

REGISTER_RESET(GlobalSkuData);

GlobalSkuData::GlobalSkuData(const Shared<JSON>& entry)
    : keyName(entry->getString("key_name"))
    , id(entry->getString("id"))
    , servernamespace(entry->getString("namespace"))
    , fbapppageid(entry->getString("fb_app_page_id"))
    , economymultiplier(entry->getString("economy_multiplier"))
{
}

void GlobalSkuData::populateAll(const List<Shared<JSON>>& entries)
{
    for (const Shared<JSON>& entry : entries) {
        // A null entry is given an empty key, so it is logged and skipped like a nameless one. Of
        // two entries with the same key, the first is kept.
        const std::string key = entry ? entry->getString("key_name") : "";
        if (key.empty())
            logError("Cannot process empty GlobalSkuData key");
        else if (all.contains(key))
            logWarning("GlobalSkuData already exists for key " + key);
        else
            all.set(key, makeShared<GlobalSkuData>(entry));
    }
}

Shared<GlobalSkuData> GlobalSkuData::find(const std::string& key)
{
    if (!all.contains(key))
        logError("Failed to find GlobalSkuData for key " + key);
    return all.valueOr(key);
}

void GlobalSkuData::resetStaticClassData()
{
    all.clear();
}

namespace {

void readSkus(const Shared<JSON>& data)
{
    GlobalSkuData::populateAll(data->getJsonArray("sku"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("GlobalSkuData", readSkus, "BonusPool");

} // namespace casino
