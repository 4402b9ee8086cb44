#include "standin/features/Levels.h"

#include "standin/core/Registry.h"
#include "standin/features/Charms.h"
#include "standin/features/Vip.h"
#include "standin/protocol/Amounts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace standin::Levels {

namespace {

constexpr int64_t thresholdStep = 1000;

const DataNode& rulesOf(const Player& player)
{
    return player.world.content.setting("levels");
}

int64_t experienceOf(const Player& player)
{
    return player.record.get("experience").asLong();
}

/// The experience that reaches a level: a steady part for each level past the first, which paces the first levels,
/// and a part that grows as a power of the levels climbed, which slows the later ones as their bets grow.
int64_t requiredExperience(const DataNode& rules, int level)
{
    const double climbed = level - 1;
    const double exact = rules["per_level"].asDouble() * climbed
        + rules["first_threshold"].asDouble() * std::pow(climbed, rules["growth"].asDouble());
    return std::llround(exact / thresholdStep) * thresholdStep;
}

DataNode describeLevel(const DataNode& rules, int level)
{
    return DataNode::object({
        {"level", level},
        {"required_xp", requiredExperience(rules, level)},
        {"bonus_amount", rules["credits_per_level"].asLong() * level},
        {"bonus_vip_points", rules["vip_points"]},
        {"is_max_level", level == rules["max_level"].asInt()},
    });
}

/// The extra credits that the live data's level-up bonus pays for reaching a level: none outside its window, below its
/// minimum level or off its pattern of odd or even levels.
int64_t levelUpBonusFor(const Player& player, const DataNode& reached)
{
    const DataNode& live = player.world.content.table("live_data");
    if (!live.get("LEVEL_UP_BONUS_COINS_EVENT").asBool())
        return 0;
    const int64_t now = player.world.now();
    const int64_t start = live.get("LEVEL_UP_BONUS_COINS_START_DATE").asLong();
    const int64_t end = live.get("LEVEL_UP_BONUS_COINS_END_DATE").asLong();
    if ((start > 0 && now < start) || (end > 0 && now >= end))
        return 0;
    const int level = reached["level"].asInt();
    if (level < live.get("LEVEL_UP_BONUS_COINS_MIN_LEVEL").asInt(11))
        return 0;
    std::string pattern = live.get("LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED").asString();
    std::ranges::transform(pattern, pattern.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool matches = pattern == "odd" ? level % 2 == 1 : pattern == "even" && level % 2 == 0;
    const int64_t multiplier = live.get("LEVEL_UP_BONUS_COINS_MULTIPLIER").asLong(1);
    return matches && multiplier > 1 ? reached["bonus_amount"].asLong() * (multiplier - 1) : 0;
}

void addLevels(Player& player, const DataNode& action)
{
    const DataNode& rules = rulesOf(player);
    const int level = levelOf(player);
    const int gain = static_cast<int>(
        std::clamp<int64_t>(Amounts::whole(action, "levels"), 0, std::max(rules["max_level"].asInt() - level, 0)));
    addExperience(player, std::max<int64_t>(requiredExperience(rules, level + gain) - experienceOf(player), 0));
}

void addToLogin(Player& player, DataNode& login)
{
    // A level table changed since the account climbed may ask more for its level than it holds: the account keeps the
    // level and starts it afresh, where its meter stood below empty and the client said so at every refresh.
    const int64_t floor = requiredExperience(rulesOf(player), levelOf(player));
    if (experienceOf(player) < floor)
        player.record["experience"] = floor;
    DataNode& profile = login["player"];
    profile["experience"] = experienceOf(player);
    profile["experience_level"] = levelOf(player);
    for (int level = 1; level <= rulesOf(player)["max_level"].asInt(); ++level)
        profile["xp_levels"].push(describeLevel(rulesOf(player), level));
}

} // namespace

int levelOf(const Player& player)
{
    return player.record.get("level").asInt(1);
}

void addExperience(Player& player, int64_t amount)
{
    if (amount < 0)
        throw Refusal("The amount is negative.");
    player.record["experience"] = addCapped(experienceOf(player), amount);

    const DataNode& rules = rulesOf(player);
    int level = levelOf(player);
    int vipPoints = 0;
    int64_t bonus = 0;
    while (level < rules["max_level"].asInt() && experienceOf(player) >= requiredExperience(rules, level + 1)) {
        const DataNode reached = describeLevel(rules, ++level);
        player.addCredits(reached["bonus_amount"].asLong());
        bonus += levelUpBonusFor(player, reached);
        vipPoints += reached["bonus_vip_points"].asInt();
    }
    if (level == levelOf(player))
        return;
    player.record["level"] = level;
    DataNode event = DataNode::object({{"level", level}});
    if (bonus > 0) {
        // The client adds the extra to the row of the level reached, so the whole jump's extra rides on it.
        player.addCredits(bonus);
        event["level_up_bonus_applied"] = true;
        event["level_up_bonus_amount"] = bonus;
    }
    player.raise("leveled_up", std::move(event));
    // A running VIP charm multiplies the points of the levels, as the level-up shows them.
    Vip::addPoints(player, vipPoints * Charms::activeModifyBy(player, "modify_vip_points", 1));
}

STANDIN_FEATURE(Levels)
{
    registry.loginData.push_back(addToLogin);
    registry.developerAction("add_levels", addLevels);
    registry.developerAction("add_experience",
        [](Player& player, const DataNode& action) { addExperience(player, Amounts::whole(action, "amount")); });
}

} // namespace standin::Levels
