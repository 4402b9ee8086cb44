/*
 * Builds the table of levels from login data and answers lookups by level number. populateStartup
 * reads the rows and populateAll turns them into entries, so find has something to return only
 * after one of them has run, and until the reset empties the table.
 */
#include "features/levelup/ExperienceLevelData.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"

namespace casino {

REGISTER_RESET(ExperienceLevelData);

static OrderedMap<int, Shared<ExperienceLevelData>> all;

void ExperienceLevelData::populateStartup()
{
    const List<Shared<JSON>> rows = Data::login->getJsonArray("player.xp_levels");
    if (rows.empty())
        logError("Missing player.xp_levels in login data!");
    populateAll(rows);
}

void ExperienceLevelData::populateAll(const List<Shared<JSON>>& sourceArray)
{
    for (const Shared<JSON>& data : sourceArray) {
        const int level = data->getInt("level");
        // With rows for levels 5, 6 and 5, the third is skipped whole, so its is_max_level flag
        // isn't read either.
        if (all.contains(level)) {
            logWarning(formatText("Received ExperienceLevelData for level we already have: {0}", level));
            continue;
        }
        all.set(level,
            makeShared<ExperienceLevelData>(
                level, data->getLong("required_xp"), data->getLong("bonus_amount"), data->getInt("bonus_vip_points")));
        if (data->getBool("is_max_level"))
            maxLevel = level;
    }
}

Shared<ExperienceLevelData> ExperienceLevelData::find(int level)
{
    return all.valueOr(level);
}

void ExperienceLevelData::resetStaticClassData()
{
    maxLevel = std::numeric_limits<int>::max();
    all.clear();
}

} // namespace casino
