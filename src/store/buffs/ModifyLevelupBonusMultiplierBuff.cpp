/*
 * Drives the level-up bonus from buffs. At start-up an open live window is offered as a buff, and
 * if that is refused the bonus sets itself up. An accepted timer writes the definition's pattern,
 * multiplier and window into the static state of LevelUpBonus, and deactivation puts neutral
 * values back. Both changes end by asking the experience meter to choose its state again, so the
 * meter must come after the writes.
 */
#include "store/buffs/ModifyLevelupBonusMultiplierBuff.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimerRange.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/LevelUpBonusMotd.h"
#include "features/promotions/carousel/CarouselData.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "media/text/Localize.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"

namespace casino {

REGISTER_BUFF(ModifyLevelupBonusMultiplierBuff);

namespace {

constexpr const char* slideAction = "motd:level_up_bonus_coins";

/// The live data's window, made into a buff of its own; whether that buff took it.
bool applyLiveWindow()
{
    const LiveData& live = *Data::liveData;
    const int start = live.getInt("LEVEL_UP_BONUS_COINS_START_DATE");
    const int end = live.getInt("LEVEL_UP_BONUS_COINS_END_DATE");
    const GameTimerRange window(start, end, live.getBool("LEVEL_UP_BONUS_COINS_EVENT"));
    // Returning false here sends init() to the bonus's own set-up.
    if (!window.isActive())
        return false;
    const Shared<BuffType> type = BuffType::find(BuffType::LEVELUP_BONUS_MULTIPLIER);
    // Live data without a multiplier counts as 1.
    const int value = live.getInt("LEVEL_UP_BONUS_COINS_MULTIPLIER", 1);
    // The level pattern travels in the definition's applies-to field, and startLevelUpBonusEvent()
    // reads it back from there.
    const std::string pattern = live.getString("LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED");
    const int duration = end - start;
    const auto def = makeShared<BuffDef>(
        BuffDef::generateGlobalKeyName(type, value, duration, pattern), type, value, duration, pattern);
    return def->apply(start, end);
}

void rechooseMeterState()
{
    // The overlay, its top bar or the meter may be absent; then there is nothing to refresh and
    // the call does nothing.
    if (const auto overlay = Overlay::instance(); overlay && overlay->top && overlay->top->xpUI)
        overlay->top->xpUI->checkEventStates();
}

} // namespace

void ModifyLevelupBonusMultiplierBuff::init()
{
    if (applyLiveWindow())
        return;
    LevelUpBonus::init();
}

void ModifyLevelupBonusMultiplierBuff::showCarousel()
{
    if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(slideAction))
        slide->activate(true);
}

bool ModifyLevelupBonusMultiplierBuff::addGameTimerAndActivateNext(
    Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp)
{
    log("ModifyLevelupBonusMultiplierBuff.addGameTimerAndActivateNext buffDef:{0}, startTs:{1}, endTs:{2}",
        buffDef->keyName, newStartTimestamp, newEndTimestamp);
    if (!Buff::addGameTimerAndActivateNext(buffDef, newStartTimestamp, newEndTimestamp))
        return false;
    // The event is set before isBonusActive() is asked, so the question concerns the new pattern
    // and window. A false answer skips the dialog and the slide but leaves these values in place.
    startLevelUpBonusEvent(buffDef, newStartTimestamp, newEndTimestamp);
    // Server perks and the live window both announce themselves, but only to a player whom the bonus reaches.
    if (!LevelUpBonus::isBonusActive())
        return false;
    LevelUpBonusMotd::showDialog();
    showCarousel();
    return true;
}

void ModifyLevelupBonusMultiplierBuff::startLevelUpBonusEvent(
    const Shared<BuffDef>& buffDef, int startTimestamp, int endTimestamp)
{
    log("ModifyLevelupBonusMultiplierBuff.startLevelUpBonusEvent buffDef:{0}, startTs:{1}, endTs:{2}", buffDef->keyName,
        startTimestamp, endTimestamp);
    // This goes first because the assignments below must have the last word over whatever it sets.
    LevelUpBonus::init();
    // The pattern is passed in upper case, so an applies-to text of "abc" arrives as "ABC".
    LevelUpBonus::setLevelPattern(Localize::toUpper(buffDef->appliesTo));
    LevelUpBonus::multiplier = buffDef->value;
    LevelUpBonus::timeRange = makeShared<GameTimerRange>(startTimestamp, endTimestamp);
    // Comes last so that the meter looks at the finished state rather than a mix of old and new
    // values.
    rechooseMeterState();
}

bool ModifyLevelupBonusMultiplierBuff::deactivate(Shared<GameTimerRange> gameTimerRange)
{
    // When the base refuses, the bonus keeps its current values and the meter is left alone.
    if (!Buff::deactivate(gameTimerRange))
        return false;
    log("ModifyLevelupBonusMultiplierBuff.deactivate deactivating level up bonus");
    LevelUpBonus::pattern = LevelUpBonus::LevelPattern::NONE;
    // One is the neutral multiplier, the same value that a live window without a multiplier gets.
    LevelUpBonus::multiplier = 1;
    // A window without timers is never in force and shows no time.
    LevelUpBonus::timeRange = makeShared<GameTimerRange>(0, 0, false);
    rechooseMeterState();
    return true;
}

} // namespace casino
