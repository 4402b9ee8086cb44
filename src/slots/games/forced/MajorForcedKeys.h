#pragma once

#include "slots/games/forced/ForcedOutcomeTables.h"

namespace platform {
enum class KeyCode;
}

namespace casino {

class SlotBaseGame;

/// The four developer keys of the machines with a free-spin bonus for each major: keys 1 to 4 land the same stops on
/// every such machine, each under its own tier, one after the other from the first.
class MajorForcedKeys {
public:
    ForcedOutcomeTable M1_FORCED_OUTCOME;
    ForcedOutcomeTable M2_FORCED_OUTCOME;
    ForcedOutcomeTable M3_FORCED_OUTCOME;
    ForcedOutcomeTable M4_FORCED_OUTCOME;

protected:
    ~MajorForcedKeys() = default;

    void buildMajorForcedKeys(const std::string& gameKey, int firstTierId);
    /// The base game's keys first; then a number key forces its major and closes the developer panel.
    void touchMajorKeys(SlotBaseGame& game, platform::KeyCode keyCode) const;
};

} // namespace casino
