#pragma once

#include "slots/data/mutations/PaperFoldMutation.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SymbolAnimator;

/// Pops the big symbols of the server's fold mutation into place: a flash over each one's area and the big symbol shown
/// over the spinning reels, one after another, before the reels may stop. Once they have stopped the reel cell at the
/// top of each area becomes the big symbol and the shown copies go back to the pool.
class Dodura01BigStickySymbols : public SlotModule {
public:
    static void describe(Description<Dodura01BigStickySymbols>& type);

    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    Routine showLargeSymbolOverlay(PaperFoldMutation::BigSymbol mutation);
    Routine showLargeSymbol(PaperFoldMutation::BigSymbol mutation, Vec3 symbolPosition);
    void releaseLargeSymbols();

    static inline const std::string LEFT_OVERLAY_SOUND_KEY = "pop_in_place_symbol_hit";
    static inline const std::string RIGHT_OVERLAY_SOUND_KEY = "pop_in_place_symbol_hit_game1";

    std::string FLATTENED_SYMBOL_POSTFIX;
    Ref<Animator> leftOverlay2x7;
    Ref<Animator> leftOverlay2x3;
    Ref<Animator> rightOverlay2x7;
    Ref<Animator> rightOverlay2x3;
    float OVERLAY_LENGTH_2X7 = 0;
    float OVERLAY_LENGTH_2X3 = 0;
    float SHOW_BIG_SYMBOL_DELAY = 0;
    float yOffset2x7 = 0;
    float yOffset2x3 = 0;
    List<Ref<SymbolAnimator>> revealedLargeSymbols;

protected:
    void onCreate() override;

    /// The spin's fold mutations that carry at least one big symbol, in the server's order.
    List<Shared<PaperFoldMutation>> qualifyingMutations() const;
    /// The name of the top left part of a symbol two reels wide and `size` rows high.
    static std::string partNameOf(const std::string& baseName, int size);
    /// Whether the big symbol stands in the first game: on its reels, or on a layer in front of them.
    bool isInFirstGame(const PaperFoldMutation::BigSymbol& big);
    /// Whether a world position lies over the first game's reels and nearer than they stand.
    bool standsInFrontOfFirstGame(Vec3 place);
};

} // namespace casino
