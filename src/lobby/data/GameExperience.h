#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;
class LobbyGame;

/// The player's own record of one machine.
class GameExperience : public Counted {
public:
    static void populateAll(const List<Shared<JSON>>& array);
    static Shared<GameExperience> find(const std::string& keyName);
    static Shared<GameExperience> findOrCreate(const Shared<LobbyGame>& game);
    static void addSpin(const std::string& keyName);
    static void resetStaticClassData();

    static inline int totalSpinCount = 0;
    /// The end of the player's first session is still to be reported.
    static inline bool uaWrapperFTUEComplete = false;

    bool isVisible = true;
    int spinCount = 0;
    bool isPermanentUnlock = false;
    bool isPendingPlayerUnlock = false;
    std::string unlockType;
    std::string xpromoTarget;
    std::string xpromoUrl;
    /// The machine is won by installing the sister app.
    bool isSkuGameUnlock = false;
    bool didUnlockInGame = false;

private:
    void read(const JSON& data, const LobbyGame& game);

    static inline OrderedMap<std::string, Shared<GameExperience>> all;
};

} // namespace casino
