#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class BuffType;
class JSON;

/// A buff's definition: its type, strength and length. The server sends the catalogue once a session, and the client
/// adds definitions of its own for live-data events.
class BuffDef : public Counted {
public:
    static constexpr const char* APPLIES_TO_ANY = "any";
    static constexpr const char* APPLIES_TO_GLOBAL = "global";
    static constexpr const char* GET_STATIC_BUFFS_DATA_EVENT_NAME = "get_static_buffs_data";

    /// Enters the catalogue under its key, replacing a definition of the same key.
    BuffDef(std::string keyName, Shared<BuffType> type, int value, int duration, std::string appliesTo,
        std::string title = {}, std::string description = {});

    /// Asks the server for the catalogue; the caller sends the pending actions.
    static void init();
    static void registerEventDelegates();
    static void populateBuffDefs(Shared<JSON> staticBuffsData);

    /// Null for an unknown key and, when asked, for one that would not beat the active definition of its type.
    static Shared<BuffDef> find(const std::string& keyName, bool onlyIfBetterThanActive = false);
    static bool isActivated(const std::string& keyName);
    static std::string generateGlobalKeyName(
        const Shared<BuffType>& type, int value, int duration, const std::string& appliesTo);
    static void resetStaticClassData();

    /// Grants a window from now, or from the start given, to the end; true when it became the active one.
    bool apply(int newEndTimestamp);
    bool apply(int startTimestamp, int newEndTimestamp);

    std::string keyName;
    std::string title;
    std::string description;
    int value = 0;
    std::string appliesTo;
    int duration = 0;
    Shared<BuffType> type;

    static inline bool isStaticBuffDataValid = false;
    static inline OrderedMap<std::string, Shared<BuffDef>> all;
};

} // namespace casino
