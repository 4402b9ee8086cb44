#include "store/rewards/TimerCredits.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"

namespace casino {

REGISTER_RESET(TimerCredits);

TimerCredits::TimerCredits(std::string vipLevel, const Shared<JSON>& data)
    : id(data->getString("id"))
    , credits(data->getInt("credits"))
    , bonusGame(data->getString("bonus_game"))
    , vipLevel(std::move(vipLevel))
{
}

void TimerCredits::populateAll(const List<Shared<JSON>>& timers)
{
    for (const Shared<JSON>& timer : timers) {
        for (const Shared<JSON>& level : timer->getJsonArray("levels")) {
            const std::string vipLevel = level->getString("vip_level");
            for (const Shared<JSON>& payout : level->getJsonArray("payouts")) {
                const auto entry = makeShared<TimerCredits>(vipLevel, payout);
                // The first block that lists a payout keeps it.
                if (_all.contains(entry->id))
                    logWarning("Duplicate TimerCredits id: " + entry->id);
                else
                    _all.set(entry->id, entry);
            }
        }
    }
}

Shared<TimerCredits> TimerCredits::find(const std::string& id)
{
    return _all.valueOr(id, nullptr);
}

void TimerCredits::resetStaticClassData()
{
    _all.clear();
}

namespace {

void readTimerCredits(const Shared<JSON>& data)
{
    TimerCredits::populateAll(data->getJsonArray("timers"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("TimerCredits", readTimerCredits, "MOTDDialogData");

} // namespace casino
