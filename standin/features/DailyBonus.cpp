#include "standin/features/DailyBonus.h"

#include "standin/backend/NetworkUsers.h"
#include "standin/core/Registry.h"
#include "standin/features/Levels.h"
#include "standin/features/PathToRiches.h"
#include "standin/features/RaceToRiches.h"
#include "standin/features/Subscriptions.h"
#include "standin/features/Vip.h"

#include <algorithm>
#include <cmath>

namespace standin::DailyBonus {

namespace {

constexpr const char* timerKey = "jxt_bonus";
/// What the race to riches claims its own daily bonus by.
constexpr const char* raceBonusKey = "bonus";
constexpr int64_t secondsPerDay = 86400;
constexpr int daysInRow = 7;
/// The global timer whose extra coins are the super streak's bonus of each day.
constexpr const char* dayBonusTimerKey = "bonus";
constexpr const char* tripleWheel = "daily_triple_wheel";
constexpr int wheelCount = 3;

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

    /// As if the day before `day` had been collected a day ago, so that `day` is next and is ready in `wait`.
    void moveTo(int day, int64_t wait)
    {
        state["day"] = day - 1;
        state["day_began_at"] = now - secondsPerDay;
        state["collected_at"] = now - 1;
        state["ready_at"] = now + wait;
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

/// A percentage of the base amount, to the nearest credit.
int64_t shareOf(int64_t base, double percent)
{
    return std::llround(static_cast<double>(base) * percent / 100);
}

/// A share of the base amount for each friend who plays, up to the cap, for a player connected through the social
/// network; a guest has no friends to count.
double friendPercentOf(Player& player)
{
    if (!NetworkUsers::isOn(player, NetworkUsers::socialNetwork))
        return 0;
    const DataNode& rules = player.world.content.setting("daily_bonus")["friend_bonus"];
    const double percent =
        rules["pct_per_friend"].asDouble() * static_cast<double>(NetworkUsers::friendsWho(player.world, true).count());
    return std::min(percent, rules["max_pct"].asDouble());
}

/// The live data's window of a shorter wait, while it runs.
bool isReducedTime(const World& world)
{
    const DataNode& live = world.content.table("live_data");
    const int64_t now = world.now();
    return world.content.isInExperiment("reduced_bonus_collection") && live["REDUCED_DAILY_BONUS_TIME_ENABLED"].asBool()
        && live["REDUCED_DAILY_BONUS_TIME_START_DATE"].asLong() > 0
        && live["REDUCED_DAILY_BONUS_TIME_START_DATE"].asLong() <= now
        && now < live["REDUCED_DAILY_BONUS_TIME_END_DATE"].asLong();
}

int64_t waitOf(const World& world)
{
    const DataNode& live = world.content.table("live_data");
    const int64_t wait = world.content.setting("daily_bonus")["wait_seconds"].asLong();
    if (!isReducedTime(world))
        return wait;
    return std::min<int64_t>(wait, live["REDUCED_DAILY_BONUS_TIME_LENGTH"].asLong(120) * 60);
}

/// The day's extra coins of the highest level bracket that the player has reached, as the client's day boxes read
/// them; none for a day that the table leaves out.
int64_t dayBonusOf(const World& world, int level, int day)
{
    int64_t coins = 0;
    for (const DataNode& bracket : world.content.setting("daily_bonus")["super_streak"]["day_bonus"].items()) {
        if (bracket["min_level"].asInt() <= level)
            coins = bracket["coins"].items()[std::min(day, daysInRow) - 1].asLong();
    }
    return coins;
}

DataNode dayBonusTimer(const World& world)
{
    DataNode extraCoins = DataNode::array();
    for (const DataNode& bracket : world.content.setting("daily_bonus")["super_streak"]["day_bonus"].items()) {
        for (int day = 1; day <= daysInRow; ++day)
            extraCoins.push(DataNode::object({{"payout_number", day}, {"min_level", bracket["min_level"]},
                {"coins", bracket["coins"].items()[day - 1]}}));
    }
    return DataNode::object({{"key_name", dayBonusTimerKey}, {"extra_coins", extraCoins}});
}

void addTables(World& world, DataNode& global)
{
    global["timers"].push(dayBonusTimer(world));
    // The table names only the levels at which the base amount grows, which the level-up announces as a bigger
    // daily bonus; the first level gives the amount that a new player starts from.
    DataNode amounts = DataNode::object();
    for (int level = 1; level <= world.content.setting("levels")["max_level"].asInt(); ++level) {
        if (level == 1 || baseAmountAt(world, level) != baseAmountAt(world, level - 1))
            amounts[std::to_string(level)] = baseAmountAt(world, level);
    }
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

/// The rounds of the triple wheel's pay table, one for each wheel.
const List<DataNode>& tripleWheelRounds(const World& world)
{
    for (const DataNode& type : world.content.table("global")["bonus_game_pay_tables"].items()) {
        if (type["key_name"].asString() != "wheel")
            continue;
        for (const DataNode& table : type["pay_tables"].items()) {
            if (table["key_name"].asString() == tripleWheel)
                return table["rounds"].items();
        }
    }
    throw Refusal("The triple wheel has no pay table.");
}

/// The super streak pays through the triple wheel: (left + middle) × the right wheel's multiplier, the day's bonus,
/// the friends' and the VIP bonus, all multiplied from the seventh day on.
void collectSuperStreak(Player& player, Streak& streak)
{
    World& world = player.world;
    const List<DataNode>& rounds = tripleWheelRounds(world);
    if (rounds.count() < wheelCount)
        throw Refusal("The triple wheel's pay table has too few rounds.");
    DataNode outcome = DataNode::object({{"bonus_game", tripleWheel}, {"bonus_game_pay_table", tripleWheel}});
    List<DataNode> stops;
    for (int round = 0; round < wheelCount; ++round) {
        const List<DataNode>& wins = rounds[round]["wins"].items();
        List<double> weights;
        for (const DataNode& win : wins)
            weights.push_back(win["weight"].asDouble(1));
        stops.push_back(wins[world.dice.weighted(weights)]);
        outcome["round_" + std::to_string(round + 1) + "_stop_id"] = stops.back()["id"];
    }

    const int day = streak.day();
    const int level = Levels::levelOf(player);
    const int64_t wheels =
        (stops[0]["credits"].asLong() + stops[1]["credits"].asLong()) * (stops[2]["multiplier"].asLong() + 1);
    const int64_t base = baseAmountAt(world, level);
    const int64_t friends = shareOf(base, friendPercentOf(player));
    const int64_t vip = shareOf(base, vipPercentOf(player));
    int64_t credits = wheels + dayBonusOf(world, level, day) + friends + vip;
    if (day >= daysInRow)
        credits *= world.content.table("live_data")["ENGAGEMENT_REWARD_MULTIPLIER"].asLong(1);

    streak.recordCollection(waitOf(world));
    player.addCredits(RaceToRiches::dailyBonusPaid(world, credits));
    player.raise("timer_outcome",
        DataNode::object({
            {"payout_id", day},
            {"next_collect", streak.secondsToBonus()},
            {"outcomes", DataNode::array({outcome})},
            {"active_friend_bonus", friends},
            {"vip_level_bonus", vip},
        }));
}

/// The race's daily bonus is an ordinary day's amount, multiplied by the race, and leaves the streak as it was.
void collectRaceBonus(Player& player)
{
    const Streak streak(player);
    const DataNode& rules = player.world.content.setting("daily_bonus");
    const int64_t base = baseAmountAt(player.world, Levels::levelOf(player));
    const double streakPercent =
        rules["streak_bonus_pct"][std::to_string(std::min(streak.day(), daysInRow))].asDouble();
    const int64_t credits = base + shareOf(base, streakPercent);
    RaceToRiches::claimDailyBonus(player);
    player.addCredits(RaceToRiches::dailyBonusPaid(player.world, credits));
    player.raise("collect_bonus",
        DataNode::object({
            {"is_auto_collect", false},
            {"next_collect", streak.secondsToBonus()},
            {"base_amount", base},
            {"credits", credits},
            {"streak_bonus_pct", streakPercent},
            {"vip_bonus_pct", 0},
            {"friend_bonus_pct", 0},
        }));
}

void collect(Player& player, const DataNode& action)
{
    Streak streak(player);
    if (action["bonus"].asString() == raceBonusKey && RaceToRiches::hasDailyBonus(player)) {
        collectRaceBonus(player);
        return;
    }
    if (action["bonus"].asString() != timerKey)
        throw Refusal("There is no such bonus.");
    if (streak.secondsToBonus() > 0)
        throw Refusal("The daily bonus is not ready.");
    PathToRiches::countDailyBonus(player);
    if (player.world.content.isInExperiment("super_streak") && !action["auto_collect"].asBool()) {
        collectSuperStreak(player, streak);
        return;
    }

    const DataNode& rules = player.world.content.setting("daily_bonus");
    const int64_t base = baseAmountAt(player.world, Levels::levelOf(player));
    const double streakPercent =
        rules["streak_bonus_pct"][std::to_string(std::min(streak.day(), daysInRow))].asDouble();
    const double vipPercent = vipPercentOf(player);
    const double friendPercent = friendPercentOf(player);
    const int64_t credits =
        base + shareOf(base, streakPercent) + shareOf(base, vipPercent) + shareOf(base, friendPercent);

    if (action["auto_collect"].asBool())
        Subscriptions::recordAutoCollect(player, credits);
    streak.recordCollection(waitOf(player.world));
    // A collection by subscription is paid as it stands, without a dialog to multiply it.
    player.addCredits(action["auto_collect"].asBool() ? credits : RaceToRiches::dailyBonusPaid(player.world, credits));
    player.raise("collect_bonus",
        DataNode::object({
            {"is_auto_collect", action["auto_collect"].asBool()},
            {"next_collect", streak.secondsToBonus()},
            {"base_amount", base},
            {"credits", credits},
            {"streak_bonus_pct", streakPercent},
            {"vip_bonus_pct", vipPercent},
            {"friend_bonus_pct", friendPercent},
        }));
}

/// The developer panel moves a tester's streak to another day, ready to collect shortly.
void setTimer(Player& player, const DataNode& action)
{
    constexpr int lastDay = 8;
    if (action["timer"].asString() != timerKey)
        throw Refusal("There is no such timer.");
    const int day = action["day"].asInt();
    if (day < 1 || day > lastDay)
        throw Refusal("There is no day " + std::to_string(day) + " of the daily bonus.");
    Streak streak(player);
    streak.moveTo(day, std::max<int64_t>(0, action["time"].asLong()));
}

} // namespace

void shortenWait(Player& player, int64_t seconds)
{
    DataNode& state = player.state("daily_bonus");
    const int64_t readyAt = state.get("ready_at").asLong();
    if (readyAt > player.world.now())
        state["ready_at"] = std::min(readyAt, player.world.now() + seconds);
}

STANDIN_FEATURE(DailyBonus)
{
    registry.globalData.push_back(addTables);
    registry.loginData.push_back(addToLogin);
    registry.action("collect_bonus", collect);
    registry.developerAction("set_timer", setTimer);
}

} // namespace standin::DailyBonus
