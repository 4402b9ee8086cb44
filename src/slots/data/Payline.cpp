/*
 * Loads payline paths from the "pay_lines" array of the global data into one registry, from which
 * they are found by key until a reset empties it.
 */
#include "slots/data/Payline.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "slots/data/KeyedRegistry.h"

namespace casino {

namespace {
// A repeated key is logged here, and the first payline stays.
KeyedRegistry<Payline> all("Payline");
}

REGISTER_RESET(Payline);

Payline::Payline(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , positions(data->getIntArray("positions"))
{
}

void Payline::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<Payline> Payline::find(const std::string& key)
{
    // Logs a miss and returns null.
    return all.findOrReport(key);
}

void Payline::resetStaticClassData()
{
    all.clear();
}

namespace {

void readPaylines(const Shared<JSON>& data)
{
    Payline::populateAll(data->getJsonArray("pay_lines"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("Payline", readPaylines, "CollectBonusDialog");

} // namespace casino
