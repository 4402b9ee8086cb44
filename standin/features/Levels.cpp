#include "standin/features/Levels.h"

#include "standin/core/Registry.h"
#include "standin/features/Vip.h"

#include <algorithm>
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

int64_t requiredExperience(const DataNode& rules, int level)
{
    const double exact = rules["first_threshold"].asDouble() * std::pow(level - 1, rules["growth"].asDouble());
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

void addLevels(Player& player, const DataNode& action)
{
    const DataNode& rules = rulesOf(player);
    const int level = levelOf(player);
    const int gain = std::min(std::max(action["levels"].asInt(), 0), rules["max_level"].asInt() - level);
    addExperience(player, std::max<int64_t>(requiredExperience(rules, level + gain) - experienceOf(player), 0));
}

void addToLogin(Player& player, DataNode& login)
{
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
    while (level < rules["max_level"].asInt() && experienceOf(player) >= requiredExperience(rules, level + 1)) {
        const DataNode reached = describeLevel(rules, ++level);
        player.addCredits(reached["bonus_amount"].asLong());
        vipPoints += reached["bonus_vip_points"].asInt();
    }
    if (level == levelOf(player))
        return;
    player.record["level"] = level;
    player.raise("leveled_up", DataNode::object({{"level", level}}));
    Vip::addPoints(player, vipPoints);
}

STANDIN_FEATURE(Levels)
{
    registry.loginData.push_back(addToLogin);
    registry.action("add_levels", addLevels);
    registry.action("add_experience",
        [](Player& player, const DataNode& action) { addExperience(player, action["amount"].asLong()); });
}

} // namespace standin::Levels
