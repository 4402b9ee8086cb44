#pragma once

#include "slots/games/forced/ForcedOutcomeTables.h"

namespace platform {
enum class KeyCode;
}

namespace casino {

class SlotBaseGame;

/// The four developer keys of the machines whose bonuses come from scatters and trigger wilds. They share their
/// stops, and each machine forces them under its own key and tier.
class BonusSymbolForcedKeys {
public:
    /// Keys 1 to 4 force these, in this order.
    ForcedOutcomeTable SC_BONUS;
    ForcedOutcomeTable TW_BONUS;
    ForcedOutcomeTable TW_BONUS_WITH_WIN;
    ForcedOutcomeTable SC_BONUS_WITH_WIN;

protected:
    ~BonusSymbolForcedKeys() = default;

    void buildBonusSymbolForcedKeys(const std::string& gameKey, int tierId);
    /// The base game's keys first; then a number key forces its table and closes the developer panel.
    void touchBonusSymbolKeys(SlotBaseGame& game, platform::KeyCode keyCode) const;
};

} // namespace casino
