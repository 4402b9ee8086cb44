#pragma once

#include "platform/math/Vector.h"

#include "slots/games/cascade/TumbleFreeSpinGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include <type_traits>

namespace casino {

/// What the base game and the free spins of a plop machine share. No symbol falls there: each cell keeps its
/// `SlotSymbol`, which plops in where it stands, vanishes when it wins and takes a new name and look in place.
template <typename Base>
class PlopGame : public Base {
public:
    static constexpr bool IS_FREE_SPINS = std::is_same_v<Base, TumbleFreeSpinGame>;
    static constexpr float TIME_TO_PLOP_DOWN = 0.5f;
    static constexpr float TIME_BEFORE_CASCADE = 0.3f;
    /// The pause between a step's refill and its evaluation.
    static constexpr float TIME_EXTRA_WAIT_ON_SPIN = IS_FREE_SPINS ? 0.3f : 0.8f;
    /// The rollup time that one grouped win of the first step is given.
    static constexpr float CALCULATED_TIME_PER_CLUSTER = IS_FREE_SPINS ? 1.65f : 2.3f;
    static constexpr float PLOP_DEPTH = 10;
    /// The height of a row, for a cell whose symbol must be made anew.
    static constexpr float SYMBOL_Y_DISTANCE = 1.86f;

    /// Where each cell's symbol stood when the reels stopped, by reel and row; every new symbol of the cell goes
    /// exactly there. It takes the place of the cascade's resting heights.
    List<List<Vec3>> originalPositions;

protected:
    PlopGame()
    {
        this->isPlopGame = true;
        this->TIME_TO_REMOVE_SYMBOL = 0.05f;
        // The game shows its grouped wins itself, so the win display could never finish a pre-win of one.
        this->isPlayingPreWin = false;
    }

    /// The plop motion of one cell: `row` is the reel, `column` the row from the bottom.
    virtual Routine plopSymbolAt(int row, int column);
    Routine removeAllWinningSymbols() override;
    Routine plopNewSymbols() override;

    /// Plops every visible cell in, reel by reel from the left, each reel from the bottom up.
    Routine plopScreen();
    /// Takes every symbol off the screen before a spin, one cell at a time.
    Routine removeScreen();
    /// The steps of a spin's cascade, which the win display starts in place of its rollup: each step's winners are
    /// shown and vanish, their cells are refilled in place, and the step is evaluated as a stop. The first rollup
    /// counts up beside the first step's display.
    Routine plopCascade(List<Shared<JSON>> steps, RollupDelegate rollupDelegate, bool doBigWin,
        BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd);

    Shared<SlotSymbol> cellSymbol(int reel, int row) const;
    int reelCount() const { return this->engine->getReelArray().count(); }
    int rowCount(int reel) const { return this->engine->getReelArray()[reel]->visibleSymbols.count(); }

private:
    void remakeCell(int reel, int row);
    Ref<SymbolAnimator> placeNewAnimator(const std::string& name, int reel, Vec3 position);
};

} // namespace casino
