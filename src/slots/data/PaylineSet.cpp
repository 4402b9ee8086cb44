/*
 * Loads payline sets from the "pay_line_sets" array of the global data into one registry, and
 * numbers the lines of each set by their order in the data.
 */
#include "slots/data/PaylineSet.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "slots/data/KeyedRegistry.h"

namespace casino {

namespace {
KeyedRegistry<PaylineSet> all("PaylineSet");
}

REGISTER_RESET(PaylineSet);

// A set that names neither side pays from the left only.
PaylineSet::PaylineSet(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , paysFromLeft(data->getBool("pays_from_left", true))
    , paysFromRight(data->getBool("pays_from_right", false))
    , usesClustering(data->getBool("uses_clustering", false))
{
    int lineNumber = 0;
    // The count rises before it is stored, so keys "a" and "b" get 1 and 2. Reordering the data
    // renumbers the lines.
    for (const std::string& line : data->getStringArray("pay_lines"))
        payLines.set(line, ++lineNumber);
}

void PaylineSet::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<PaylineSet> PaylineSet::find(const std::string& key)
{
    // The registry's silent find leaves the logging to this method; the caller still gets null.
    Shared<PaylineSet> set = all.find(key);
    if (!set)
        logError("Failed to find Payline for key " + key);
    return set;
}

void PaylineSet::resetStaticClassData()
{
    all.clear();
}

namespace {

void readPaylineSets(const Shared<JSON>& data)
{
    PaylineSet::populateAll(data->getJsonArray("pay_line_sets"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("PaylineSet", readPaylineSets, "Payline");

} // namespace casino
