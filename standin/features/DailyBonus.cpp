#include "standin/core/Registry.h"
#include "standin/features/Levels.h"
#include "standin/features/Subscriptions.h"
#include "standin/features/Vip.h"

#include <algorithm>
#include <cmath>

namespace standin::DailyBonus {

namespace {

constexpr const char* timerKey = "jxt_bonus";
constexpr int64_t secondsPerDay = 86400;
constexpr int daysInRow = 7;

/// The streak moves on a day after its current day was first collected, and is lost after two days without collecting.
class Streak {
public:
    explicit Streak(Player& player)
        : state(player.state("daily_bonus"))
        , now(player.world.now())
    {
    }

    bool hasCollected() const { return !state.get("collected_at").isNull(); }
    int64_t secondsToBonus() const { return std::max<int64_t>(0, state.get("ready_at").asLong() - now); }
    int64_t secondsToNextDay() const { return state.get("day_began_at").asLong() + secondsPerDay - now; }
    int64_t secondsToReset() const { return collectedAt() + 2 * secondsPerDay - now; }
    int64_t collectedAt() const { return state.get("collected_at").asLong(); }

    int day() const
    {
        if (!hasCollected() || secondsToReset() <= 0)
            return 1;
        return state.get("day").asInt() + (secondsToNextDay() <= 0 ? 1 : 0);
    }

    void recordCollection(int64_t wait)
    {
        state["day"] = day();
        if (secondsToNextDay() <= 0)
            state["day_began_at"] = now;
        state["collected_at"] = now;
        state["ready_at"] = now + wait;
    }

private:
    DataNode& state;
    int64_t now;
};

int64_t baseAmountAt(World& world, int level)
{
    const DataNode& rules = world.content.setting("daily_bonus");
    return rules["base_amount"].asLong() + level / rules["levels_per_raise"].asInt() * rules["raise"].asLong();
}

double vipPercentOf(const Player& player)
{
    for (const DataNode& row : player.world.content.table("global")["vip_new_levels"].items()) {
        if (row["level_number"].asInt() == Vip::levelOf(player))
            return row["daily_bonus_pct"].asDouble();
    }
    return 0;
}

void addTables(World& world, DataNode& global)
{
    DataNode amounts = DataNode::object();
    for (int level = 1; level <= world.content.setting("levels")["max_level"].asInt(); ++level)
        amounts[std::to_string(level)] = baseAmountAt(world, level);
    global["collect_bonus"] = DataNode::array({DataNode::object({
        {"key_name", timerKey},
        {"streak_bonus_pct", world.content.setting("daily_bonus")["streak_bonus_pct"]},
        {"base_amount", amounts},
    })});
}

void addToLogin(Player& player, DataNode& login)
{
    const Streak streak(player);
    DataNode timer = DataNode::object({
        {"key_name", timerKey},
        {"seconds_left", streak.secondsToBonus()},
        {"current_payout_number", streak.day()},
    });
    if (streak.hasCollected()) {
        timer["last_collection_at"] = std::to_string(streak.collectedAt());
        timer["next_progression_in"] = streak.secondsToNextDay();
        timer["reset_progression_in"] = streak.secondsToReset();
    }
    login["player"]["timers"].push(timer);
}

void collect(Player& player, const DataNode& action)
{
    Streak streak(player);
    if (action["bonus"].asString() != timerKey)
        throw Refusal("There is no such bonus.");
    if (streak.secondsToBonus() > 0)
        throw Refusal("The daily bonus is not ready.");

    const DataNode& rules = player.world.content.setting("daily_bonus");
    const int64_t base = baseAmountAt(player.world, Levels::levelOf(player));
    const double streakPercent =
        rules["streak_bonus_pct"][std::to_string(std::min(streak.day(), daysInRow))].asDouble();
    const double vipPercent = vipPercentOf(player);
    const auto share = [base](double percent) { return std::llround(static_cast<double>(base) * percent / 100); };
    const int64_t credits = base + share(streakPercent) + share(vipPercent);

    if (action["auto_collect"].asBool())
        Subscriptions::recordAutoCollect(player, credits);
    streak.recordCollection(rules["wait_seconds"].asLong());
    player.addCredits(credits);
    player.raise("collect_bonus",
        DataNode::object({
            {"is_auto_collect", action["auto_collect"].asBool()},
            {"next_collect", streak.secondsToBonus()},
            {"base_amount", base},
            {"credits", credits},
            {"streak_bonus_pct", streakPercent},
            {"vip_bonus_pct", vipPercent},
            {"friend_bonus_pct", 0},
        }));
}

} // namespace

STANDIN_FEATURE(DailyBonus)
{
    registry.globalData.push_back(addTables);
    registry.loginData.push_back(addToLogin);
    registry.action("collect_bonus", collect);
}

} // namespace standin::DailyBonus
