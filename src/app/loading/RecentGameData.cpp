#include "app/loading/RecentGameData.h"

#include "bonus/BonusGame.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/ThresholdLadderGame.h"
#include "core/json/JSON.h"
#include "media/audio/AudioInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "slots/data/PayTable.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotGameData.h"

#include <array>

namespace casino {

REGISTER_RESET(RecentGameData);

namespace {

/// A bonus pay table is known by its type and its name together.
constexpr char typeAndNameSeparator = '\n';

List<std::string> keyNamesIn(const JSON& data, std::string_view arrayName)
{
    List<std::string> keys;
    for (const Shared<JSON>& item : data.getJsonArray(arrayName)) {
        if (item)
            keys.push_back(item->getString("key_name", ""));
    }
    return keys;
}

std::pair<std::string, std::string> typeAndNameOf(const std::string& key)
{
    const std::size_t split = key.find(typeAndNameSeparator);
    return {key.substr(0, split), key.substr(split + 1)};
}

/// One of the app-wide tables that a game's data file adds to, and the keys that the file lists for it.
struct Table {
    List<std::string> (*keysIn)(const JSON& data);
    bool (*contains)(const std::string& key);
    void (*forget)(const std::string& key);
};

const std::array<Table, 7> tables{{
    {[](const JSON& data) { return keyNamesIn(data, "bonus_games_data"); },
        [](const std::string& key) { return static_cast<bool>(BonusGame::find(key)); }, &BonusGame::forget},
    {[](const JSON& data) {
         List<std::string> keys;
         for (const Shared<JSON>& type : data.getJsonArray("bonus_game_pay_tables")) {
             if (!type)
                 continue;
             const std::string typeName = type->getString("key_name", "");
             for (const std::string& name : keyNamesIn(*type, "pay_tables"))
                 keys.push_back(typeName + typeAndNameSeparator + name);
         }
         return keys;
     },
        [](const std::string& key) {
            const auto [type, name] = typeAndNameOf(key);
            return BonusGamePaytable::contains(type, name);
        },
        [](const std::string& key) {
            const auto [type, name] = typeAndNameOf(key);
            BonusGamePaytable::forget(type, name);
        }},
    {[](const JSON& data) { return keyNamesIn(data, "pay_tables"); }, &PayTable::contains, &PayTable::forget},
    {[](const JSON& data) { return keyNamesIn(data, "reel_strips"); }, &ReelStrip::contains, &ReelStrip::forget},
    {[](const JSON& data) { return keyNamesIn(data, "threshold_ladder_games"); },
        [](const std::string& key) { return static_cast<bool>(ThresholdLadderGame::find(key)); },
        &ThresholdLadderGame::forget},
    // The sounds are known by their keys in any case, so two files that spell one key apart share its entry.
    {[](const JSON& data) {
         List<std::string> keys = keyNamesIn(data, "audio_assets");
         for (std::string& key : keys)
             key = toUpper(key);
         return keys;
     },
        &AudioInfo::contains, &AudioInfo::forget},
    {[](const JSON& data) { return List<std::string>{data.getString("key_name", "")}; },
        [](const std::string& key) { return static_cast<bool>(SlotGameData::find(key)); }, &SlotGameData::forget},
}};

/// For each table, the keys that the kept games' files brought, with the number of kept games whose files list each.
std::array<OrderedMap<std::string, int>, tables.size()> holders;

/// For each kept game, oldest first, the keys of each table that its file holds.
OrderedMap<std::string, std::array<List<std::string>, tables.size()>> keptKeys;

} // namespace

void RecentGameData::admit(const std::string& gameKey, const JSON& data)
{
    // Data fetched again replaces what the game held.
    release(gameKey);

    std::array<List<std::string>, tables.size()>& held = keptKeys[gameKey];
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (const std::string& key : tables[table].keysIn(data)) {
            if (key.empty())
                continue;
            if (int* count = holders[table].find(key)) {
                ++*count;
                held[table].push_back(key);
            } else if (!tables[table].contains(key)) {
                holders[table].set(key, 1);
                held[table].push_back(key);
            }
        }
    }

    while (keptKeys.count() > keptGames)
        release(std::string(keptKeys.entryAt(0).first));
}

void RecentGameData::use(const std::string& gameKey)
{
    if (auto held = keptKeys.find(gameKey)) {
        auto keys = std::move(*held);
        keptKeys.remove(gameKey);
        keptKeys.set(gameKey, std::move(keys));
    }
}

bool RecentGameData::isKept(const std::string& gameKey)
{
    return keptKeys.contains(gameKey);
}

void RecentGameData::release(const std::string& gameKey)
{
    const auto* held = keptKeys.find(gameKey);
    if (!held)
        return;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (const std::string& key : (*held)[table]) {
            int* count = holders[table].find(key);
            if (count && --*count == 0) {
                holders[table].remove(key);
                tables[table].forget(key);
            }
        }
    }
    keptKeys.remove(gameKey);
}

void RecentGameData::resetStaticClassData()
{
    // The other tables are emptied by the reset too; the bonus catalogue is not, and its entries are written again
    // when each machine's data next loads.
    while (!keptKeys.empty())
        release(std::string(keptKeys.entryAt(0).first));
}

} // namespace casino
