#pragma once

#include "core/Prelude.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/cascade/TumbleGame.h"

namespace casino {

class JSON;
class SlotOutcome;

/// The free spins of a cascade machine, each with a cascade of its own.
class TumbleFreeSpinGame : public TumbleGame<FreeSpinGame> {
public:
    using FreeSpinGame::setOutcome;

    TumbleFreeSpinGame() { TIME_BETWEEN_REMOVALS = 0.05f; }

    static void describe(Description<TumbleFreeSpinGame>& type);
    void initFreespins() override;
    void startNextFreespin() override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;

    bool playDestroySymbolAudioOnPreSpin = false;
    bool WAIT_EXTRA_TIME_IN_PRESPIN = true;
    Shared<JSON> currentTumbleOutcome;

protected:
    virtual Routine plopSymbols();
    virtual Routine onPloppingFinished(bool useTumbleOutcome);
    /// For machines that do something with each winner as it goes.
    virtual void onWinningSymbolRemoved(const Shared<SlotSymbol>& symbolRemoved) {}
    /// The retrigger's effects, and the spins added exactly once: some of the effects add them themselves.
    Routine showUpdatedSpinsAddingOnce(int numberOfSpins);
    List<std::string> scatterWinningNames() const override;

private:
    static constexpr float TIME_EXTRA_WAIT_ON_SPIN = 0.3f;
    static constexpr float BIG_WIN_ROLLUP_TIME = 1;

    Routine tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart,
        int64_t rollupEnd);
    Routine refill();
};

} // namespace casino
