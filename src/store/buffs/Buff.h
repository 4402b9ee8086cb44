#pragma once

#include "core/Prelude.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"

namespace casino {

class BuffDef;
class BuffType;
class Dict;
class GameTimerRange;
class JSON;

/// Every window granted for one buff type, and which of them is in force. Its subclass, named after the type, turns
/// the active definition into effects elsewhere in the game.
class Buff : public Counted {
public:
    using onDeactivateDelegate = Delegate<void(Shared<BuffDef>)>;
    /// A granted window and its definition.
    struct Entry {
        Shared<GameTimerRange> range;
        Shared<BuffDef> def;
    };
    using Factory = Shared<Buff> (*)();

    static constexpr const char* BUFF_APPLIED_EVENT_NAME = "buff_applied";

    Buff() = default;
    virtual ~Buff() = default;

    /// Applies the login's buffs once the catalogue has arrived.
    static void init(const List<Shared<JSON>>& playerBuffsDataJSON);
    static void registerEventDelegates();
    static void onPlayerBuffApplied(Shared<JSON> playerData);
    static void applyPlayerBuff(const Shared<JSON>& data, bool trackMileStone);

    static Shared<Buff> find(const Shared<BuffType>& buffType);
    static Shared<Buff> getOrCreateBuff(const Shared<BuffType>& buffType);
    static Shared<Buff> createBuff(const Shared<BuffType>& buffType);
    static std::string getBuffClassName(const Shared<BuffType>& buffType);
    static List<Shared<BuffDef>> findActiveBuffDefs();

    static void registerDeactivateDelegate(const onDeactivateDelegate& function);
    static void removeDeactivateDelegate(const onDeactivateDelegate& function);

    /// Lets a subclass be made by its class name.
    static bool registerClass(const std::string& className, Factory factory);

    template <typename... Arguments>
    static void log(std::string_view s, const Arguments&... args)
    {
        logColor(s, logColorValue(), args...);
    }
    template <typename... Arguments>
    static void logColor(std::string_view s, platform::Color color, const Arguments&... args)
    {
        writeLog(formatText(s, args...), color);
    }

    static void resetStaticClassData();

    virtual bool addGameTimerAndActivateNext(Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp);
    virtual bool deactivate(Shared<GameTimerRange> gameTimerRange);
    /// Positive when the first entry ranks before the second.
    virtual int compare(const Entry& first, const Entry& second) const;
    /// Positive when the first definition is the better one.
    virtual int compare(const Shared<BuffDef>& firstDef, int firstEndTimestamp, const Shared<BuffDef>& secondDef,
        int secondEndTimestamp) const;
    virtual bool isLowerValueBetter() const { return false; }

    bool isActivated() const { return activeGameTimerRange && activeDef; }
    int value() const;
    int endTimestamp() const;

    List<Entry> gameTimers;
    List<Entry> sortedGameTimers;
    Shared<GameTimerRange> activeGameTimerRange;
    Shared<BuffDef> activeDef;
    std::string baseType;

    static inline OrderedMap<BuffType*, Shared<Buff>> buffs;

protected:
    void activateNext();

private:
    static Routine applyPlayerLoginBuffs(List<Shared<JSON>> playerBuffsDataJSON);
    static void writeLog(const std::string& text, platform::Color color);
    static platform::Color logColorValue();

    void addGameTimer(const Shared<GameTimerRange>& range, const Shared<BuffDef>& def);
    void removeGameTimer(const Shared<GameTimerRange>& range);
    void sortGameTimers();
    void buffTimerExpiredHandler(Shared<Dict> args, Shared<GameTimerRange> sender);

public:
    /// True once the login's buffs are applied, or there were none. Loading waits for it.
    static inline bool isPlayerBuffsApplied = false;
};

/// Makes a buff class findable by its name, from its own source file.
#define REGISTER_BUFF(Class)                                                                                           \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(buffClass) =                                                    \
        ::casino::Buff::registerClass(#Class, [] { return ::platform::Shared<::casino::Buff>(makeShared<Class>()); })

} // namespace casino
