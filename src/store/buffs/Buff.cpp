/*
 * Grants timed buffs to the player and decides, for each buff type, which granted window is in
 * force. Login data and server events both pass through applyPlayerBuff, which looks up the
 * definition and has it add a window to its type's Buff. Each Buff keeps its windows in two lists,
 * one of them sorted best first, and points at the active one. When a window's timer expires, that
 * window is removed and the front of the sorted list takes over. Login buffs wait until the
 * catalogue is valid, since definitions are looked up there.
 */
#include "store/buffs/Buff.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "platform/base/Event.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace casino {

namespace {

/// The buff classes by name. It is filled before main and never reset.
std::map<std::string, Buff::Factory>& classes()
{
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, Buff::Factory> table;
    return table;
}

/// The listeners to a definition that ends while active. They outlive a game reset.
Event<Shared<BuffDef>>& buffDeactivateEvent()
{
    static Event<Shared<BuffDef>> event;
    return event;
}

void forgetListeners()
{
    buffDeactivateEvent().clear();
}

std::string pascalCase(const std::string& key)
{
    std::string name;
    bool upper = true;
    for (const char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

/// The developer log's channel for buffs.
const CustomLog::Tag logTag{"buffs", platform::Color::cyan()};

int compareInts(int first, int second)
{
    // Comparing instead of subtracting avoids overflow for values far apart.
    return first > second ? 1 : first < second ? -1 : 0;
}

} // namespace

REGISTER_RESET(Buff);
REGISTER_SHUTDOWN(forgetListeners);

bool Buff::registerClass(const std::string& className, Factory factory)
{
    classes()[className] = factory;
    return true;
}

void Buff::init(const List<Shared<JSON>>& playerBuffsDataJSON)
{
    isPlayerBuffsApplied = false;
    RoutineRunner::instance()->StartCoroutine(applyPlayerLoginBuffs(playerBuffsDataJSON));
}

// The list is taken by value because the routine can outlive the caller's argument while it waits
// for the catalogue.
Routine Buff::applyPlayerLoginBuffs(List<Shared<JSON>> playerBuffsDataJSON)
{
    if (!playerBuffsDataJSON.empty()) {
        // Applied earlier, a buff would find no definition and be dropped. An empty list skips the
        // wait, so loading is not held up for nothing.
        while (!BuffDef::isStaticBuffDataValid)
            co_yield nullptr;
        for (int i = 0; i < playerBuffsDataJSON.count(); ++i)
            applyPlayerBuff(playerBuffsDataJSON[i], false);
    }
    isPlayerBuffsApplied = true;
}

void Buff::registerEventDelegates()
{
    Server::registerEventDelegate(BUFF_APPLIED_EVENT_NAME, &onPlayerBuffApplied, true);
}

void Buff::onPlayerBuffApplied(Shared<JSON> playerData)
{
    log("onPlayerBuffApplied event. JSON = \n{0}\n", playerData ? playerData->toString() : "<null>");
    if (const Shared<JSON> buff = playerData ? playerData->getJSON("buff") : nullptr)
        applyPlayerBuff(buff, true);
}

// Drops the grant without an error if its key is unknown or its end has been reached. An absent
// end_ts reads as 0 and so counts as long past.
void Buff::applyPlayerBuff(const Shared<JSON>& data, bool trackMileStone)
{
    log("Buff.applyPlayerBuff data:{0}", data ? data->toString() : "<null>");
    const Shared<BuffDef> def = data ? BuffDef::find(data->getString("key_name", "")) : nullptr;
    if (!def)
        return;
    const int endTimestamp = data->getInt("end_ts", 0);
    if (GameTimer::currentTime() >= endTimestamp)
        return;
    // The result is not used: a window that has to wait behind a better one is still logged as a
    // milestone below.
    def->apply(endTimestamp);
    if (!trackMileStone)
        return;

    // Whole minutes, rounded down: a duration of 5400 seconds gives 90, and 59 gives 0.
    const int minutes = def->duration / 60;
    std::string perk = data->getString("base_type", "");
    // Only multiplier perks carry their value in the name: "xp_multiplier" with value 2 becomes
    // "xp_multiplier_2_perk", while "xp_boost" becomes "xp_boost_perk".
    if (perk.find("multiplier") != std::string::npos)
        perk += "_" + std::to_string(def->value);
    perk += "_perk";
    const Shared<StatsManager> stats = StatsManager::Instance();
    stats->LogMileStone(perk, minutes);
    stats->LogCount("perk", "buy_page_perk", perk, std::to_string(def->duration), std::to_string(def->value),
        std::to_string(minutes), 1);
}

Shared<Buff> Buff::find(const Shared<BuffType>& buffType)
{
    if (const Shared<Buff>* buff = buffType ? buffs.find(buffType.get()) : nullptr)
        return *buff;
    log("Buff.find(), missing buff for buffType:{0}", buffType ? buffType->keyName : "");
    return nullptr;
}

Shared<Buff> Buff::getOrCreateBuff(const Shared<BuffType>& buffType)
{
    if (!buffType)
        return nullptr;
    // Reusing the existing object matters, as it holds the windows already granted to this type.
    if (const Shared<Buff>* buff = buffs.find(buffType.get()))
        return *buff;
    const Shared<Buff> buff = createBuff(buffType);
    if (!buff)
        log("Buff.getOrCreateBuff(), null buff for buffType:{0}", buffType->keyName);
    return buff;
}

Shared<Buff> Buff::createBuff(const Shared<BuffType>& buffType)
{
    const std::string className = getBuffClassName(buffType);
    log("Buff.createBuff() creating buff type:{0} using class name:{1}", buffType->keyName, className);
    // A type whose class was not registered under this exact name gets no buff, so its grants have
    // no effect.
    const auto found = classes().find(className);
    if (found == classes().end()) {
        log("Buffs.createBuff() - Couldn't find code class for base_type:{0}", buffType->keyName);
        return nullptr;
    }
    const Shared<Buff> buff = found->second();
    buff->baseType = buffType->keyName;
    buffs.set(buffType.get(), buff);
    return buff;
}

std::string Buff::getBuffClassName(const Shared<BuffType>& buffType)
{
    // The key "daily_bonus" gives "ModifyDailyBonusBuff". Renaming a subclass or a type's key
    // breaks this link without a compile error.
    return "Modify" + pascalCase(buffType->keyName) + "Buff";
}

List<Shared<BuffDef>> Buff::findActiveBuffDefs()
{
    List<Shared<BuffDef>> active;
    for (const auto& [type, buff] : buffs) {
        if (buff->isActivated())
            active.push_back(buff->activeDef);
    }
    return active;
}

void Buff::registerDeactivateDelegate(const onDeactivateDelegate& function)
{
    // Removing first keeps a listener that registers twice from being called twice.
    buffDeactivateEvent().remove(function);
    buffDeactivateEvent().add(function);
}

void Buff::removeDeactivateDelegate(const onDeactivateDelegate& function)
{
    buffDeactivateEvent().remove(function);
}

void Buff::writeLog(const std::string& text, platform::Color color)
{
    CustomLog::Log::log(text, color, logTag.tag);
}

platform::Color Buff::logColorValue()
{
    return logTag.color;
}

void Buff::resetStaticClassData()
{
    buffs.clear();
    isPlayerBuffsApplied = false;
}

int Buff::value() const
{
    return isActivated() ? activeDef->value : 0;
}

int Buff::endTimestamp() const
{
    return isActivated() ? activeGameTimerRange->endTimestamp : 0;
}

// The value decides, and the duration only breaks ties. Value 3 against 2 gives 1, or -1 where
// lower is better; with equal values, 3600 against 1800 seconds gives 1 in both cases. The end
// timestamps are unused here but available to overrides.
int Buff::compare(const Shared<BuffDef>& firstDef, int, const Shared<BuffDef>& secondDef, int) const
{
    const int byValue = compareInts(firstDef->value, secondDef->value);
    if (byValue != 0)
        return isLowerValueBetter() ? -byValue : byValue;
    return compareInts(firstDef->duration, secondDef->duration);
}

// A running window ranks before one that is not running, however good the latter's definition. Two
// that are not running tie.
int Buff::compare(const Entry& first, const Entry& second) const
{
    const bool firstActive = first.range->isActive();
    const bool secondActive = second.range->isActive();
    if (firstActive && secondActive)
        return compare(first.def, first.range->endTimestamp, second.def, second.range->endTimestamp);
    return firstActive ? 1 : secondActive ? -1 : 0;
}

bool Buff::addGameTimerAndActivateNext(Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp)
{
    const auto range = makeShared<GameTimerRange>(newStartTimestamp, newEndTimestamp, true);
    // The window must be in the sorted list before activateNext runs, as that takes the front
    // entry.
    addGameTimer(range, buffDef);
    // A newcomer takes over only if it is running and strictly better, so an equal one leaves the
    // current window in force. One that starts later is just stored.
    if (range->isActive()
        && (!isActivated() || compare(buffDef, newEndTimestamp, activeDef, activeGameTimerRange->endTimestamp) > 0))
        activateNext();

    log("Buff.addGameTimerAndActivateNext buffDef "
        "key:{0}\ntype:{1},\nnewGameTimerRange.isActive:{2},\nisActivated:{3}\n"
        "(activeGameTimerRange == newGameTimerRange):{4},\n(activeDef == buffDef):{5}",
        buffDef->keyName, baseType, range->isActive(), isActivated(), activeGameTimerRange == range,
        activeDef == buffDef);
    return isActivated() && activeGameTimerRange == range && activeDef == buffDef;
}

void Buff::activateNext()
{
    // Testing one list is enough, as addGameTimer and removeGameTimer change both together. With
    // no windows left, the active fields stay as the caller left them.
    if (!gameTimers.empty()) {
        activeGameTimerRange = sortedGameTimers.front().range;
        activeDef = sortedGameTimers.front().def;
    }
    log("Buff.activateNext activeGameTimerRange:{0}, activeDef:{1}",
        activeGameTimerRange ? activeGameTimerRange->endTimestamp : 0, activeDef ? activeDef->keyName : "");
}

// Taking the range by value lets a caller pass activeGameTimerRange itself, which is cleared here
// before the range is last used. Returns true only if the active window ended; choosing a
// successor is left to the caller.
bool Buff::deactivate(Shared<GameTimerRange> gameTimerRange)
{
    const bool shouldDeactivate = isActivated() && activeGameTimerRange == gameTimerRange;
    if (shouldDeactivate) {
        // A listener may read the buff, so it hears before the window is cleared.
        buffDeactivateEvent()(activeDef);
        activeGameTimerRange = nullptr;
        activeDef = nullptr;
    }
    removeGameTimer(gameTimerRange);
    log("Buff.deactivate shouldDeactivate:{0} gameTimerRange:{1}", shouldDeactivate,
        gameTimerRange ? gameTimerRange->endTimestamp : 0);
    return shouldDeactivate;
}

void Buff::addGameTimer(const Shared<GameTimerRange>& range, const Shared<BuffDef>& def)
{
    range->registerFunction({this, &Buff::buffTimerExpiredHandler});
    gameTimers.push_back({range, def});
    sortedGameTimers.push_back({range, def});
    sortGameTimers();
}

void Buff::removeGameTimer(const Shared<GameTimerRange>& range)
{
    const auto held = [&](const Entry& entry) { return entry.range == range; };
    // This also covers a null range, which matches no entry and so never reaches the call on it
    // below.
    if (std::none_of(gameTimers.begin(), gameTimers.end(), held))
        return;
    // The test reads range by reference during the erasure, so it must not refer to an entry in
    // these lists; deactivate passes its own copy.
    std::erase_if(gameTimers, held);
    std::erase_if(sortedGameTimers, held);
    sortGameTimers();
    range->removeFunction({this, &Buff::buffTimerExpiredHandler});
}

void Buff::sortGameTimers()
{
    // Best first. The stable sort keeps tied windows in their previous order, so an older one
    // stays ahead of an equal newcomer.
    std::stable_sort(sortedGameTimers.begin(), sortedGameTimers.end(),
        [this](const Entry& first, const Entry& second) { return compare(first, second) > 0; });
}

void Buff::buffTimerExpiredHandler(Shared<Dict>, Shared<GameTimerRange> sender)
{
    // Looked up before deactivate, which removes the entry and with it the name to log.
    const auto held =
        std::find_if(gameTimers.begin(), gameTimers.end(), [&](const Entry& entry) { return entry.range == sender; });
    log("Buff.buffTimerExpiredHandler timer expired:{0} buff def:{1}", sender ? sender->endTimestamp : 0,
        held != gameTimers.end() ? held->def->keyName : "");
    deactivate(sender);
    // Must follow deactivate, or the expired window could be picked again. If value 3 ends while
    // value 2 still runs, value 2 is now at the front and takes over.
    activateNext();
}

} // namespace casino
