#pragma once

#include "platform/tween/Ease.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Drops each falling symbol of a cascade into its cell with a bounce and a squash, and a hit sound for the cell.
class TweenSymbolsOnTumbleModule : public SlotModule {
public:
    static void describe(Description<TweenSymbolsOnTumbleModule>& type);

    static constexpr const char* TUMBLE_SYMBOL_HIT_SOUND_KEY_PREFIX = "tumble_symbol_hit_";

    bool needsToTumbleSymbolFromModule() override { return true; }
    /// The fall's length is the drop's own: every symbol lands on its cell.
    Routine tumbleSymbolFromModule(Shared<SlotSymbol> symbol, float offset) override;

    /// The hit sound of a cell: its reel id, then its row counted from 1.
    static std::string hitSoundKey(int reelID, int index);

protected:
    Routine tumbleDown(int targetSymbolIndex, float speed, Ease type, float y,
        Delegate<void(Shared<SlotSymbol>)> onFinish, Shared<SlotSymbol> targetSymbol);

    float tumbleSymbolHitAudioDelay = 0.25f;
};

} // namespace casino
