/*
 * Holds the level-up bonus event as static state that the dialogs read directly. init() fills it
 * from the live data, isBonusActive() weighs the level, the window and the pattern together on
 * each call, and resetStaticClassData() puts back values under which the bonus is off.
 * patternKey() and getPatternList() depend on the pattern alone.
 */
#include "features/levelup/LevelUpBonus.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimerRange.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_RESET(LevelUpBonus);

void LevelUpBonus::init()
{
    const LiveData& live = *Data::liveData;
    // Upper-cased first because setLevelPattern() compares exactly: "odd" in the live data still
    // selects ODD.
    setLevelPattern(Localize::toUpper(live.getString("LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED")));
    minLevel = live.getInt("LEVEL_UP_BONUS_COINS_MIN_LEVEL", 11);
    multiplier = live.getInt("LEVEL_UP_BONUS_COINS_MULTIPLIER", 1);
    timeRange = makeShared<GameTimerRange>(live.getInt("LEVEL_UP_BONUS_COINS_START_DATE"),
        live.getInt("LEVEL_UP_BONUS_COINS_END_DATE"), live.getBool("LEVEL_UP_BONUS_COINS_EVENT"));
}

void LevelUpBonus::setLevelPattern(const std::string& patternString)
{
    if (patternString == "ODD")
        pattern = LevelPattern::ODD;
    else if (patternString == "EVEN")
        pattern = LevelPattern::EVEN;
    else if (patternString == "NONE")
        pattern = LevelPattern::NONE;
    else {
        logWarning(formatText("LevelUpBonus -- pattern is unrecognized on client: {0}", patternString));
        // With NONE, isBonusActive() is false whatever the window and the level say.
        pattern = LevelPattern::NONE;
    }
}

bool LevelUpBonus::isBonusActive()
{
    // timeRange is null until init() has run and again after a reset, so it is tested before it is
    // asked.
    return meetsLevelReq() && timeRange && timeRange->isActive() && pattern != LevelPattern::NONE;
}

bool LevelUpBonus::meetsLevelReq()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return player && player->socialMember && player->socialMember->experienceLevel >= minLevel;
}

bool LevelUpBonus::doesLevelMatch(int level)
{
    switch (pattern) {
    case LevelPattern::EVEN:
        return level % 2 == 0;
    case LevelPattern::ODD:
        return level % 2 == 1;
    case LevelPattern::NONE:
        return false;
    }
    // Reached only if pattern holds a value outside its enumerators.
    return false;
}

std::string LevelUpBonus::patternKey()
{
    switch (pattern) {
    case LevelPattern::ODD:
        return "odd";
    case LevelPattern::EVEN:
        return "even";
    case LevelPattern::NONE:
        return "none";
    }
    return "none";
}

List<std::string> LevelUpBonus::getPatternList(int count)
{
    // Steps of two from the first level: a count of 3 gives 1, 3, 5 for ODD and 2, 4, 6 for EVEN.
    // A count of 0 gives an empty list.
    const int first = pattern == LevelPattern::ODD ? 1 : pattern == LevelPattern::EVEN ? 2 : 0;
    List<std::string> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back(toText(first + 2 * i));
    return levels;
}

std::string LevelUpBonus::getMultiplierString()
{
    return Localize::text("level_up_bonus", std::string());
}

void LevelUpBonus::resetStaticClassData()
{
    // Without a window the bonus stays off until init() runs again.
    timeRange = nullptr;
    multiplier = 1;
    minLevel = 0;
    pattern = LevelPattern::NONE;
}

} // namespace casino
