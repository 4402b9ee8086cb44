/*
 * Puts the login's timed experience multiplier and other multiplier buffs through one path to the
 * player. Login data becomes a global buff, and goes straight to the player if that buff is not
 * taken. A buff that gets its timer is turned back into the JSON form that the player's event
 * handler accepts, and deactivation sends the matching off event.
 */
#include "store/buffs/ModifyXpMultiplierBuff.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"

namespace casino {

REGISTER_BUFF(ModifyXpMultiplierBuff);

void ModifyXpMultiplierBuff::xpMultiplierOnEvent(Shared<JSON> xpMultiplierData)
{
    if (!xpMultiplierData)
        return;
    const int now = GameTimer::currentTime();
    int end = xpMultiplierData->getInt("end_time", 0);
    // A given end time wins; otherwise the end is counted from now. At time 1000 with 300 seconds
    // remaining it is 1300. With neither field the end equals now, and the check below drops the
    // event.
    if (end < 1)
        end = now + xpMultiplierData->getInt("time_remaining", 0);
    if (now >= end)
        return;

    const Shared<BuffType> type = BuffType::find(BuffType::XP_MULTIPLIER);
    const int value = xpMultiplierData->getInt("multiplier", 1);
    const int duration = end - now;
    bool isTaken = false;
    if (type) {
        const auto def =
            makeShared<BuffDef>(BuffDef::generateGlobalKeyName(type, value, duration, BuffDef::APPLIES_TO_GLOBAL), type,
                value, duration, BuffDef::APPLIES_TO_GLOBAL);
        isTaken = def->apply(end);
    }
    // A better multiplier runs already, or buffs are unknown: the player still hears of the login's own one.
    if (!isTaken)
        SlotsPlayer::xpMultiplierOnEvent(xpMultiplierData);
}

void ModifyXpMultiplierBuff::startXpMultiplierEvent(int multiplier, int remainingSecs, bool showDialogAndCarousel)
{
    // A multiplier of 2 for 300 seconds without a dialog becomes {"multiplier": 2, "show_dialog":
    // false, "time_remaining": 300}, using the field names that the login data has for the
    // multiplier and the time.
    const std::string text = "{\"multiplier\": " + std::to_string(multiplier) + ", \"show_dialog\": "
        + (showDialogAndCarousel ? "true" : "false") + ", \"time_remaining\": " + std::to_string(remainingSecs) + "}";
    log("ModifyXpMultiplierBuff.startXpMultiplierEvent jsonString:{0}", text);
    // Without this the player would only take the new value and keep the old timer.
    SlotsPlayer::instance()->shouldAwardXPMultiplier = false;
    SlotsPlayer::xpMultiplierOnEvent(JSON::parse(text));
}

void ModifyXpMultiplierBuff::stopXpMultiplierEvent()
{
    SlotsPlayer::xpMultiplierOffEvent(JSON::parse("{}"));
}

bool ModifyXpMultiplierBuff::addGameTimerAndActivateNext(
    Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp)
{
    log("ModifyXpMultiplierBuff.addGameTimerAndActivateNext buffDef:{0}, startTs:{1}, endTs:{2}", buffDef->keyName,
        newStartTimestamp, newEndTimestamp);
    if (!Buff::addGameTimerAndActivateNext(buffDef, newStartTimestamp, newEndTimestamp))
        return false;
    // One reading of the clock serves both the check and the remaining time, so the two agree: at
    // 1000 with an endTimestamp() of 1600, the player gets 600 seconds.
    const int now = GameTimer::currentTime();
    if (now >= newEndTimestamp)
        return false;
    // Perks from the server announce themselves; the login's own multiplier does not.
    startXpMultiplierEvent(buffDef->value, endTimestamp() - now, buffDef->appliesTo != BuffDef::APPLIES_TO_GLOBAL);
    return true;
}

bool ModifyXpMultiplierBuff::deactivate(Shared<GameTimerRange> gameTimerRange)
{
    // If the base refuses, the player's multiplier must go on, so no off event is sent.
    if (!Buff::deactivate(gameTimerRange))
        return false;
    stopXpMultiplierEvent();
    return true;
}

} // namespace casino
