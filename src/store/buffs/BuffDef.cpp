/*
 * Keeps the catalogue of buff definitions by key and turns a definition into a granted window.
 * init marks the catalogue invalid and requests it, and populateBuffDefs fills it from the reply
 * and marks it valid, which releases the login buffs waiting in Buff. Constructing a definition is
 * enough to enter it, and apply hands it to the Buff of its type, which decides whether it becomes
 * active.
 */
#include "store/buffs/BuffDef.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "server/Server.h"
#include "store/buffs/Buff.h"
#include "store/buffs/BuffAction.h"
#include "store/buffs/BuffType.h"

namespace casino {

REGISTER_RESET(BuffDef);

BuffDef::BuffDef(std::string keyName, Shared<BuffType> type, int value, int duration, std::string appliesTo,
    std::string title, std::string description)
    : keyName(std::move(keyName))
    , title(std::move(title))
    , description(std::move(description))
    , value(value)
    , appliesTo(std::move(appliesTo))
    , duration(duration)
    , type(std::move(type))
{
    // The strings are read through this, as the parameters of the same names have been moved from.
    Buff::log("BuffDef.<init> keyName:{0},type:{1},value:{2},duration:{3},appliesTo:{4},title:{5},desc:{6}",
        this->keyName, this->type ? this->type->keyName : "", value, duration, this->appliesTo, this->title,
        this->description);
    all.set(this->keyName, Shared<BuffDef>(this));
}

void BuffDef::init()
{
    isStaticBuffDataValid = false;
    BuffAction::getStaticBuffsData();
}

void BuffDef::registerEventDelegates()
{
    Server::registerEventDelegate(GET_STATIC_BUFFS_DATA_EVENT_NAME, &populateBuffDefs, true);
}

// A null reply counts as an empty catalogue and still sets the flag, so the routine waiting for it
// can go on.
void BuffDef::populateBuffDefs(Shared<JSON> staticBuffsData)
{
    const List<Shared<JSON>> defs = staticBuffsData ? staticBuffsData->getJsonArray("buffs") : List<Shared<JSON>>{};
    for (const Shared<JSON>& data : defs) {
        if (!data)
            continue;
        const Shared<BuffType> type = BuffType::find(data->getString("base_type", ""));
        // A second catalogue in one session replaces the definitions of the first, key by key.
        makeShared<BuffDef>(data->getString("key_name", ""), type, data->getInt("value", 0),
            data->getInt("duration", 0), data->getString("applies_to", APPLIES_TO_ANY), data->getString("title", ""),
            data->getString("description", ""));
        Buff::getOrCreateBuff(type);
    }
    // Set last, because waiting code looks up definitions as soon as it is true.
    isStaticBuffDataValid = true;
}

Shared<BuffDef> BuffDef::find(const std::string& keyName, bool onlyIfBetterThanActive)
{
    const Shared<BuffDef>* found = all.find(keyName);
    if (!found) {
        Buff::log("BuffDef.find null def for key:{0}", keyName);
        return nullptr;
    }
    const Shared<BuffDef> def = *found;
    if (!onlyIfBetterThanActive)
        return def;
    const Shared<Buff>* buff = Buff::buffs.find(def->type.get());
    if (!buff || !(*buff)->activeDef)
        return def;
    const Shared<Buff>& owner = *buff;
    const int activeEnd = owner->activeGameTimerRange ? owner->activeGameTimerRange->endTimestamp : 0;
    // Compares as if the definition were applied now. Against an active value of 2 lasting 1800
    // seconds, by the base ranking, value 2 with 3600 is returned, and an exact equal gives null.
    return owner->compare(def, GameTimer::currentTime() + def->duration, owner->activeDef, activeEnd) > 0 ? def
                                                                                                          : nullptr;
}

bool BuffDef::isActivated(const std::string& keyName)
{
    const Shared<BuffDef>* def = all.find(keyName);
    if (!def) {
        Buff::log("BuffDef.isActivated null def for key:{0}", keyName);
        return false;
    }
    const Shared<Buff>* buff = Buff::buffs.find((*def)->type.get());
    // Compares keys, not objects, so a buff stays recognised after a new catalogue has replaced
    // its definition.
    return buff && (*buff)->activeDef && (*buff)->activeDef->keyName == keyName;
}

std::string BuffDef::generateGlobalKeyName(
    const Shared<BuffType>& type, int value, int duration, const std::string& appliesTo)
{
    // Type must not be null. For example, "global", "xp_multiplier", 2 and 3600 give
    // "global_xp_multiplier_2_3600".
    return appliesTo + "_" + type->keyName + "_" + std::to_string(value) + "_" + std::to_string(duration);
}

bool BuffDef::apply(int newEndTimestamp)
{
    return apply(GameTimer::currentTime(), newEndTimestamp);
}

// False does not mean that nothing was granted: the window may be stored and waiting behind a
// better one.
bool BuffDef::apply(int startTimestamp, int newEndTimestamp)
{
    const Shared<Buff> buff = Buff::getOrCreateBuff(type);
    Buff::log("BuffDef.apply() - applying buffDef for buffDef:{0} buffType:{1}", keyName, type ? type->keyName : "");
    if (!buff)
        return false;
    return buff->addGameTimerAndActivateNext(Shared<BuffDef>(this), startTimestamp, newEndTimestamp);
}

void BuffDef::resetStaticClassData()
{
    all.clear();
    isStaticBuffDataValid = false;
}

} // namespace casino
