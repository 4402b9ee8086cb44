/*
 * Turns the "bonus_pools" array of the global data into pools that can be found by key. The
 * registered reader calls populateAll(), which builds each pool together with its items and only
 * then files it in `_all`. An item given as an object holds reevaluations, while any other is read
 * as a type string.
 */
#include "bonus/BonusPool.h"

#include "bonus/pools/BonusPoolItem.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"

#include <charconv>

namespace casino {

namespace {

/// A signed decimal that may be padded with white space, as an item key of a multiplier is.
std::optional<int> parseKey(const std::string& text)
{
    // std::from_chars skips no white space, so the text is trimmed first: " 2 " gives 2 and "-1"
    // gives -1.
    const std::string trimmed = trim(text);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // Comparing `stop` with `end` refuses trailing text such as "2x"; a number too large for an
    // int sets `error`.
    if (trimmed.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

REGISTER_RESET(BonusPool);

BonusPool::BonusPool(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
    , isShowReveals(data->getBool("show_reveals", false))
    , isTriggerGame(data->getBool("trigger_game", false))
{
    if (const Shared<JSON> itemsJson = data->getJSON("items"))
        readItems(itemsJson);
}

void BonusPool::populateAll(const List<Shared<JSON>>& data)
{
    for (const Shared<JSON>& definition : data) {
        // An element that is not an object defines nothing.
        if (definition)
            makeShared<BonusPool>(definition)->registerSelf();
    }
}

void BonusPool::readItems(const Shared<JSON>& itemsJson)
{
    for (const std::string& key : itemsJson->getKeyList()) {
        const auto item = makeShared<BonusPoolItem>();
        item->keyName = key;
        items.set(key, item);
        if (const Shared<JSON> definition = itemsJson->getJSON(key)) {
            item->setReevaluations(definition);
            // If several items are objects, the last one read stays here.
            _reevaluationItem = item;
            continue;
        }
        item->type = itemsJson->getString(key, "");
        if (item->type != BonusPoolItem::MULTIPLIER_TYPE)
            continue;
        // The key counts from zero, so key "2" gives a multiplier of 3.
        if (const std::optional<int> value = parseKey(key))
            item->multiplier = *value + 1;
        else
            logWarning(key + " isn't an int, check the json");
    }
}

void BonusPool::registerSelf()
{
    // The first pool of a key stays. A later one is not filed and goes away with its last
    // reference.
    if (_all.contains(keyName)) {
        logWarning("Duplicate BonusPool key: " + keyName);
        return;
    }
    _all.set(keyName, this);
}

namespace {

void readBonusPools(const Shared<JSON>& data)
{
    BonusPool::populateAll(data->getJsonArray("bonus_pools"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("BonusPool", readBonusPools, "Charm.payTables");

} // namespace casino
