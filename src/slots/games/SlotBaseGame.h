#pragma once

#include "core/Prelude.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

namespace casino {

class PortalScript;

/// A machine's base game.
class SlotBaseGame : public ReelGame {
public:
    // TODO(reel games): run the machine. Until then these members answer as an inactive feature would.
    bool isExecutingGameStartModules = false;
    void setIsGameBusy(bool busy) {}
    static Held<SlotBaseGame> instance() { return nullptr; }
    virtual bool validateSpin(bool forcedOutcome, bool isFromSwipe, SlotReel::ESpinDirection direction)
    {
        return false;
    }
    Ref<PortalScript> portal;
    float lastSpinTime = 0;
    /// Set by a cascade game while the steps of one spin play.
    bool currentlyTumbling = false;
    Shared<SlotOutcome> bonusGameOutcomeOverride;
    bool isGameBusy() const { return false; }
    bool isBigWinAnimating() const { return false; }
    int lastSpinXPMultiplier = 0;
    bool testGUI = false;
    static void registerEventDelegates() {}
    void closedAllDialogs() {}
    void hideGame(const Ref<SceneObject>& bigWinAnimation = nullptr) {}
    void showGame() {}
    virtual void resetSymbolsOnPaytableClose() {}
    virtual Ref<SceneObject> get3dSymbolInstanceForPaytableAtLevel(
        const std::string& symbolName, int symbolLevel, bool isUsingSymbolCaching)
    {
        return nullptr;
    }
};

} // namespace casino
